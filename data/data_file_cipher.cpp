#include "data/data_file_cipher.h"

#include "platform/base/path.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr Open(const char* path, const char* mode)
{
    return FilePtr(path ? std::fopen(ResolvePath(path).c_str(), mode) : nullptr);
}

// AES-128 in electronic-codebook mode over whole blocks, by libcrypto: the same bytes as CAes block by
// block, at the speed of the processor's AES instructions.
class EcbCipher {
public:
    EcbCipher(const std::uint8_t key[16], bool encipher)
        : m_context(EVP_CIPHER_CTX_new())
    {
        m_ready = m_context
            && EVP_CipherInit_ex(m_context, EVP_aes_128_ecb(), nullptr, key, nullptr, encipher ? 1 : 0) == 1
            && EVP_CIPHER_CTX_set_padding(m_context, 0) == 1;
    }
    ~EcbCipher() { EVP_CIPHER_CTX_free(m_context); }
    EcbCipher(const EcbCipher&) = delete;
    EcbCipher& operator=(const EcbCipher&) = delete;

    // Transforms size bytes (whole blocks) of in into out; false when the library fails.
    bool Run(const std::uint8_t* in, size_t size, std::uint8_t* out)
    {
        constexpr size_t kChunk = size_t(1) << 30; // the library counts in int
        for (size_t at = 0; m_ready && at < size; at += kChunk) {
            int count = int(std::min(kChunk, size - at));
            int written = 0;
            m_ready = EVP_CipherUpdate(m_context, out + at, &written, in + at, count) == 1 && written == count;
        }
        return m_ready;
    }

private:
    EVP_CIPHER_CTX* m_context;
    bool m_ready { false };
};

const std::uint8_t* DataFileKey() { return reinterpret_cast<const std::uint8_t*>(kDataFileKey); }

// Runs every whole block of the source through cipher into the target; the remaining bytes (fewer than
// 16) are left in tail. Returns the number of remaining bytes, or -1 on a read, write or cipher error.
long TransformBlocks(FILE* source, FILE* target, std::uint8_t tail[16], EcbCipher& cipher)
{
    std::vector<std::uint8_t> in(size_t(64) * 1024), out(in.size());
    for (;;) {
        size_t got = std::fread(in.data(), 1, in.size(), source);
        size_t whole = got / 16 * 16;
        if (!cipher.Run(in.data(), whole, out.data()) || std::fwrite(out.data(), 1, whole, target) != whole)
            return -1;
        if (got < in.size()) {
            if (std::ferror(source))
                return -1;
            std::memcpy(tail, in.data() + whole, got - whole);
            return long(got - whole);
        }
    }
}

// Whole blocks with the data files' key, where they are.
std::string TransformInPlace(std::string blocks, bool encipher)
{
    EcbCipher cipher(DataFileKey(), encipher);
    auto* bytes = reinterpret_cast<std::uint8_t*>(blocks.data());
    if (!cipher.Run(bytes, blocks.size(), bytes))
        return std::string();
    return blocks;
}

// The data with the data files' key; a last part block is filled up with zeros when padTail is set and
// dropped otherwise.
std::string TransformData(std::string_view input, bool padTail, bool encipher)
{
    size_t whole = input.size() / 16 * 16;
    bool padded = padTail && whole < input.size();
    std::string block(input.substr(0, whole));
    if (padded)
        block.append(input.substr(whole)).resize(whole + 16, '\0');
    return TransformInPlace(std::move(block), encipher);
}

} // namespace

BOOL EncryptDataFile(const char* sourcePath, const char* targetPath, CAes* cipher)
{
    FilePtr source = Open(sourcePath, "rb");
    if (!source || !cipher)
        return FALSE;
    FilePtr target = Open(targetPath, "wb");
    if (!target)
        return FALSE;
    EcbCipher blocks(cipher->key, true);
    std::uint8_t tail[16] = {};
    long rest = TransformBlocks(source.get(), target.get(), tail, blocks);
    if (rest < 0)
        return FALSE;
    if (rest > 0) {
        std::uint8_t block[16] = {};
        std::memcpy(block, tail, size_t(rest));
        if (!blocks.Run(block, sizeof block, block)
            || std::fwrite(block, 1, sizeof block, target.get()) != sizeof block)
            return FALSE;
    }
    return std::fflush(target.get()) == 0 ? TRUE : FALSE;
}

BOOL DecryptDataFile(const char* sourcePath, const char* targetPath, CAes* cipher)
{
    FilePtr source = Open(sourcePath, "rb");
    if (!source || !cipher)
        return FALSE;
    FilePtr target = Open(targetPath, "wb");
    if (!target)
        return FALSE;
    EcbCipher blocks(cipher->key, false);
    std::uint8_t tail[16];
    long rest = TransformBlocks(source.get(), target.get(), tail, blocks);
    if (std::fflush(target.get()) != 0)
        return FALSE;
    return rest == 0 ? TRUE : FALSE;
}

std::string EncryptData(std::string_view plain) { return TransformData(plain, true, true); }

std::string DecryptData(std::string_view enciphered, bool* complete)
{
    if (complete)
        *complete = enciphered.size() % 16 == 0;
    return TransformData(enciphered, false, false);
}

std::string DecryptData(std::string&& enciphered, bool* complete)
{
    if (complete)
        *complete = enciphered.size() % 16 == 0;
    std::string blocks = std::move(enciphered);
    blocks.resize(blocks.size() / 16 * 16);
    return TransformInPlace(std::move(blocks), false);
}

std::string_view UpToFirstZero(std::string_view text)
{
    size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}
