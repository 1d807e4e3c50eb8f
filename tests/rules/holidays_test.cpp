// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Day classification and working-day counts, through the library's exports.
#include "platform/civil.h"
#include "rules/dorvex.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

double day(int32_t y, int32_t m, int32_t d)
{
    return double(civil::dayNumber(y, m, d));
}

TEST(DayKinds, WeekendHolidaysAndEaster)
{
    const struct {
        const char* name;
        double date;
        bool weekend, slovak, czech, easter;
    } cases[] = {
        {"day 0 is a Saturday", 0, true, false, false, false},
        {"1 January 1900 is a Monday", 2, false, true, true, false},
        {"a plain Tuesday", day(2024, 3, 5), false, false, false, false},
        {"Sunday", day(2024, 3, 10), true, false, false, false},
        {"1 May only Slovak", day(2024, 5, 1), false, true, false, false},
        {"8 May both", day(2024, 5, 8), false, true, true, false},
        {"5 July both", day(2024, 7, 5), false, true, true, false},
        {"6 July only Czech", day(2023, 7, 6), false, false, true, false},
        {"28 September only Czech", day(2023, 9, 28), false, false, true, false},
        {"28 October only Czech", day(2024, 10, 28), false, false, true, false},
        {"6 January only Slovak", day(2025, 1, 6), false, true, false, false},
        {"29 August only Slovak", day(2024, 8, 29), false, true, false, false},
        {"1 September only Slovak", day(2025, 9, 1), false, true, false, false},
        {"15 September only Slovak", day(2025, 9, 15), false, true, false, false},
        {"1 November only Slovak", day(2024, 11, 1), false, true, false, false},
        {"17 November both", day(2025, 11, 17), false, true, true, false},
        {"24 December both", day(2024, 12, 24), false, true, true, false},
        {"26 December both", day(2024, 12, 26), false, true, true, false},
        {"27 December neither", day(2024, 12, 27), false, false, false, false},
        {"holiday on a weekend", day(2021, 5, 1), true, true, false, false},
        {"Good Friday 2025", day(2025, 4, 18), false, false, false, true},
        {"Easter Sunday is not an Easter holiday", day(2025, 4, 20), true, false, false, false},
        {"Easter Monday 2025 at midnight", day(2025, 4, 21), false, false, false, true},
        {"Easter Monday 2025 at 17:00", day(2025, 4, 21) + 17.0 / 24, false, false, false, true},
        {"Holy Saturday", day(2025, 4, 19), true, false, false, false},
        {"Easter Monday 2100 by the mended rule", day(2100, 3, 29), false, false, false, true},
        {"not the old rule's Good Friday 2100", day(2100, 3, 25), false, false, false, false},
        {"before 1899 the time of day still names the day", day(1800, 12, 24) - 0.75, false, true, true,
         false},
        {"first day of the range", day(1, 1, 1), false, true, true, false},
        {"last day of the range", day(9999, 12, 31), false, false, false, false},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false, false, false, false},
        {"beyond the range", 1e12, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWeekDay(c.date), c.weekend);
        EXPECT_EQ(IsSKHoliday(c.date), c.slovak);
        EXPECT_EQ(IsCZHoliday(c.date), c.czech);
        EXPECT_EQ(IsEaster(c.date), c.easter);
    }
}

TEST(DayKinds, TheCzechTableHasNoFirstOfMay)
{
    for (int32_t year = 1990; year <= 2030; ++year)
        ASSERT_FALSE(IsCZHoliday(day(year, 5, 1))) << year;
}

TEST(DatumSviatkov, Is18November2001AtMidnight)
{
    EXPECT_EQ(DatumSviatkov(), day(2001, 11, 18));
}

TEST(NumberOfDays, CountsCalendarAndWorkingDays)
{
    const struct {
        const char* name;
        double first, second;
        bool calendarDays, slovak;
        int32_t expected;
    } cases[] = {
        {"May 2024 Slovak: 1 and 8 May on Wednesdays", day(2024, 5, 1), day(2024, 5, 31), false, true, 21},
        {"May 2024 Czech: only 8 May", day(2024, 5, 1), day(2024, 5, 31), false, false, 22},
        {"April 2025 Slovak: Good Friday and Easter Monday", day(2025, 4, 1), day(2025, 4, 30), false, true,
         20},
        {"April 2025 Czech", day(2025, 4, 1), day(2025, 4, 30), false, false, 20},
        {"year 2024 Slovak", day(2024, 1, 1), day(2024, 12, 31), false, true, 251},
        {"year 2024 Czech", day(2024, 1, 1), day(2024, 12, 31), false, false, 253},
        {"year 2025 Slovak", day(2025, 1, 1), day(2025, 12, 31), false, true, 248},
        {"year 2025 Czech", day(2025, 1, 1), day(2025, 12, 31), false, false, 252},
        {"year 2024 in calendar days", day(2024, 1, 1), day(2024, 12, 31), true, true, 366},
        {"equal dates in calendar days", day(2024, 3, 6), day(2024, 3, 6), true, false, 1},
        {"equal dates, a working day", day(2024, 3, 6), day(2024, 3, 6), false, true, 1},
        {"equal dates, a Saturday", day(2024, 3, 9), day(2024, 3, 9), false, true, 0},
        {"equal dates, a holiday", day(2024, 5, 1), day(2024, 5, 1), false, true, 0},
        {"dates in reverse order", day(2024, 3, 10), day(2024, 3, 1), true, true, 10},
        {"dates in reverse order, working days", day(2024, 5, 31), day(2024, 5, 1), false, true, 21},
        {"time of day ignored", day(2024, 3, 1) + 23.0 / 24, day(2024, 3, 2) + 1.0 / 24, true, true, 2},
        {"time of day ignored, working days", day(2024, 3, 1) + 0.99, day(2024, 3, 4) + 0.01, false, true, 2},
        {"holiday on a Saturday counted once", day(2021, 4, 26), day(2021, 5, 2), false, true, 5},
        {"Czech week with 6 July on Thursday", day(2023, 7, 3), day(2023, 7, 9), false, false, 3},
        {"Slovak week with 5 July on Wednesday", day(2023, 7, 3), day(2023, 7, 9), false, true, 4},
        {"the mended Easter of 2100", day(2100, 3, 22), day(2100, 3, 31), false, true, 6},
        {"the whole date range", day(1, 1, 1), day(9999, 12, 31), true, true, 3652059},
        {"not a number counts nothing", std::numeric_limits<double>::quiet_NaN(), 0, true, true, 0},
        {"beyond the range counts nothing", 0, 1e15, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberOfDays(c.first, c.second, c.calendarDays, c.slovak), c.expected);
    }
}

TEST(NumberOfDays, OrderAndTimeOfDayDoNotMatter)
{
    const double start = day(2023, 12, 1);
    for (int span = 0; span < 500; span += 7) {
        for (uint8_t calendarDays : {0, 1}) {
            for (uint8_t slovak : {0, 1}) {
                const double end = start + span;
                const int32_t forward = NumberOfDays(start, end, calendarDays, slovak);
                ASSERT_EQ(NumberOfDays(end, start, calendarDays, slovak), forward);
                ASSERT_EQ(NumberOfDays(start + 0.7, end + 0.3, calendarDays, slovak), forward);
            }
        }
    }
}

TEST(NumberOfDays, WorkingDaysAddUpOverSplitSpans)
{
    const double first = day(2024, 1, 1), last = day(2025, 12, 31);
    for (uint8_t slovak : {0, 1}) {
        const int32_t whole = NumberOfDays(first, last, 0, slovak);
        for (double split = first; split < last; split += 37)
            ASSERT_EQ(NumberOfDays(first, split, 0, slovak) + NumberOfDays(split + 1, last, 0, slovak),
                      whole);
    }
}

} // namespace
