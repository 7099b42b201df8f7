#include "data/aes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = std::uint8_t((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t v, int n) { return std::uint8_t((v << n) | (v >> (8 - n))); }

// The S-box: the multiplicative inverse followed by the affine transformation. Inverses come from the
// powers of the generator 3: the inverse of 3^k is 3^(255-k).
constexpr std::array<std::uint8_t, 256> MakeSBox()
{
    std::array<std::uint8_t, 256> power {}, logarithm {};
    std::uint8_t value = 1;
    for (int k = 0; k < 255; ++k) {
        power[k] = value;
        logarithm[value] = std::uint8_t(k);
        value = Multiply(value, 3);
    }
    std::array<std::uint8_t, 256> box {};
    for (int i = 0; i < 256; ++i) {
        std::uint8_t b = i == 0 ? 0 : power[(255 - logarithm[i]) % 255];
        box[i] = std::uint8_t(b ^ RotateLeft(b, 1) ^ RotateLeft(b, 2) ^ RotateLeft(b, 3) ^ RotateLeft(b, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<std::uint8_t, 256> MakeInverse(const std::array<std::uint8_t, 256>& box)
{
    std::array<std::uint8_t, 256> inverse {};
    for (int i = 0; i < 256; ++i)
        inverse[box[i]] = std::uint8_t(i);
    return inverse;
}

constexpr std::array<std::uint8_t, 256> MakeProducts(std::uint8_t factor)
{
    std::array<std::uint8_t, 256> table {};
    for (int i = 0; i < 256; ++i)
        table[i] = Multiply(std::uint8_t(i), factor);
    return table;
}

constexpr auto kSBox = MakeSBox();
constexpr auto kInvSBox = MakeInverse(kSBox);
constexpr auto kTimes2 = MakeProducts(2);
constexpr auto kTimes3 = MakeProducts(3);
constexpr auto kTimes9 = MakeProducts(9);
constexpr auto kTimes11 = MakeProducts(11);
constexpr auto kTimes13 = MakeProducts(13);
constexpr auto kTimes14 = MakeProducts(14);
constexpr std::uint8_t kRcon[11] = { 0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36 };

static_assert(kSBox[0x00] == 0x63 && kSBox[0x53] == 0xED);

} // namespace

CAes::CAes(int keySize, const char* keyText)
{
    SetNbNkNr(keySize);
    int count = std::clamp(keySize, 0, int(sizeof key));
    if (keyText)
        std::memcpy(key, keyText, size_t(count));
    KeyExpansion();
}

void CAes::SetNbNkNr(int)
{
    Nb = 4;
    Nk = 4;
    Nr = 10;
}

void CAes::KeyExpansion()
{
    std::memcpy(w, key, 16);
    for (int i = Nk; i < Nb * (Nr + 1); ++i) {
        std::uint8_t temp[4];
        std::memcpy(temp, &w[4 * (i - 1)], 4);
        if (i % Nk == 0) {
            std::uint8_t first = temp[0];
            temp[0] = std::uint8_t(kSBox[temp[1]] ^ kRcon[i / Nk]);
            temp[1] = kSBox[temp[2]];
            temp[2] = kSBox[temp[3]];
            temp[3] = kSBox[first];
        }
        for (int j = 0; j < 4; ++j)
            w[4 * i + j] = std::uint8_t(w[4 * (i - Nk) + j] ^ temp[j]);
    }
}

void CAes::Cipher(const std::uint8_t input[16], std::uint8_t output[16])
{
    for (int i = 0; i < 16; ++i)
        State[i % 4][i / 4] = input[i];
    AddRoundKey(0);
    for (int round = 1; round < Nr; ++round) {
        SubBytes();
        ShiftRows();
        MixColumns();
        AddRoundKey(round);
    }
    SubBytes();
    ShiftRows();
    AddRoundKey(Nr);
    for (int i = 0; i < 16; ++i)
        output[i] = State[i % 4][i / 4];
}

void CAes::InvCipher(const std::uint8_t input[16], std::uint8_t output[16])
{
    for (int i = 0; i < 16; ++i)
        State[i % 4][i / 4] = input[i];
    AddRoundKey(Nr);
    for (int round = Nr - 1; round > 0; --round) {
        InvShiftRows();
        InvSubBytes();
        AddRoundKey(round);
        InvMixColumns();
    }
    InvShiftRows();
    InvSubBytes();
    AddRoundKey(0);
    for (int i = 0; i < 16; ++i)
        output[i] = State[i % 4][i / 4];
}

void CAes::AddRoundKey(int round)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            State[r][c] ^= w[16 * round + 4 * c + r];
    }
}

void CAes::SubBytes()
{
    for (auto& row : State) {
        for (std::uint8_t& b : row)
            b = kSBox[b];
    }
}

void CAes::InvSubBytes()
{
    for (auto& row : State) {
        for (std::uint8_t& b : row)
            b = kInvSBox[b];
    }
}

// Row r turns left by r places.
void CAes::ShiftRows()
{
    for (int r = 1; r < 4; ++r)
        std::rotate(State[r], State[r] + r, State[r] + 4);
}

void CAes::InvShiftRows()
{
    for (int r = 1; r < 4; ++r)
        std::rotate(State[r], State[r] + 4 - r, State[r] + 4);
}

void CAes::MixColumns()
{
    for (int c = 0; c < 4; ++c) {
        std::uint8_t a0 = State[0][c], a1 = State[1][c], a2 = State[2][c], a3 = State[3][c];
        State[0][c] = std::uint8_t(kTimes2[a0] ^ kTimes3[a1] ^ a2 ^ a3);
        State[1][c] = std::uint8_t(a0 ^ kTimes2[a1] ^ kTimes3[a2] ^ a3);
        State[2][c] = std::uint8_t(a0 ^ a1 ^ kTimes2[a2] ^ kTimes3[a3]);
        State[3][c] = std::uint8_t(kTimes3[a0] ^ a1 ^ a2 ^ kTimes2[a3]);
    }
}

void CAes::InvMixColumns()
{
    for (int c = 0; c < 4; ++c) {
        std::uint8_t a0 = State[0][c], a1 = State[1][c], a2 = State[2][c], a3 = State[3][c];
        State[0][c] = std::uint8_t(kTimes14[a0] ^ kTimes11[a1] ^ kTimes13[a2] ^ kTimes9[a3]);
        State[1][c] = std::uint8_t(kTimes9[a0] ^ kTimes14[a1] ^ kTimes11[a2] ^ kTimes13[a3]);
        State[2][c] = std::uint8_t(kTimes13[a0] ^ kTimes9[a1] ^ kTimes14[a2] ^ kTimes11[a3]);
        State[3][c] = std::uint8_t(kTimes11[a0] ^ kTimes13[a1] ^ kTimes9[a2] ^ kTimes14[a3]);
    }
}
