// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/lawholidays.h"

#include "platform/civil.h"
#include "rules/dorvex.h"
#include "rules/easter.h"

#include <algorithm>
#include <iterator>

namespace holidaylaw
{
namespace
{

using dorvex::DayMonth;
using dorvex::HolidayTable;

// One stretch of years under the same days off.
struct Period {
    int32_t firstYear;
    int32_t lastYear;
    HolidayTable table;
};

// ---- Slovakia -------------------------------------------------------------------------------------
// 1993: the federal act 93/1951 Zb. as amended by 167/1990 Zb. (days off 1 January, Easter Monday,
// 1 May, 8 May, 5 July, 28 October, 24 to 26 December) and the act of the Slovak National Council
// 489/1992 Zb. (29 August, in force from 27 October 1992); both repealed by 241/1993 Z. z. at the end
// of 1993. Good Friday was no day off.
constexpr DayMonth kSk1993[] = {{1, 1},  {1, 5},   {8, 5},   {5, 7},  {29, 8},
                                {28, 10}, {24, 12}, {25, 12}, {26, 12}};
// 1994: act 241/1993 Z. z. (of 20 October 1993, in force from 1 January 1994): state holidays 1 January,
// 5 July, 29 August, 1 September; further days off 6 January, Good Friday, Easter Monday, 1 May,
// 15 September, 1 November, 24 to 26 December. 28 October is no longer a day off.
constexpr DayMonth kSk1994[] = {{1, 1},  {6, 1},  {1, 5},   {5, 7},   {29, 8},  {1, 9},
                                {15, 9}, {1, 11}, {24, 12}, {25, 12}, {26, 12}};
// 1997: act 201/1996 Z. z. (in force from 11 July 1996) adds 8 May, Deň víťazstva nad fašizmom; its
// first 8 May after that date is the one of 1997.
constexpr DayMonth kSk1997[] = {{1, 1},  {6, 1},  {1, 5},  {8, 5},   {5, 7},   {29, 8},
                                {1, 9},  {15, 9}, {1, 11}, {24, 12}, {25, 12}, {26, 12}};
// 2001: act 396/2000 Z. z. (in force from 28 November 2000) makes 17 November, Deň boja za slobodu
// a demokraciu, a state holiday; first day off 17 November 2001.
constexpr DayMonth kSk2001[] = {{1, 1}, {6, 1},  {1, 5},   {8, 5},   {5, 7},   {29, 8},  {1, 9},
                                {15, 9}, {1, 11}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
// 2018 only: act 281/2018 Z. z. (in force from 11 October 2018) makes 30 October 2018, the centenary
// of the Declaration of the Slovak Nation, a state holiday.
constexpr DayMonth kSk2018[] = {{1, 1},  {6, 1},   {1, 5},   {8, 5},   {5, 7},   {29, 8},  {1, 9},
                                {15, 9}, {30, 10}, {1, 11}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
// 2024: act 530/2023 Z. z. (in force from 1 January 2024): 1 September stays a state holiday but is no
// day off. (28 October, a state holiday since act 326/2020 Z. z., never was one.)
constexpr DayMonth kSk2024[] = {{1, 1}, {6, 1},   {1, 5},   {8, 5},   {5, 7},   {29, 8},
                                {15, 9}, {1, 11}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};
// 2025: act 261/2025 Z. z. (the consolidation act, in force from 1 November 2025): 17 November is no
// longer a day off, from 17 November 2025 on.
constexpr DayMonth kSk2025[] = {{1, 1}, {6, 1},  {1, 5},   {8, 5},   {5, 7},  {29, 8},
                                {15, 9}, {1, 11}, {24, 12}, {25, 12}, {26, 12}};
// 2026 only: act 261/2025 Z. z. also takes 8 May and 15 September off the days off for the year 2026.
constexpr DayMonth kSk2026[] = {{1, 1}, {6, 1}, {1, 5}, {5, 7}, {29, 8}, {1, 11}, {24, 12}, {25, 12}, {26, 12}};

constexpr Period kSlovakia[] = {
    {1993, 1993, HolidayTable(kSk1993, false, true)}, {1994, 1996, HolidayTable(kSk1994, true, true)},
    {1997, 2000, HolidayTable(kSk1997, true, true)},  {2001, 2017, HolidayTable(kSk2001, true, true)},
    {2018, 2018, HolidayTable(kSk2018, true, true)},  {2019, 2023, HolidayTable(kSk2001, true, true)},
    {2024, 2024, HolidayTable(kSk2024, true, true)},  {2025, 2025, HolidayTable(kSk2025, true, true)},
    {2026, 2026, HolidayTable(kSk2026, true, true)},  {2027, 9999, HolidayTable(kSk2025, true, true)},
};

// ---- Czech Republic -------------------------------------------------------------------------------
// 1993: the act 93/1951 Sb. as amended by 167/1990 Sb. (days off 1 January, Easter Monday, 1 May,
// 8 May, 5 July, 28 October, 24 to 26 December; 17 November only a "významný den", a working day) and
// the act of the Czech National Council 204/1990 Sb. (6 July, in force from 18 May 1990).
constexpr DayMonth kCz1993[] = {{1, 1},  {1, 5},   {8, 5},   {5, 7},  {6, 7},
                                {28, 10}, {24, 12}, {25, 12}, {26, 12}};
// 2000: act 245/2000 Sb. (in force from 9 August 2000) adds 28 September, Den české státnosti, and
// 17 November, Den boje za svobodu a demokracii; both first fell after that date in 2000.
constexpr DayMonth kCz2000[] = {{1, 1},   {1, 5},   {8, 5},   {5, 7},   {6, 7},  {28, 9},
                                {28, 10}, {17, 11}, {24, 12}, {25, 12}, {26, 12}};

constexpr Period kCzechia[] = {
    {1993, 1999, HolidayTable(kCz1993, false, true)},
    {2000, 2015, HolidayTable(kCz2000, false, true)},
    // 2016: act 359/2015 Sb. (in force from December 2015) adds Good Friday to the other holidays of
    // 245/2000 Sb.; first Good Friday off 25 March 2016.
    {2016, 9999, HolidayTable(kCz2000, true, true)},
};

static_assert(std::size(kSlovakia) > 0 && kSlovakia[0].firstYear == kFirstLawYear);
static_assert(std::size(kCzechia) > 0 && kCzechia[0].firstYear == kFirstLawYear);

// The periods follow each other without a gap from 1993 to 9999.
template <std::size_t N> constexpr bool contiguous(const Period (&periods)[N])
{
    for (std::size_t i = 1; i < N; ++i)
        if (periods[i].firstYear != periods[i - 1].lastYear + 1)
            return false;
    return periods[N - 1].lastYear == 9999;
}
static_assert(contiguous(kSlovakia) && contiguous(kCzechia));

// Names of the days, in the country's language.
struct DayName {
    int32_t day;
    int32_t month;
    std::string_view name;
};
constexpr DayName kSlovakNames[] = {
    {1, 1, "Deň vzniku Slovenskej republiky"},
    {6, 1, "Zjavenie Pána (Traja králi)"},
    {1, 5, "Sviatok práce"},
    {8, 5, "Deň víťazstva nad fašizmom"},
    {5, 7, "Sviatok svätého Cyrila a svätého Metoda"},
    {29, 8, "Výročie Slovenského národného povstania"},
    {1, 9, "Deň Ústavy Slovenskej republiky"},
    {15, 9, "Sedembolestná Panna Mária"},
    {28, 10, "Deň vzniku samostatného česko-slovenského štátu"},
    {30, 10, "Výročie Deklarácie slovenského národa"},
    {1, 11, "Sviatok Všetkých svätých"},
    {17, 11, "Deň boja za slobodu a demokraciu"},
    {24, 12, "Štedrý deň"},
    {25, 12, "Prvý sviatok vianočný"},
    {26, 12, "Druhý sviatok vianočný"},
};
constexpr DayName kCzechNames[] = {
    {1, 1, "Den obnovy samostatného českého státu"},
    {1, 5, "Svátek práce"},
    {8, 5, "Den osvobození"},
    {5, 7, "Den slovanských věrozvěstů Cyrila a Metoděje"},
    {6, 7, "Den upálení mistra Jana Husa"},
    {28, 9, "Den české státnosti"},
    {28, 10, "Den vzniku samostatného československého státu"},
    {17, 11, "Den boje za svobodu a demokracii"},
    {24, 12, "Štědrý den"},
    {25, 12, "První svátek vánoční"},
    {26, 12, "Druhý svátek vánoční"},
};

std::string_view nameOf(Country country, RuleSet rules, int32_t day)
{
    const civil::Ymd date = civil::fromDayNumber(day);
    // 1 January was "Nový rok" in Czech law until 245/2000 Sb. named it.
    if (country == Country::Czechia && rules == RuleSet::Law && date.year < 2000 && date.day == 1 && date.month == 1)
        return "Nový rok";
    const DayName* first = country == Country::Slovakia ? std::begin(kSlovakNames) : std::begin(kCzechNames);
    const DayName* last = country == Country::Slovakia ? std::end(kSlovakNames) : std::end(kCzechNames);
    const auto found =
        std::find_if(first, last, [&](const DayName& n) { return n.day == date.day && n.month == date.month; });
    return found == last ? std::string_view{} : found->name;
}

std::string_view goodFridayName(Country country)
{
    return country == Country::Slovakia ? "Veľký piatok" : "Velký pátek";
}
std::string_view easterMondayName(Country country)
{
    return country == Country::Slovakia ? "Veľkonočný pondelok" : "Velikonoční pondělí";
}

bool libraryHoliday(Country country, int32_t day)
{
    const double t = double(day);
    return (country == Country::Slovakia ? IsSKHoliday(t) : IsCZHoliday(t)) || IsEaster(t);
}

// The law's table of a year of one country, as the running totals take it.
struct LawTableOfYear {
    Country country;
    const HolidayTable& operator()(int32_t year) const { return lawTableOfYear(country, year); }
};

// Made on the first count by the law (thread-safe).
const dorvex::WorkingDayTotals<LawTableOfYear>& lawTotals(Country country)
{
    static const dorvex::WorkingDayTotals<LawTableOfYear> slovakia(LawTableOfYear{Country::Slovakia});
    static const dorvex::WorkingDayTotals<LawTableOfYear> czechia(LawTableOfYear{Country::Czechia});
    return country == Country::Slovakia ? slovakia : czechia;
}

} // namespace

const dorvex::HolidayTable& lawTableOfYear(Country country, int32_t year)
{
    const Period* first = country == Country::Slovakia ? std::begin(kSlovakia) : std::begin(kCzechia);
    const Period* last = country == Country::Slovakia ? std::end(kSlovakia) : std::end(kCzechia);
    if (year <= first->firstYear)
        return first->table;
    const Period* found = std::find_if(first, last, [&](const Period& p) { return year <= p.lastYear; });
    return (found == last ? last - 1 : found)->table;
}

std::vector<NamedHoliday> holidaysOfYear(RuleSet rules, Country country, int32_t year)
{
    std::vector<NamedHoliday> holidays;
    const int32_t newYear = civil::dayNumber(year, 1, 1);
    const dorvex::MonthDay sunday = dorvex::easterSunday(year);
    const int32_t easter = civil::dayNumber(year, sunday.month, sunday.day);
    const auto add = [&](int32_t day) {
        const std::string_view name = day == easter - 2   ? goodFridayName(country)
                                      : day == easter + 1 ? easterMondayName(country)
                                                          : nameOf(country, rules, day);
        holidays.push_back(NamedHoliday{day, name});
    };
    if (rules == RuleSet::Library) {
        for (int32_t day = newYear, last = civil::dayNumber(year, 12, 31); day <= last; ++day)
            if (libraryHoliday(country, day))
                add(day);
        return holidays;
    }
    const HolidayTable& table = lawTableOfYear(country, year);
    const bool leap = civil::isLeapYear(year);
    for (std::size_t i = 0; i < table.size(); ++i)
        add(newYear + table.dayOfYear(leap, i));
    if (table.goodFriday())
        add(easter - 2);
    if (table.easterMonday())
        add(easter + 1);
    std::ranges::sort(holidays, {}, &NamedHoliday::day);
    return holidays;
}

bool isDayOff(RuleSet rules, Country country, int32_t day)
{
    if (civil::weekday(day) >= 6)
        return true;
    if (rules == RuleSet::Library)
        return libraryHoliday(country, day);
    const int32_t year = civil::fromDayNumber(day).year;
    return lawTableOfYear(country, year).workdayHolidaysIn(year, day, day) > 0;
}

int32_t workingDays(RuleSet rules, Country country, int32_t first, int32_t second)
{
    if (rules == RuleSet::Library)
        return NumberOfDays(first, second, 0, country == Country::Slovakia);
    return lawTotals(country).between(first, second);
}

} // namespace holidaylaw
