/*
 * Checks how day counts and lengths in seconds become text, each function through a table of
 * inputs and expected results. Dates and durations are doubles in days, counted from 30 December
 * 1899, and are rounded to the whole second before they are split. The rounding comes first so
 * that a carry reaches the larger units and no text can show 60 seconds.
 */
#include "ui/info/time_span.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSecond = 1.0 / 86400.0;

// The forms differ in their unit words, in whether seconds are shown, and in what stands for
// nothing. 90061 s is 86400 + 3600 + 60 + 1, so every part shows once. 3599.6 s rounds to 3600 s
// and becomes a full hour, and negative lengths are blank.
TEST(TimeSpan, DurationTextsRoundToTheSecondAndShowEachPartAboveZero)
{
    const struct {
        double seconds;
        const DurationForm& form;
        const char* text;
    } cases[] = {
        { 90061, kPracticeForm, "1天1小时1分钟1秒" },
        { 90061, kExamForm, "1天1小时1分1秒" },
        { 59.6, kPracticeForm, "1分钟" },
        { 0.4, kPracticeForm, "&nbsp;" },
        { 0.5, kExamForm, "1秒" },
        { 89.6, kExamForm, "1分30秒" },
        { 86400, kPracticeForm, "1天" },
        { 3600.4, kPracticeForm, "1小时" },
        { 3599.6, kPracticeForm, "1小时" },
        { -30, kPracticeForm, "&nbsp;" },
        { -7200, kExamForm, "&nbsp;" },
        // The run time has no seconds and no blank.
        { 59, kRunTimeForm, "" },
        { 86400 + 300, kRunTimeForm, "1天5分" },
        // A session's length: minutes in full, no seconds.
        { 59, kSessionLengthForm, "&nbsp;" },
        { 3930, kSessionLengthForm, "1小时5分钟" },
        { 90000, kSessionLengthForm, "1天1小时" },
        // A difference a hair below 59 seconds counts as 59 seconds.
        { 59 - 1e-9, kExamForm, "59秒" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DurationText(c.seconds * kSecond, c.form), c.text);
    }
}

// Leftover seconds are cut off, not rounded: 7325 s is 2 hours, 2 minutes and 5 seconds, and the 5
// are dropped.
TEST(TimeSpan, LengthsInSecondsShowWholeHoursAndMinutes)
{
    const struct {
        long seconds;
        const char* text;
    } cases[] = {
        { 0, "&nbsp;" },
        { 59, "&nbsp;" },
        { 60, "1分钟" },
        { 61, "1分钟" },
        { 3600, "1小时" },
        { 3601, "1小时" },
        { 3660, "1小时1分钟" },
        { 3661, "1小时1分钟" },
        { 7325, "2小时2分钟" },
        { -60, "&nbsp;" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SecondsText(c.seconds), c.text);
    }
}

TEST(TimeSpan, DatesSplitIntoCalendarPartsRoundedToTheSecond)
{
    const struct {
        double date;
        const char* day;
        int hour, minute, second;
    } cases[] = {
        { 0.0, "1899-12-30", 0, 0, 0 },
        { 42122.375, "2015-04-28", 9, 0, 0 },
        { 42122.0 + (23 * 3600 + 59 * 60 + 59.6) * kSecond, "2015-04-29", 0, 0, 0 },
        { 2.25, "1900-01-01", 6, 0, 0 },
        // Before the zero date the fraction still counts forward from the day.
        { -1.25, "1899-12-29", 6, 0, 0 },
        { 36526.5, "2000-01-01", 12, 0, 0 },
        { 36585.0, "2000-02-29", 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        DateParts parts = SplitDate(c.date);
        EXPECT_EQ(DayText(c.date), c.day);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, c.minute);
        EXPECT_EQ(parts.second, c.second);
    }
}

} // namespace
