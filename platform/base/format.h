#pragma once
// The one printf-style formatter of the program: every Format, Write and Line that takes a format string
// comes here.

#include <cstdarg>
#include <string>

// The text of a format and its arguments, whatever its length; "" when the format cannot be applied.
std::string FormatV(const char* format, va_list args);
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
