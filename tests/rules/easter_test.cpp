// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Easter and the date primitives, through the library's exports.
#include "platform/civil.h"
#include "rules/dorvex.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

namespace
{

double day(int32_t y, int32_t m, int32_t d)
{
    return double(civil::dayNumber(y, m, d));
}

civil::Ymd ymdOf(double value)
{
    return civil::fromDayNumber(int32_t(value));
}

// Gauss's Easter algorithm with given century constants; in the general form the April 25 → 18
// exception applies only when (11·M + 11) mod 30 < 19.
civil::Ymd gaussEasterWith(int32_t year, int32_t M, int32_t N)
{
    const int32_t a = year % 19, b = year % 4, c = year % 7;
    const int32_t d = (19 * a + M) % 30;
    const int32_t e = (2 * b + 4 * c + 6 * d + N) % 7;
    const int32_t n = 22 + d + e;
    if (n <= 31)
        return {year, 3, n};
    if (d == 29 && e == 6)
        return {year, 4, 19};
    if (d == 28 && e == 6 && (11 * M + 11) % 30 < 19)
        return {year, 4, 18};
    return {year, 4, n - 31};
}

// The same algorithm with M and N derived from the century: an independent second computation.
civil::Ymd gaussEaster(int32_t year)
{
    const int32_t k = year / 100;
    const int32_t p = (13 + 8 * k) / 25;
    const int32_t q = k / 4;
    return gaussEasterWith(year, (15 - p + k - q) % 30, (4 + k - q) % 7);
}

TEST(EasterSunday, IsASundayFrom22MarchTo25AprilAtMidnight)
{
    for (int32_t year = 1; year <= 9999; ++year) {
        const double easter = EasterSunday(year);
        ASSERT_EQ(easter, std::trunc(easter)) << year;
        const civil::Ymd ymd = ymdOf(easter);
        ASSERT_EQ(ymd.year, year);
        ASSERT_EQ(civil::weekday(int32_t(easter)), 7) << year;
        ASSERT_TRUE((ymd.month == 3 && ymd.day >= 22) || (ymd.month == 4 && ymd.day <= 25)) << year;
    }
}

TEST(EasterSunday, AgreesWithGaussWithDerivedCenturyConstants)
{
    for (int32_t year = 1583; year <= 9999; ++year)
        ASSERT_EQ(ymdOf(EasterSunday(year)), gaussEaster(year)) << year;
}

TEST(EasterSunday, EqualsTheConstants24And5From1900To2099)
{
    for (int32_t year = 1900; year <= 2099; ++year)
        ASSERT_EQ(ymdOf(EasterSunday(year)), gaussEasterWith(year, 24, 5)) << year;
}

TEST(EasterSunday, KnownDates)
{
    const struct {
        const char* name;
        int32_t year;
        int32_t month, dayOfMonth;
    } cases[] = {
        {"first exception, April 26 becomes 19", 1981, 4, 19},
        {"second exception, April 25 becomes 18", 1954, 4, 18},
        {"second exception again", 2049, 4, 18},
        {"early", 2024, 3, 31},
        {"late", 2025, 4, 20},
        {"century constants change after 2099", 2100, 3, 28},
        {"latest possible date", 1943, 4, 25},
        {"latest possible date, future", 2038, 4, 25},
        {"earliest possible date", 2285, 3, 22},
        {"earliest possible date, past", 1818, 3, 22},
        {"first Gregorian Easter", 1583, 4, 10},
        {"a millennium year", 2000, 4, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EasterSunday(c.year), day(c.year, c.month, c.dayOfMonth));
    }
}

TEST(EasterSunday, YearsOutsideTheRangeGiveAFiniteSunday)
{
    for (const int32_t year :
         {0, -1, 10000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(year);
        const double easter = EasterSunday(year);
        ASSERT_TRUE(std::isfinite(easter));
        const int64_t n = int64_t(easter);
        EXPECT_EQ(((n + 5) % 7 + 7) % 7 + 1, 7);
    }
}

struct NextCase {
    const char* name;
    double date;
    double expected;
};

void checkNext(double (*next)(double), std::initializer_list<NextCase> cases)
{
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(next(c.date), c.expected);
    }
}

TEST(NextEaster, IsTheNextGoodFridayNotEarlierThanTheDate)
{
    checkNext(NextEaster,
              {
                  {"start of the year", day(2024, 1, 1), day(2024, 3, 29)},
                  {"Good Friday at midnight is that day", day(2024, 3, 29), day(2024, 3, 29)},
                  {"Good Friday at noon is next year's", day(2024, 3, 29) + 0.5, day(2025, 4, 18)},
                  {"Easter Sunday is next year's", day(2024, 3, 31), day(2025, 4, 18)},
                  {"late in the year", day(2024, 12, 31), day(2025, 4, 18)},
                  {"the mended year 2100", day(2100, 1, 1), day(2100, 3, 26)},
              });
}

TEST(NextChristmas, IsTheNext24December)
{
    checkNext(NextChristmas, {
                                 {"start of the year", day(2024, 1, 1), day(2024, 12, 24)},
                                 {"24 December at midnight", day(2024, 12, 24), day(2024, 12, 24)},
                                 {"24 December at noon", day(2024, 12, 24) + 0.5, day(2025, 12, 24)},
                                 {"25 December", day(2024, 12, 25), day(2025, 12, 24)},
                                 {"23 December late", day(2024, 12, 23) + 0.99, day(2024, 12, 24)},
                             });
}

TEST(NextNewYear, IsTheNext31December)
{
    checkNext(NextNewYear, {
                               {"start of the year", day(2024, 1, 1), day(2024, 12, 31)},
                               {"31 December at midnight", day(2024, 12, 31), day(2024, 12, 31)},
                               {"31 December at noon", day(2024, 12, 31) + 0.5, day(2025, 12, 31)},
                               {"30 December", day(2025, 12, 30), day(2025, 12, 31)},
                           });
}

TEST(NextDays, ValuesOutsideTheDateRangeComeBackUnchanged)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(NextEaster(nan)));
    EXPECT_TRUE(std::isnan(NextChristmas(nan)));
    EXPECT_EQ(NextNewYear(1e300), 1e300);
    EXPECT_EQ(NextNewYear(day(9999, 12, 31) + 0.5), day(10000, 12, 31));
}

TEST(ActualYear, IsTheYearOfTheLocalClock)
{
    auto localYear = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_year + 1900;
    };
    const int before = localYear();
    const int year = ActualYear();
    EXPECT_GE(year, before);
    EXPECT_LE(year, localYear());
}

TEST(DaysSplitting, TruncatesWith365DayYearsAnd7DayWeeks)
{
    const struct {
        int32_t days;
        int32_t years, weeks, rest;
    } ywd[] = {
        {800, 2, 10, 0}, {364, 0, 52, 0},  {365, 1, 0, 0},     {0, 0, 0, 0},
        {1461, 4, 0, 1}, {-10, 0, -1, -3}, {-800, -2, -10, 0}, {-366, -1, 0, -1},
    };
    for (const auto& c : ywd) {
        SCOPED_TRACE(c.days);
        int32_t years = 99, weeks = 99, rest = 99;
        DaysToYWD(c.days, &years, &weeks, &rest);
        EXPECT_EQ(years, c.years);
        EXPECT_EQ(weeks, c.weeks);
        EXPECT_EQ(rest, c.rest);
    }

    const struct {
        int32_t days;
        int32_t first, rest;
    } yd[] = {{365, 1, 0}, {364, 0, 364}, {731, 2, 1}, {-366, -1, -1}},
      wd[] = {{-10, -1, -3}, {13, 1, 6}, {7, 1, 0}, {6, 0, 6}};
    for (const auto& c : yd) {
        SCOPED_TRACE(c.days);
        int32_t years = 99, rest = 99;
        DaysToYD(c.days, &years, &rest);
        EXPECT_EQ(years, c.first);
        EXPECT_EQ(rest, c.rest);
    }
    for (const auto& c : wd) {
        SCOPED_TRACE(c.days);
        int32_t weeks = 99, rest = 99;
        DaysToWD(c.days, &weeks, &rest);
        EXPECT_EQ(weeks, c.first);
        EXPECT_EQ(rest, c.rest);
    }
}

} // namespace
