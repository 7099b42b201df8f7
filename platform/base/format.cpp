/*
 * Formats in two passes over the same arguments: the first measures the text, the second writes it
 * into a string of that size.
 */
#include "platform/base/format.h"

#include <cstdio>

std::string FormatV(const char* format, va_list args)
{
    // The measuring pass uses up its va_list, so it gets a copy.
    va_list measure;
    va_copy(measure, args);
    int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed <= 0)
        return {};
    // The extra byte takes the terminating NUL, which the resize drops.
    std::string out(size_t(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(needed));
    return out;
}

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}
