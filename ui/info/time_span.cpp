/*
 * Turns day counts into calendar parts and page text. Spans go through SplitSpan, and DurationText
 * joins the parts above zero. Dates go through SplitDate, which parts the day from its time before
 * CivilFromDays finds the calendar day. SecondsText works on whole seconds and needs neither.
 */
#include "ui/info/time_span.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Cuts toward zero into a 32-bit integer, as the parts are cut.
long Whole(double value)
{
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0; // a span beyond the 32-bit range, or no number at all, shows no part
    return long(std::int32_t(value));
}

// Days since 1970-01-01 as a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    // Counts from 0000-03-01, so that a leap day comes last in its year.
    z += 719468;
    // Rounds down for negative z too: z = -1 gives era -1 and doe 146096, never a negative doe.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

SpanParts SplitSpan(double days)
{
    const double half = 0.5 / kSecondsPerDay;
    // Without the half second, binary fractions could cut a span of 5 minutes to 4 minutes 59
    // seconds.
    double s = days < 0 ? days - half : days + half;
    SpanParts parts;
    parts.days = Whole(s);
    // Cut from the whole span, less full days: 1.5 days is 36 hours, and 36 % 24 leaves 12.
    parts.hours = Whole(s * 24) % 24;
    parts.minutes = Whole(s * 1440) % 60;
    parts.seconds = Whole(s * kSecondsPerDay) % 60;
    return parts;
}

CString DurationText(double days, const DurationForm& form)
{
    SpanParts parts = SplitSpan(days);
    CString text;
    auto append = [&text](long value, const char* unit) {
        if (value > 0)
            text.AppendFormat("%ld%s", value, unit);
    };
    append(parts.days, "天");
    append(parts.hours, "小时");
    append(parts.minutes, form.minuteUnit);
    if (form.seconds)
        append(parts.seconds, "秒");
    return text.IsEmpty() ? CString(form.whenEmpty) : text;
}

CString SecondsText(long seconds)
{
    CString text;
    if (seconds >= 3600)
        text.AppendFormat("%ld小时", seconds / 3600);
    seconds %= 3600;
    if (seconds >= 60)
        text.AppendFormat("%ld分钟", seconds / 60);
    return text.IsEmpty() ? CString("&nbsp;") : text;
}

DateParts SplitDate(double date)
{
    DateParts parts;
    if (!std::isfinite(date) || std::fabs(date) > 2958465.0)
        return parts; // beyond the year 9999: the zero date
    double dayNumber = std::trunc(date);
    // The fraction counts forward even below zero: -1.25 is day -1 at 06:00, 1899-12-29.
    auto secondOfDay = std::int64_t(std::llround(std::fabs(date - dayNumber) * kSecondsPerDay));
    // Rounding can reach 86400 in a day's last half second; that carries into the next day at
    // 00:00:00.
    auto dayIndex = std::int64_t(dayNumber) + secondOfDay / 86400;
    secondOfDay %= 86400;
    CivilFromDays(dayIndex - 25569, parts.year, parts.month, parts.day); // 25569: 1970-01-01
    parts.hour = int(secondOfDay / 3600);
    parts.minute = int(secondOfDay / 60 % 60);
    parts.second = int(secondOfDay % 60);
    return parts;
}

CString DayText(double date)
{
    DateParts parts = SplitDate(date);
    CString text;
    text.Format("%04d-%02d-%02d", parts.year, parts.month, parts.day);
    return text;
}
