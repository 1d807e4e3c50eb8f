// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working-day count of NumberOfDays against the walk over every day of the span (the oracle kept
// here): a day counts when it is not a weekend day, not a holiday of the chosen table and not an Easter
// holiday, each asked of the library's own exports.
#include "platform/civil.h"
#include "rules/dorvex.h"
#include "rules/workingdays.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace
{

constexpr int32_t kFirst = civil::dayNumber(1, 1, 1);
constexpr int32_t kLast = civil::dayNumber(9999, 12, 31);

bool workingDayByTheWalk(int32_t day, bool slovak)
{
    const double t = double(day);
    return !(IsWeekDay(t) || (slovak ? IsSKHoliday(t) : IsCZHoliday(t)) || IsEaster(t));
}

int32_t walk(int32_t low, int32_t high, bool slovak)
{
    int32_t count = 0;
    for (int32_t t = low; t <= high; ++t)
        count += workingDayByTheWalk(t, slovak) ? 1 : 0;
    return count;
}

// The walk once over the whole range of dates, as running totals: the walk over low..high is
// total[high + 1] - total[low], so that long spans can be checked by the thousand.
class WalkTotals
{
public:
    explicit WalkTotals(bool slovak) : m_total(std::size_t(kLast - kFirst + 2), 0)
    {
        for (int32_t t = kFirst; t <= kLast; ++t)
            m_total[std::size_t(t - kFirst + 1)] = m_total[std::size_t(t - kFirst)] + workingDayByTheWalk(t, slovak);
    }
    int32_t between(int32_t low, int32_t high) const
    {
        return m_total[std::size_t(high - kFirst + 1)] - m_total[std::size_t(low - kFirst)];
    }

private:
    std::vector<int32_t> m_total;
};

const WalkTotals& totals(bool slovak)
{
    static const WalkTotals slovakTotals(true), czechTotals(false);
    return slovak ? slovakTotals : czechTotals;
}

// A date value of a day with a time of day: before 30 December 1899 the fraction lies below the day
// number, as the shared date value has it (the time of day is cut toward zero).
double withTime(int32_t day, double fraction)
{
    return day < 0 ? double(day) - fraction : double(day) + fraction;
}

TEST(WorkingDays, TheWalkItselfOnShortSpans)
{
    const struct {
        const char* name;
        int32_t low, high;
    } spans[] = {
        {"one day", civil::dayNumber(2024, 3, 6), civil::dayNumber(2024, 3, 6)},
        {"Easter 2025 week", civil::dayNumber(2025, 4, 14), civil::dayNumber(2025, 4, 27)},
        {"over New Year", civil::dayNumber(2024, 12, 20), civil::dayNumber(2025, 1, 10)},
        {"the first days of the range", kFirst, kFirst + 40},
        {"the last days of the range", kLast - 40, kLast},
        {"a leap day", civil::dayNumber(2000, 2, 27), civil::dayNumber(2000, 3, 2)},
    };
    for (const auto& s : spans)
        for (bool slovak : {false, true}) {
            SCOPED_TRACE(s.name);
            EXPECT_EQ(NumberOfDays(s.low, s.high, 0, slovak), walk(s.low, s.high, slovak));
        }
}

TEST(WorkingDays, EqualsTheWalkOnRandomSpans)
{
    std::mt19937_64 random(20261224);
    const int32_t rangeLow = civil::dayNumber(1583, 1, 1);
    const int32_t rangeHigh = kLast;
    std::uniform_int_distribution<int32_t> anyDay(rangeLow, rangeHigh);
    std::uniform_real_distribution<double> timeOfDay(0.0, 0.999);
    // Spans of a few days, of up to two years, of up to fifty years and of any length, a quarter each.
    const int32_t maxLength[] = {40, 800, 50 * 366, rangeHigh - rangeLow};
    for (int i = 0; i < 100000; ++i) {
        const int32_t a = anyDay(random);
        const int32_t length = std::uniform_int_distribution<int32_t>(0, maxLength[i % 4])(random);
        const int32_t b = std::min(a + length, rangeHigh);
        const bool slovak = (i / 4) % 2 == 0;
        const bool reversed = (i / 8) % 2 == 0;
        const double first = withTime(reversed ? b : a, timeOfDay(random));
        const double second = withTime(reversed ? a : b, timeOfDay(random));
        ASSERT_EQ(NumberOfDays(first, second, 0, slovak), totals(slovak).between(a, b))
            << "span " << a << ".." << b << (slovak ? " Slovak" : " Czech") << (reversed ? " reversed" : "");
    }
}

// Spans that begin or end on either side of every year's Easter holidays and of its first and last day,
// where the count switches between whole years and parts of a year.
TEST(WorkingDays, EqualsTheWalkAtEasterAndTheTurnOfEveryYear)
{
    for (bool slovak : {false, true}) {
        const WalkTotals& walked = totals(slovak);
        for (int32_t year = 1583; year <= 9999; ++year) {
            const int32_t easter = int32_t(EasterSunday(year));
            const int32_t newYear = civil::dayNumber(year, 1, 1);
            const int32_t ends[] = {easter - 3, easter - 2, easter - 1, easter + 1, easter + 2,
                                    newYear,    newYear - 1, civil::dayNumber(year, 12, 31)};
            for (int32_t end : ends) {
                const int32_t from = std::max(kFirst, newYear - 400);
                ASSERT_EQ(NumberOfDays(from, end, 0, slovak), walked.between(from, end)) << year;
                ASSERT_EQ(NumberOfDays(end, newYear, 0, slovak), walked.between(std::min(end, newYear),
                                                                               std::max(end, newYear)))
                    << year;
                ASSERT_EQ(NumberOfDays(end, easter + 1, 0, slovak),
                          walked.between(std::min(end, easter + 1), std::max(end, easter + 1)))
                    << year;
            }
        }
    }
}

TEST(WorkingDays, TheWholeRangeOfDates)
{
    for (bool slovak : {false, true})
        EXPECT_EQ(NumberOfDays(kFirst, kLast + 0.5, 0, slovak), totals(slovak).between(kFirst, kLast));
}

TEST(WorkingDays, WeekdaysByWholeWeeks)
{
    const int32_t monday = civil::dayNumber(2024, 12, 23);
    const struct {
        const char* name;
        int32_t low, high;
        int64_t expected;
    } rows[] = {
        {"empty span", monday, monday - 1, 0},
        {"Monday", monday, monday, 1},
        {"Saturday and Sunday", monday + 5, monday + 6, 0},
        {"Friday to Monday", monday + 4, monday + 7, 2},
        {"one week from a Wednesday", monday + 2, monday + 8, 5},
        {"the first week of the range", kFirst, kFirst + 6, 5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(dorvex::weekdaysBetween(r.low, r.high), r.expected);
    }
}

TEST(WorkingDays, ATableThatTheCountCannotTakeIsRefused)
{
    const dorvex::DayMonth leapDay[] = {{29, 2}};
    const dorvex::DayMonth inTheEasterDays[] = {{1, 1}, {25, 3}};
    const dorvex::DayMonth twice[] = {{1, 5}, {1, 5}};
    const dorvex::DayMonth noSuchDay[] = {{31, 4}};
    EXPECT_THROW(dorvex::HolidayTable(leapDay, true, true), std::invalid_argument);
    EXPECT_THROW(dorvex::HolidayTable(inTheEasterDays, true, true), std::invalid_argument);
    EXPECT_THROW(dorvex::HolidayTable(twice, true, true), std::invalid_argument);
    EXPECT_THROW(dorvex::HolidayTable(noSuchDay, true, true), std::invalid_argument);
    const dorvex::DayMonth justBeside[] = {{19, 3}, {27, 4}};
    EXPECT_NO_THROW(dorvex::HolidayTable(justBeside, true, true));
}

} // namespace
