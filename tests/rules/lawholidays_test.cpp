// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The law history of the days off, year by year: each change in its first and its last year, the
// working-day count against a walk over the year's holiday lists, and the library's rule set beside it.
#include "platform/civil.h"
#include "rules/dorvex.h"
#include "rules/lawholidays.h"
#include "rules/workingdays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace
{

using holidaylaw::Country;
using holidaylaw::RuleSet;

bool listed(RuleSet rules, Country country, int32_t y, int32_t m, int32_t d)
{
    const auto holidays = holidaylaw::holidaysOfYear(rules, country, y);
    const int32_t day = civil::dayNumber(y, m, d);
    return std::ranges::any_of(holidays, [&](const holidaylaw::NamedHoliday& h) { return h.day == day; });
}

int32_t goodFriday(int32_t year)
{
    return int32_t(EasterSunday(year)) - 2;
}

TEST(LawHolidays, EachChangeInItsFirstAndLastYear)
{
    const struct {
        const char* name;
        Country country;
        int32_t year, month, day;
        bool holiday;
    } rows[] = {
        // Slovakia
        {"1993: the federal 28 October", Country::Slovakia, 1993, 10, 28, true},
        {"1993: 29 August of 489/1992", Country::Slovakia, 1993, 8, 29, true},
        {"1993: no 6 January yet", Country::Slovakia, 1993, 1, 6, false},
        {"1993: no 1 September yet", Country::Slovakia, 1993, 9, 1, false},
        {"1993: no 15 September yet", Country::Slovakia, 1993, 9, 15, false},
        {"1993: no 1 November yet", Country::Slovakia, 1993, 11, 1, false},
        {"1994: 241/1993 brings 6 January", Country::Slovakia, 1994, 1, 6, true},
        {"1994: and 1 September", Country::Slovakia, 1994, 9, 1, true},
        {"1994: 28 October gone", Country::Slovakia, 1994, 10, 28, false},
        {"1994: no 8 May", Country::Slovakia, 1994, 5, 8, false},
        {"1996: still no 8 May", Country::Slovakia, 1996, 5, 8, false},
        {"1997: 201/1996 brings 8 May", Country::Slovakia, 1997, 5, 8, true},
        {"2000: no 17 November", Country::Slovakia, 2000, 11, 17, false},
        {"2001: 396/2000 brings 17 November", Country::Slovakia, 2001, 11, 17, true},
        {"2017: no 30 October", Country::Slovakia, 2017, 10, 30, false},
        {"2018: 30 October of 281/2018", Country::Slovakia, 2018, 10, 30, true},
        {"2019: 30 October once only", Country::Slovakia, 2019, 10, 30, false},
        {"2021: 28 October a state holiday, not a day off", Country::Slovakia, 2021, 10, 28, false},
        {"2023: 1 September still a day off", Country::Slovakia, 2023, 9, 1, true},
        {"2024: 530/2023 takes 1 September", Country::Slovakia, 2024, 9, 1, false},
        {"2024: 17 November still a day off", Country::Slovakia, 2024, 11, 17, true},
        {"2025: 261/2025 takes 17 November", Country::Slovakia, 2025, 11, 17, false},
        {"2025: 8 May a day off", Country::Slovakia, 2025, 5, 8, true},
        {"2025: 15 September a day off", Country::Slovakia, 2025, 9, 15, true},
        {"2026: no 8 May", Country::Slovakia, 2026, 5, 8, false},
        {"2026: no 15 September", Country::Slovakia, 2026, 9, 15, false},
        {"2026: 6 January stays", Country::Slovakia, 2026, 1, 6, true},
        {"2027: 8 May back", Country::Slovakia, 2027, 5, 8, true},
        {"2027: 15 September back", Country::Slovakia, 2027, 9, 15, true},
        {"2027: 17 November stays a working day", Country::Slovakia, 2027, 11, 17, false},
        {"2027: 1 September stays a working day", Country::Slovakia, 2027, 9, 1, false},
        // Czech Republic
        {"1993: 1 May", Country::Czechia, 1993, 5, 1, true},
        {"1993: 6 July of 204/1990", Country::Czechia, 1993, 7, 6, true},
        {"1993: 17 November a working day", Country::Czechia, 1993, 11, 17, false},
        {"1999: no 28 September", Country::Czechia, 1999, 9, 28, false},
        {"1999: no 17 November", Country::Czechia, 1999, 11, 17, false},
        {"2000: 245/2000 brings 28 September", Country::Czechia, 2000, 9, 28, true},
        {"2000: and 17 November", Country::Czechia, 2000, 11, 17, true},
        {"2026: 28 October", Country::Czechia, 2026, 10, 28, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(listed(RuleSet::Law, r.country, r.year, r.month, r.day), r.holiday);
    }
}

TEST(LawHolidays, GoodFridayAndEasterMonday)
{
    const struct {
        const char* name;
        Country country;
        int32_t year;
        bool goodFriday;
    } rows[] = {
        {"Slovakia 1993: no Good Friday", Country::Slovakia, 1993, false},
        {"Slovakia 1994: Good Friday of 241/1993", Country::Slovakia, 1994, true},
        {"Slovakia 2026", Country::Slovakia, 2026, true},
        {"Czech 1993: no Good Friday", Country::Czechia, 1993, false},
        {"Czech 2015: still none", Country::Czechia, 2015, false},
        {"Czech 2016: Good Friday of 359/2015", Country::Czechia, 2016, true},
        {"Czech 2026", Country::Czechia, 2026, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto holidays = holidaylaw::holidaysOfYear(RuleSet::Law, r.country, r.year);
        const auto has = [&](int32_t day) {
            return std::ranges::any_of(holidays, [&](const holidaylaw::NamedHoliday& h) { return h.day == day; });
        };
        EXPECT_EQ(has(goodFriday(r.year)), r.goodFriday);
        EXPECT_TRUE(has(goodFriday(r.year) + 3)) << "Easter Monday";
        EXPECT_EQ(holidaylaw::isDayOff(RuleSet::Law, r.country, goodFriday(r.year)), r.goodFriday);
    }
}

TEST(LawHolidays, WorkingDaysOfWholeYears)
{
    const struct {
        const char* name;
        RuleSet rules;
        Country country;
        int32_t year;
        int32_t expected;
    } rows[] = {
        {"library Slovak 2025", RuleSet::Library, Country::Slovakia, 2025, 248},
        {"library Czech 2025", RuleSet::Library, Country::Czechia, 2025, 252},
        // 1 September and 17 November 2025 are Mondays and no longer days off.
        {"law Slovak 2025", RuleSet::Law, Country::Slovakia, 2025, 250},
        // 1 May (a Thursday), which the library's Czech table does not have.
        {"law Czech 2025", RuleSet::Law, Country::Czechia, 2025, 251},
        // No Good Friday (3 April) before 2016, which the library counts, but 1 May (a Friday), which it
        // does not: the same count.
        {"law Czech 2015", RuleSet::Law, Country::Czechia, 2015,
         NumberOfDays(civil::dayNumber(2015, 1, 1), civil::dayNumber(2015, 12, 31), 0, 0)},
        // Before 245/2000: Good Friday (2 April), 28 September (a Tuesday) and 17 November (a Wednesday)
        // were working days; 1 May 1999 was a Saturday.
        {"law Czech 1999", RuleSet::Law, Country::Czechia, 1999,
         NumberOfDays(civil::dayNumber(1999, 1, 1), civil::dayNumber(1999, 12, 31), 0, 0) + 3},
        // 1 September and 17 November 2024 fall on Sundays: the same as the library.
        {"law Slovak 2024", RuleSet::Law, Country::Slovakia, 2024, 251},
        // 8 May (Friday), 1 and 15 September and 17 November (Tuesdays) are working days.
        {"law Slovak 2026", RuleSet::Law, Country::Slovakia, 2026,
         NumberOfDays(civil::dayNumber(2026, 1, 1), civil::dayNumber(2026, 12, 31), 0, 1) + 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(holidaylaw::workingDays(r.rules, r.country, civil::dayNumber(r.year, 1, 1),
                                          civil::dayNumber(r.year, 12, 31)),
                  r.expected);
    }
}

// The count by whole weeks against a walk over every day, asking the year's holiday list.
TEST(LawHolidays, WorkingDaysEqualTheWalkOverTheHolidayLists)
{
    for (const Country country : {Country::Slovakia, Country::Czechia}) {
        const int32_t low = civil::dayNumber(1985, 1, 1), high = civil::dayNumber(2040, 12, 31);
        std::set<int32_t> off;
        for (int32_t year = 1985; year <= 2040; ++year)
            for (const auto& h : holidaylaw::holidaysOfYear(RuleSet::Law, country, year))
                off.insert(h.day);
        std::vector<int32_t> total(std::size_t(high - low + 2), 0);
        for (int32_t t = low; t <= high; ++t)
            total[std::size_t(t - low + 1)] =
                total[std::size_t(t - low)] + (civil::weekday(t) <= 5 && !off.contains(t) ? 1 : 0);
        std::mt19937 random(1993);
        std::uniform_int_distribution<int32_t> anyDay(low, high);
        for (int i = 0; i < 20000; ++i) {
            int32_t a = anyDay(random), b = i % 2 ? anyDay(random) : a + int32_t(random() % 60);
            b = std::min(b, high);
            const int32_t walked = total[std::size_t(std::max(a, b) - low + 1)] - total[std::size_t(std::min(a, b) - low)];
            ASSERT_EQ(holidaylaw::workingDays(RuleSet::Law, country, a, b), walked) << a << ".." << b;
            ASSERT_EQ(holidaylaw::isDayOff(RuleSet::Law, country, a), civil::weekday(a) > 5 || off.contains(a));
        }
    }
}

// The count from running totals of whole years against the walk over every day of the calendar asking
// isDayOff, and against the count year by year, on spans anywhere from 1 to 9999 (the law's first table
// holds before 1993, its last up to 9999).
TEST(LawHolidays, WorkingDaysFromRunningTotalsEqualTheWalkOverEveryDay)
{
    const int32_t first = civil::dayNumber(1, 1, 1), last = civil::dayNumber(9999, 12, 31);
    for (const Country country : {Country::Slovakia, Country::Czechia}) {
        SCOPED_TRACE(country == Country::Slovakia ? "Slovakia" : "Czechia");
        std::vector<int32_t> total(std::size_t(last - first + 2), 0);
        for (int32_t t = first; t <= last; ++t)
            total[std::size_t(t - first + 1)] =
                total[std::size_t(t - first)] + (holidaylaw::isDayOff(RuleSet::Law, country, t) ? 0 : 1);
        const auto walked = [&](int32_t a, int32_t b) {
            return total[std::size_t(std::max(a, b) - first + 1)] - total[std::size_t(std::min(a, b) - first)];
        };
        const auto yearByYear = [country](int32_t a, int32_t b) {
            return dorvex::workingDays(a, b, [country](int32_t year) -> const dorvex::HolidayTable& {
                return holidaylaw::lawTableOfYear(country, year);
            });
        };
        std::mt19937 random(9999);
        std::uniform_int_distribution<int32_t> anyDay(first, last);
        const int32_t maxLength[] = {3, 400, 20000, last - first};
        for (int i = 0; i < 40000; ++i) {
            const int32_t a = anyDay(random);
            const int32_t b = std::clamp(a + std::uniform_int_distribution<int32_t>(-maxLength[i % 4], maxLength[i % 4])(random),
                                         first, last);
            ASSERT_EQ(holidaylaw::workingDays(RuleSet::Law, country, a, b), walked(a, b)) << a << ".." << b;
            ASSERT_EQ(yearByYear(a, b), walked(a, b)) << a << ".." << b;
        }
        EXPECT_EQ(holidaylaw::workingDays(RuleSet::Law, country, last, first), walked(first, last));
        EXPECT_EQ(holidaylaw::workingDays(RuleSet::Law, country, last, last), walked(last, last));
    }
}

TEST(LawHolidays, TheLibraryRuleSetIsTheLibrarys)
{
    for (int32_t year : {1999, 2024, 2100}) {
        const auto holidays = holidaylaw::holidaysOfYear(RuleSet::Library, Country::Czechia, year);
        ASSERT_FALSE(holidays.empty());
        for (const auto& h : holidays) {
            EXPECT_TRUE(IsCZHoliday(h.day) || IsEaster(h.day)) << h.day;
            EXPECT_FALSE(h.name.empty()) << h.day;
        }
        EXPECT_EQ(holidays.size(), 12u) << "ten days of the table and the two Easter days";
    }
}

TEST(LawHolidays, NamesInTheCountrysLanguage)
{
    const auto sk = holidaylaw::holidaysOfYear(RuleSet::Law, Country::Slovakia, 2025);
    ASSERT_FALSE(sk.empty());
    EXPECT_EQ(sk.front().name, "Deň vzniku Slovenskej republiky");
    const auto cz1999 = holidaylaw::holidaysOfYear(RuleSet::Law, Country::Czechia, 1999);
    EXPECT_EQ(cz1999.front().name, "Nový rok");
    const auto cz2016 = holidaylaw::holidaysOfYear(RuleSet::Law, Country::Czechia, 2016);
    EXPECT_EQ(cz2016.front().name, "Den obnovy samostatného českého státu");
    for (const auto& h : cz2016)
        EXPECT_FALSE(h.name.empty()) << h.day;
    for (const auto& h : holidaylaw::holidaysOfYear(RuleSet::Law, Country::Slovakia, 2018))
        EXPECT_FALSE(h.name.empty()) << h.day;
}

} // namespace
