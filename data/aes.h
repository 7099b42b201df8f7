#pragma once
// AES-128 block cipher (FIPS-197): the block cipher of the data files. One object per file, used by one
// thread; it keeps no state between blocks.

#include <cstdint>

class CAes {
public:
    // keySize bytes of keyText become the key (at most 32); the cipher uses the first 16 whatever keySize
    // says, with 10 rounds.
    CAes(int keySize, const char* keyText);
    virtual ~CAes() = default;

    void SetNbNkNr(int keySize);
    void KeyExpansion();
    void Cipher(const std::uint8_t input[16], std::uint8_t output[16]);
    void InvCipher(const std::uint8_t input[16], std::uint8_t output[16]);

    std::uint8_t State[4][4] {}; // [row][column]
    int Nb { 4 };
    int Nk { 4 };
    int Nr { 10 };
    std::uint8_t key[32] {};
    std::uint8_t w[240] {}; // key schedule: 4 * (Nr + 1) words of 4 bytes

private:
    void AddRoundKey(int round);
    void SubBytes();
    void InvSubBytes();
    void ShiftRows();
    void InvShiftRows();
    void MixColumns();
    void InvMixColumns();
};
