// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's fifteen exports: thin wrappers over the rules, in the shared date value.
#include "rules/dorvex.h"

#include "dorvex_documents.h"
#include "platform/civil.h"
#include "rules/resource_export/resourceexport.h"
#include "rules/rules.h"

#include <ctime>

namespace
{

using dorvex::calendarDay;

// Good Friday, 24 December or 31 December of the argument's year if that midnight is not earlier than
// the argument, else the day of the next year. A date outside years 1 to 9999 comes back unchanged.
template <typename DayOfYear> double nextDay(double date, DayOfYear dayOfYear)
{
    const auto day = calendarDay(date);
    if (!day)
        return date;
    const int32_t year = civil::fromDayNumber(*day).year;
    const double candidate = double(dayOfYear(year));
    return candidate >= date ? candidate : double(dayOfYear(year + 1));
}

} // namespace

double EasterSunday(int32_t year)
{
    return double(dorvex::easterSundayDay(year));
}

double NextEaster(double date)
{
    return nextDay(date, [](int32_t year) { return dorvex::easterSundayDay(year) - 2; });
}

double NextChristmas(double date)
{
    return nextDay(date, [](int32_t year) { return civil::wideDayNumber(year, 12, 24); });
}

double NextNewYear(double date)
{
    return nextDay(date, [](int32_t year) { return civil::wideDayNumber(year, 12, 31); });
}

uint16_t ActualYear(void)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return uint16_t(local.tm_year + 1900);
}

void DaysToYWD(int32_t days, int32_t* years, int32_t* weeks, int32_t* rest)
{
    *years = days / 365;
    *weeks = days % 365 / 7;
    *rest = days % 365 % 7;
}

void DaysToYD(int32_t days, int32_t* years, int32_t* rest)
{
    *years = days / 365;
    *rest = days % 365;
}

void DaysToWD(int32_t days, int32_t* weeks, int32_t* rest)
{
    *weeks = days / 7;
    *rest = days % 7;
}

uint8_t IsWeekDay(double date)
{
    const auto day = calendarDay(date);
    return day && dorvex::isWeekend(*day);
}

uint8_t IsSKHoliday(double date)
{
    const auto day = calendarDay(date);
    return day && dorvex::isSlovakHoliday(*day);
}

uint8_t IsCZHoliday(double date)
{
    const auto day = calendarDay(date);
    return day && dorvex::isCzechHoliday(*day);
}

uint8_t IsEaster(double date)
{
    const auto day = calendarDay(date);
    return day && dorvex::isEasterHoliday(*day);
}

int32_t NumberOfDays(double first, double second, uint8_t calendarDays, uint8_t slovak)
{
    const auto low = calendarDay(first);
    const auto high = calendarDay(second);
    if (!low || !high)
        return 0;
    return dorvex::numberOfDays(*low, *high, calendarDays != 0, slovak != 0);
}

double DatumSviatkov(void)
{
    return double(civil::dayNumber(2001, 11, 18));
}

void ExtractResourceFile(uint8_t kind)
{
    static constexpr const char* kNames[] = {"PAMATNESK", "PAMATNECZ", "STATNESK", "STATNECZ"};
    dorvex::registerDocuments();
    TResourceExport exporter;
    if (kind >= 1 && kind <= 4)
        exporter.ResourceName = kNames[kind - 1];
    exporter.ResourceCategory = "rtf";
    exporter.ExportFileName = "pamstat.rtf";
    // No exception may cross the C boundary: a file that cannot be written is simply not there, and the
    // caller's attempt to load it reports the error.
    try {
        exporter.ExportResource();
    } catch (...) {
    }
}
