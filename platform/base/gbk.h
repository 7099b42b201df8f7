#pragma once
// Conversion between the GBK bytes the trainer's files hold on disk and the UTF-8 text it keeps in memory.

#include <optional>
#include <string>
#include <string_view>

// Exact conversions: nullopt when the input holds a byte sequence that is not valid in the source
// encoding, or a character the target encoding cannot hold.
std::optional<std::string> GbkToUtf8(std::string_view gbk);
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// Forgiving conversions for reading and writing files that may be damaged: every invalid or unmappable
// sequence becomes one '?' and the rest converts.
std::string GbkToUtf8Lossy(std::string_view gbk);
std::string Utf8ToGbkLossy(std::string_view utf8);

// The number of bytes a UTF-8 text takes in GBK, for the rules that count the stored form.
size_t GbkByteLength(std::string_view utf8);

// Cuts a UTF-8 text so that its GBK form has at most maxBytes bytes, never splitting a character.
std::string TruncateToGbkBytes(std::string_view utf8, size_t maxBytes);
