/*
 * Converts between seconds since 1970 and the machine's local calendar time, and between those
 * seconds and text; ParseLocalTime reads back the form FormatLocalTime writes.
 */
#include "platform/base/local_time.h"

#include <cstdio>

LocalTime ToLocalTime(std::int64_t secondsSince1970)
{
    std::time_t t = std::time_t(secondsSince1970);
    std::tm parts {};
    localtime_r(&t, &parts);
    return LocalTime { parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
        parts.tm_wday };
}

std::int64_t CurrentTime() { return std::int64_t(std::time(nullptr)); }

std::string FormatLocalTime(std::int64_t secondsSince1970)
{
    LocalTime t = ToLocalTime(secondsSince1970);
    char text[64];
    std::snprintf(
        text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text)
{
    std::tm t {};
    int used = 0;
    std::string copy(text);
    // %n stores how many characters were read, so comparing it with the length rejects trailing
    // text: "2024-03-05 10:20:30x" uses 19 of 20.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
            &t.tm_sec, &used)
            != 6
        || size_t(used) != copy.size())
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // A negative flag leaves mktime to work out daylight saving.
    t.tm_isdst = -1;
    std::time_t seconds = std::mktime(&t);
    if (seconds == std::time_t(-1))
        return std::nullopt;
    return std::int64_t(seconds);
}
