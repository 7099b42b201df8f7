#pragma once
// Bytes no editor writes, as a failing disk leaves them in a file: the same every run.

#include <random>
#include <string>

inline std::string RandomBytes(size_t count)
{
    std::mt19937 generator(20150402);
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes += char(generator() & 0xFF);
    return bytes;
}
