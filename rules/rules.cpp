// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rules.h"

#include "platform/civil.h"
#include "rules/easter.h"
#include "rules/workingdays.h"

#include <algorithm>

namespace dorvex
{
namespace
{

static_assert(kFirstDay == civil::dayNumber(1, 1, 1));
static_assert(kLastDay == civil::dayNumber(9999, 12, 31));

// The holiday tables valid on 18 November 2001; the holiday documents name each row.
constexpr DayMonth kSlovakHolidays[] = {
    {1, 1},  {8, 5},  {5, 7},   {29, 8},  {1, 9},   {6, 1},   {1, 5},
    {15, 9}, {1, 11}, {17, 11}, {24, 12}, {25, 12}, {26, 12},
};
constexpr DayMonth kCzechHolidays[] = {
    {1, 1}, {8, 5}, {5, 7}, {6, 7}, {28, 9}, {28, 10}, {17, 11}, {24, 12}, {25, 12}, {26, 12},
};

// The same tables with both Easter holidays, as the working-day count takes them.
constexpr HolidayTable kSlovakWorkingDayTable{kSlovakHolidays, true, true};
constexpr HolidayTable kCzechWorkingDayTable{kCzechHolidays, true, true};

// The same table in every year.
struct FixedTable {
    const HolidayTable* table;
    const HolidayTable& operator()(int32_t) const { return *table; }
};

// Made on the first count (thread-safe), not when the library is loaded.
const WorkingDayTotals<FixedTable>& slovakTotals()
{
    static const WorkingDayTotals<FixedTable> totals(FixedTable{&kSlovakWorkingDayTable});
    return totals;
}
const WorkingDayTotals<FixedTable>& czechTotals()
{
    static const WorkingDayTotals<FixedTable> totals(FixedTable{&kCzechWorkingDayTable});
    return totals;
}

template <std::size_t N> bool inTable(const DayMonth (&table)[N], int32_t day)
{
    const civil::Ymd date = civil::fromDayNumber(day);
    return std::ranges::any_of(table,
                               [&](const DayMonth& h) { return h.day == date.day && h.month == date.month; });
}

} // namespace

std::optional<int32_t> calendarDay(double date)
{
    if (!(date > double(kFirstDay) - 1.0 && date < double(kLastDay) + 1.0))
        return std::nullopt;
    return civil::wholeDay(date);
}

int64_t easterSundayDay(int32_t year)
{
    const MonthDay easter = easterSunday(year);
    return civil::wideDayNumber(year, easter.month, easter.day);
}

bool isWeekend(int32_t day)
{
    return civil::weekday(day) >= 6;
}
bool isSlovakHoliday(int32_t day)
{
    return inTable(kSlovakHolidays, day);
}
bool isCzechHoliday(int32_t day)
{
    return inTable(kCzechHolidays, day);
}

bool isEasterHoliday(int32_t day)
{
    const int64_t easter = easterSundayDay(civil::fromDayNumber(day).year);
    return day == easter - 2 || day == easter + 1;
}

int32_t numberOfDays(int32_t first, int32_t second, bool calendarDays, bool slovak)
{
    const int32_t low = std::min(first, second);
    const int32_t high = std::max(first, second);
    if (calendarDays)
        return high - low + 1;
    // Equal to the walk over every day from low to high that counts the days that are neither a weekend
    // day, nor a holiday of the chosen table, nor an Easter holiday.
    return slovak ? slovakTotals().between(low, high) : czechTotals().between(low, high);
}

} // namespace dorvex
