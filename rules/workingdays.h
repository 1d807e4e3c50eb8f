// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Working days between two days counted by whole weeks and by each year's holidays, instead of a walk
// over every day: year by year (workingDays), or in constant time from running totals of whole years
// (WorkingDayTotals). The result equals the walk "not a Saturday or Sunday, not a holiday of the table,
// not an Easter holiday" over every day of the span. Toolkit-free and header-only, for the rules library
// and for the year-aware rule sets beside it.
#include "platform/civil.h"
#include "rules/easter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace dorvex
{

struct DayMonth {
    int32_t day;
    int32_t month;
};

// The holidays of one year as a working-day count needs them: days and months that are holidays every
// year of the table's validity, and whether Good Friday and Easter Monday are.
//
// Preconditions, checked when the table is built (a constant table that breaks one does not compile):
// every entry is a day that exists in every year (no 29 February), no entry is repeated, and no entry
// lies between 20 March and 26 April, the days on which Good Friday or Easter Monday can fall; so the two
// Easter days never coincide with an entry, and a whole year's count needs no Easter computation.
class HolidayTable
{
public:
    static constexpr std::size_t kMaxDays = 16;

    template <std::size_t N>
    constexpr HolidayTable(const DayMonth (&days)[N], bool goodFriday, bool easterMonday)
        : m_count(N), m_goodFriday(goodFriday), m_easterMonday(easterMonday)
    {
        static_assert(N <= kMaxDays);
        for (std::size_t i = 0; i < N; ++i) {
            const DayMonth h = days[i];
            if (h.month < 1 || h.month > 12 || h.day < 1 || h.day > civil::daysInMonth(2001, h.month))
                throw std::invalid_argument("a holiday must exist in every year");
            if ((h.month == 3 && h.day >= 20) || (h.month == 4 && h.day <= 26))
                throw std::invalid_argument("a holiday must not share a day with the Easter holidays");
            for (std::size_t j = 0; j < i; ++j)
                if (days[j].day == h.day && days[j].month == h.month)
                    throw std::invalid_argument("a holiday is listed twice");
            for (int leap = 0; leap < 2; ++leap)
                m_dayOfYear[leap][i] = civil::dayNumber(leap ? 2000 : 2001, h.month, h.day) -
                                       civil::dayNumber(leap ? 2000 : 2001, 1, 1);
        }
        // For each kind of year (leap or not, weekday of 1 January) the entries that fall on Monday to
        // Friday, and the two Easter days, which always do (a Friday and a Monday).
        for (int leap = 0; leap < 2; ++leap)
            for (int32_t first = 1; first <= 7; ++first) {
                int32_t onWorkdays = int32_t(goodFriday) + int32_t(easterMonday);
                for (std::size_t i = 0; i < N; ++i)
                    onWorkdays += (first - 1 + m_dayOfYear[leap][i]) % 7 < 5 ? 1 : 0;
                m_onWorkdays[leap][first - 1] = onWorkdays;
            }
    }

    // Holidays on Monday to Friday in a whole year whose 1 January has the weekday `firstWeekday`
    // (Monday = 1 ... Sunday = 7).
    constexpr int32_t workdayHolidaysOfYear(bool leapYear, int32_t firstWeekday) const
    {
        return m_onWorkdays[leapYear][firstWeekday - 1];
    }

    // Holidays on Monday to Friday from day `from` to day `to` (both included), both in `year`.
    constexpr int32_t workdayHolidaysIn(int32_t year, int32_t from, int32_t to) const
    {
        const int32_t newYear = civil::dayNumber(year, 1, 1);
        const bool leap = civil::isLeapYear(year);
        int32_t count = 0;
        for (std::size_t i = 0; i < m_count; ++i) {
            const int32_t day = newYear + m_dayOfYear[leap][i];
            count += (day >= from && day <= to && civil::weekday(day) <= 5) ? 1 : 0;
        }
        if ((m_goodFriday || m_easterMonday) && from <= newYear + kLastEasterHoliday[leap] &&
            to >= newYear + kFirstEasterHoliday[leap]) {
            const MonthDay sunday = easterSunday(year);
            const int32_t easter = civil::dayNumber(year, sunday.month, sunday.day);
            count += (m_goodFriday && easter - 2 >= from && easter - 2 <= to) ? 1 : 0;
            count += (m_easterMonday && easter + 1 >= from && easter + 1 <= to) ? 1 : 0;
        }
        return count;
    }

    // The entries, as days of the year (0 = 1 January) of a common or a leap year, and the Easter days.
    constexpr std::size_t size() const { return m_count; }
    constexpr int32_t dayOfYear(bool leapYear, std::size_t entry) const { return m_dayOfYear[leapYear][entry]; }
    constexpr bool goodFriday() const { return m_goodFriday; }
    constexpr bool easterMonday() const { return m_easterMonday; }

private:
    // Days of the year (0 = 1 January) of 20 March and 26 April in a common and a leap year.
    static constexpr int32_t kFirstEasterHoliday[2] = {78, 79};
    static constexpr int32_t kLastEasterHoliday[2] = {115, 116};

    std::size_t m_count;
    bool m_goodFriday;
    bool m_easterMonday;
    int32_t m_dayOfYear[2][kMaxDays]{};
    int32_t m_onWorkdays[2][7]{};
};

// Monday to Friday from day `low` to day `high` (both included; none when high < low), by whole weeks.
constexpr int64_t weekdaysBetween(int64_t low, int64_t high)
{
    // Weekdays before a day, counted from a Monday far before 1 January 1; day 2 (1 January 1900) is a
    // Monday.
    constexpr int64_t kMonday = 2 - 7 * 200000;
    const auto before = [](int64_t day) {
        const int64_t days = day - kMonday;
        return 5 * (days / 7) + std::min<int64_t>(days % 7, 5);
    };
    return high < low ? 0 : before(high + 1) - before(low);
}

// Working days from the earlier to the later of two days of years 1 to 9999, both included, year by
// year: the cost grows with the number of years. WorkingDayTotals below answers in constant time and
// is what the library uses; this stays as the way the totals are made and checked.
// `tableOfYear(year)` gives the holiday table that holds in that year (a const reference or a value).
template <typename TableOfYear> int32_t workingDays(int32_t first, int32_t second, TableOfYear&& tableOfYear)
{
    const int32_t low = std::min(first, second);
    const int32_t high = std::max(first, second);
    const int32_t lowYear = civil::fromDayNumber(low).year;
    const int32_t highYear = civil::fromDayNumber(high).year;
    int64_t count = weekdaysBetween(low, high);
    if (lowYear == highYear)
        return int32_t(count - tableOfYear(lowYear).workdayHolidaysIn(lowYear, low, high));

    count -= tableOfYear(lowYear).workdayHolidaysIn(lowYear, low, civil::dayNumber(lowYear, 12, 31));
    count -= tableOfYear(highYear).workdayHolidaysIn(highYear, civil::dayNumber(highYear, 1, 1), high);
    int32_t firstWeekday = civil::weekday(civil::dayNumber(lowYear + 1, 1, 1));
    for (int32_t year = lowYear + 1; year < highYear; ++year) {
        const bool leap = civil::isLeapYear(year);
        count -= tableOfYear(year).workdayHolidaysOfYear(leap, firstWeekday);
        firstWeekday = (firstWeekday - 1 + (leap ? 366 : 365)) % 7 + 1;
    }
    return int32_t(count);
}

// The working days of every whole year from 1 to 9999 as running totals, made once from the tables of
// the years: a span then costs two look-ups and its two partial years, whatever its length (about as
// much for 10,000 years as for a week). Made in some tens of microseconds; 50 kB.
template <typename TableOfYear> class WorkingDayTotals
{
public:
    static constexpr int32_t kFirstYear = 1;
    static constexpr int32_t kLastYear = 9999;

    explicit WorkingDayTotals(TableOfYear tableOfYear) : m_tableOfYear(std::move(tableOfYear))
    {
        m_before[0] = 0;
        int32_t newYear = civil::dayNumber(kFirstYear, 1, 1);
        for (int32_t year = kFirstYear; year <= kLastYear; ++year) {
            const bool leap = civil::isLeapYear(year);
            const int32_t next = newYear + (leap ? 366 : 365);
            const int64_t weekdays = weekdaysBetween(newYear, next - 1);
            m_before[year - kFirstYear + 1] =
                m_before[year - kFirstYear] +
                int32_t(weekdays - m_tableOfYear(year).workdayHolidaysOfYear(leap, civil::weekday(newYear)));
            const MonthDay sunday = easterSunday(year);
            m_easter[year - kFirstYear] = uint8_t(civil::dayNumber(year, sunday.month, sunday.day) - newYear);
            newYear = next;
        }
    }

    // Working days from the earlier to the later of two days of years 1 to 9999, both included.
    int32_t between(int32_t first, int32_t second) const
    {
        const int32_t low = std::min(first, second);
        const int32_t high = std::max(first, second);
        return before(high + 1) - before(low);
    }

private:
    // Working days from 1 January 1 to the day before `day` (a day of years 1 to 10000).
    int32_t before(int32_t day) const
    {
        const int32_t year = civil::fromDayNumber(day).year;
        const int32_t newYear = civil::dayNumber(year, 1, 1);
        const int32_t whole = m_before[year - kFirstYear];
        if (day == newYear)
            return whole;
        return whole + int32_t(weekdaysBetween(newYear, day - 1)) - holidaysBefore(year, newYear, day - newYear);
    }

    // Holidays on Monday to Friday in `year` before its day of the year `dayOfYear` (0 = 1 January);
    // the table's workdayHolidaysIn, with Easter taken from the list instead of computed.
    int32_t holidaysBefore(int32_t year, int32_t newYear, int32_t dayOfYear) const
    {
        const HolidayTable& table = m_tableOfYear(year);
        const bool leap = civil::isLeapYear(year);
        const int32_t monday = civil::weekday(newYear) - 1; // 0 when 1 January is a Monday
        int32_t count = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int32_t entry = table.dayOfYear(leap, i);
            count += (entry < dayOfYear && (monday + entry) % 7 < 5) ? 1 : 0;
        }
        const int32_t easter = m_easter[year - kFirstYear];
        count += (table.goodFriday() && easter - 2 < dayOfYear) ? 1 : 0;
        count += (table.easterMonday() && easter + 1 < dayOfYear) ? 1 : 0;
        return count;
    }

    TableOfYear m_tableOfYear;
    // m_before[i]: working days of the years before year kFirstYear + i.
    std::array<int32_t, kLastYear - kFirstYear + 2> m_before;
    // Easter Sunday of each year as its day of the year (0 = 1 January).
    std::array<uint8_t, kLastYear - kFirstYear + 1> m_easter;
};

} // namespace dorvex
