// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holidays as the law of each year had them, for Slovakia and the Czech Republic from 1993, beside the
// library's fixed tables of November 2001 (which libdorvex.so keeps as they are). A "holiday" here is
// a day off (deň pracovného pokoja / den pracovního klidu): a state holiday that the law keeps as a
// working day (the Slovak 1 September from 2024, 28 October from 2021) does not count. Day numbers are
// the suite's (days since 30 December 1899); names are UTF-8.
#include "rules/workingdays.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace holidaylaw
{

enum class Country : uint8_t { Slovakia, Czechia };

// Which holidays count: the library's tables (as NumberOfDays and IsSKHoliday have them) or the law in
// force in each year.
enum class RuleSet : uint8_t { Library, Law };

// The first year of the law history; earlier years take the table of that year.
inline constexpr int32_t kFirstLawYear = 1993;

// The law's table of the whole year `year` (every change took effect for whole years: a change that
// came into force during a year counts from the first of its days that fell after that date).
const dorvex::HolidayTable& lawTableOfYear(Country country, int32_t year);

struct NamedHoliday {
    int32_t day;
    std::string_view name; // in the country's language
    constexpr bool operator==(const NamedHoliday&) const = default;
};

// The holidays of a year in order of their days, the Easter days included, weekend days too.
std::vector<NamedHoliday> holidaysOfYear(RuleSet rules, Country country, int32_t year);

// A day that is not worked by the rule set: a weekend day, a holiday or an Easter holiday.
bool isDayOff(RuleSet rules, Country country, int32_t day);

// Working days from the earlier to the later of two days of years 1 to 9999, both included, by whole
// weeks and each year's table (the same count as the library's for RuleSet::Library).
int32_t workingDays(RuleSet rules, Country country, int32_t first, int32_t second);

} // namespace holidaylaw
