#pragma once
// The data files' cipher: AES-128 in electronic-codebook mode with one fixed key, no header and no length.
// A last block shorter than 16 bytes is filled up with zero bytes before it is enciphered, so deciphered
// text may end in up to 15 zero bytes, which every text reader stops at. The work is done by libcrypto
// (the processor's AES instructions where it has them); CAes gives the same bytes block by block.

#include "data/aes.h"
#include "platform/base/win_types.h"

#include <string>
#include <string_view>

// The key of every enciphered data file: 16 decimal digits whose character codes are the key bytes. The
// course builder enciphers with the same constant.
inline constexpr char kDataFileKey[] = "7315086249178302";
inline constexpr int kDataFileKeySize = 16;

// Whole-file operations over paths as the trainer builds them, with the key of cipher. The target is created or
// truncated; when the source cannot be opened nothing is created. DecryptDataFile writes every whole block and returns
// FALSE when the source size is not a multiple of 16 (the broken tail is dropped).
BOOL EncryptDataFile(const char* sourcePath, const char* targetPath, CAes* cipher);
BOOL DecryptDataFile(const char* sourcePath, const char* targetPath, CAes* cipher);

// The same in memory, with the program's key: the readers decipher here instead of into temporary plain
// files. complete is false when the input size was not a multiple of 16.
std::string EncryptData(std::string_view plain);
std::string DecryptData(std::string_view enciphered, bool* complete = nullptr);
// The same on bytes the caller gives up (a file just read), deciphered where they are instead of in a copy.
std::string DecryptData(std::string&& enciphered, bool* complete = nullptr);

// Deciphered text up to its first zero byte: the real text without the block padding.
std::string_view UpToFirstZero(std::string_view text);
