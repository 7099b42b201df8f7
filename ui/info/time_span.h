#pragma once
// Times as the record database keeps them and the study pages show them. A date is a day count since
// 1899-12-30 00:00 with the time of day as the fraction; the difference of two dates, or a sum of such
// differences, is a span in days.

#include "platform/base/cstring.h"

// A span cut into whole days, hours, minutes and seconds. The span is first moved half a second away from
// zero, so that a positive span rounds to the nearest second; every part of a negative span is 0 or less.
struct SpanParts {
    long days { 0 };
    long hours { 0 };
    long minutes { 0 };
    long seconds { 0 };
};
SpanParts SplitSpan(double days);

// Which parts a page shows and how: a number and its unit for each shown part greater than 0, days first, no
// separators.
struct DurationForm {
    bool seconds; // seconds are shown ("%ld秒")
    const char* minuteUnit; // "分钟" or "分"
    const char* whenEmpty; // the text when no part was shown: "&nbsp;" or ""
};
inline constexpr DurationForm kPracticeForm { true, "分钟", "&nbsp;" };
inline constexpr DurationForm kExamForm { true, "分", "&nbsp;" };
inline constexpr DurationForm kRunTimeForm { false, "分", "" };
inline constexpr DurationForm kSessionLengthForm { false, "分钟", "&nbsp;" };

CString DurationText(double days, const DurationForm& form);

// A length in whole seconds as hours and minutes ("1小时5分钟"); seconds are dropped, "&nbsp;" when nothing
// is left.
CString SecondsText(long seconds);

// The calendar parts of a date, rounded to the second; a negative date counts its fraction forward from
// its day, as the record database's dates do.
struct DateParts {
    int year { 1899 };
    int month { 12 };
    int day { 30 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
};
DateParts SplitDate(double date);

CString DayText(double date); // "2015-04-28"
