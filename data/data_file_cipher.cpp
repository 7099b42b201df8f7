#include "data/data_file_cipher.h"

#include "platform/base/path.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr Open(const char* path, const char* mode)
{
    return FilePtr(path ? std::fopen(ResolvePath(path).c_str(), mode) : nullptr);
}

// Runs every whole block of the source through transform into the target; the remaining bytes (fewer than
// 16) are left in tail. Returns the number of remaining bytes, or -1 on a read or write error.
template <typename Transform>
long TransformBlocks(FILE* source, FILE* target, std::uint8_t tail[16], Transform transform)
{
    std::uint8_t in[16], out[16];
    for (;;) {
        size_t got = std::fread(in, 1, sizeof in, source);
        if (got < sizeof in) {
            if (std::ferror(source))
                return -1;
            std::memcpy(tail, in, got);
            return long(got);
        }
        transform(in, out);
        if (std::fwrite(out, 1, sizeof out, target) != sizeof out)
            return -1;
    }
}

template <typename Transform> std::string TransformData(std::string_view input, bool padTail, Transform transform)
{
    std::string output;
    output.reserve(input.size() + 16);
    std::uint8_t in[16], out[16];
    size_t whole = input.size() / 16 * 16;
    for (size_t at = 0; at < whole; at += 16) {
        std::memcpy(in, input.data() + at, 16);
        transform(in, out);
        output.append(reinterpret_cast<const char*>(out), 16);
    }
    if (padTail && whole < input.size()) {
        std::memset(in, 0, sizeof in);
        std::memcpy(in, input.data() + whole, input.size() - whole);
        transform(in, out);
        output.append(reinterpret_cast<const char*>(out), 16);
    }
    return output;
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
    std::uint8_t tail[16] = {};
    long rest = TransformBlocks(source.get(), target.get(), tail,
        [cipher](const std::uint8_t* in, std::uint8_t* out) { cipher->Cipher(in, out); });
    if (rest < 0)
        return FALSE;
    if (rest > 0) {
        std::uint8_t block[16] = {};
        std::memcpy(block, tail, size_t(rest));
        std::uint8_t out[16];
        cipher->Cipher(block, out);
        if (std::fwrite(out, 1, sizeof out, target.get()) != sizeof out)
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
    std::uint8_t tail[16];
    long rest = TransformBlocks(source.get(), target.get(), tail,
        [cipher](const std::uint8_t* in, std::uint8_t* out) { cipher->InvCipher(in, out); });
    if (std::fflush(target.get()) != 0)
        return FALSE;
    return rest == 0 ? TRUE : FALSE;
}

std::string EncryptData(std::string_view plain)
{
    CAes cipher(kDataFileKeySize, kDataFileKey);
    return TransformData(plain, true, [&cipher](const std::uint8_t* in, std::uint8_t* out) { cipher.Cipher(in, out); });
}

std::string DecryptData(std::string_view enciphered, bool* complete)
{
    if (complete)
        *complete = enciphered.size() % 16 == 0;
    CAes cipher(kDataFileKeySize, kDataFileKey);
    return TransformData(
        enciphered, false, [&cipher](const std::uint8_t* in, std::uint8_t* out) { cipher.InvCipher(in, out); });
}

std::string_view UpToFirstZero(std::string_view text)
{
    size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}
