// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Civil-date arithmetic on the proleptic Gregorian calendar, free of any toolkit, for the libraries
// and the programs alike. Day numbers are the suite's shared date value: days since 30 December 1899.
// Algorithms after Howard Hinnant's days_from_civil / civil_from_days.
#include <cmath>
#include <cstdint>
#include <optional>

namespace civil {

struct Ymd {
    int32_t year;
    int32_t month; // 1..12
    int32_t day;   // 1..31
    constexpr bool operator==(const Ymd&) const = default;
};

constexpr bool isLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int32_t daysInMonth(int32_t y, int32_t m)
{
    constexpr int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : lengths[m - 1];
}

// Days from 1970-01-01 for any year representable in int32 (Hinnant).
constexpr int64_t daysFromEpoch1970(int32_t y, int32_t m, int32_t d)
{
    const int64_t yy = int64_t(y) - (m <= 2 ? 1 : 0);
    const int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    const int64_t yoe = yy - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr Ymd civilFromEpoch1970(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return Ymd{int32_t(y + (m <= 2 ? 1 : 0)), int32_t(m), int32_t(d)};
}

// 30 December 1899 is 25569 days before 1 January 1970.
inline constexpr int64_t kEpochOffset = 25569;

// Day number (days since 30 December 1899) of a civil date of any int32 year.
constexpr int64_t wideDayNumber(int32_t y, int32_t m, int32_t d)
{
    return daysFromEpoch1970(y, m, d) + kEpochOffset;
}

// The same as a 32-bit day number, for years within about 5.8 million years of 1899.
constexpr int32_t dayNumber(int32_t y, int32_t m, int32_t d) { return int32_t(wideDayNumber(y, m, d)); }
constexpr int32_t dayNumber(const Ymd& ymd) { return dayNumber(ymd.year, ymd.month, ymd.day); }

constexpr Ymd fromDayNumber(int32_t n) { return civilFromEpoch1970(int64_t(n) - kEpochOffset); }

// Weekday of a day number, Monday = 1 ... Sunday = 7; day 0 is a Saturday.
constexpr int32_t weekday(int32_t n)
{
    const int32_t r = (n + 5) % 7;
    return (r < 0 ? r + 7 : r) + 1;
}

// The whole day of a date value: the time of day is cut toward zero, as the suite's rules do
// (a date value before 1899 with a time of day still names its calendar day by truncation).
inline int32_t wholeDay(double value) { return int32_t(std::trunc(value)); }

// The whole day of any date value, or nothing for one that names no day (NaN, infinite, or beyond
// about 8000 years either side of 1899, where a file holds garbage rather than a date).
inline std::optional<int32_t> checkedWholeDay(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return std::nullopt;
    return wholeDay(value);
}

static_assert(dayNumber(1899, 12, 30) == 0);
static_assert(dayNumber(1900, 1, 1) == 2);
static_assert(fromDayNumber(0) == Ymd{1899, 12, 30});
static_assert(weekday(0) == 6);
static_assert(weekday(2) == 1);
static_assert(fromDayNumber(dayNumber(2024, 2, 29)) == Ymd{2024, 2, 29});

} // namespace civil
