#pragma once
// Local time, as the trainer stores and shows it.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

struct LocalTime {
    int year { 0 };
    int month { 0 }; // 1..12
    int day { 0 }; // 1..31
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    int weekday { 0 }; // 0 = Sunday
};

LocalTime ToLocalTime(std::int64_t secondsSince1970);
std::int64_t CurrentTime(); // seconds since 1970

// "%04d-%02d-%02d %02d:%02d:%02d": the stored form of a time in records and rows.
std::string FormatLocalTime(std::int64_t secondsSince1970);
// The time that text in that form names; nothing for text of another form.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);
