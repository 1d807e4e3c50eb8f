// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zodiac/zodiac.h"
#include "zodiac/zodiacrules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

using namespace zodiac;

extern "C" uint8_t zodiacFromC(double date);

namespace
{

double dateValue(int32_t y, int32_t m, int32_t d)
{
    return civil::dayNumber(y, m, d);
}

// The calendar day after.
civil::Ymd nextDay(const civil::Ymd& ymd)
{
    return civil::fromDayNumber(civil::dayNumber(ymd) + 1);
}

} // namespace

TEST(WesternZodiac, EveryBoundaryOnBothSides)
{
    const struct {
        const char* sign;
        int32_t firstMonth, firstDay, lastMonth, lastDay;
        uint8_t number;
    } table[] = {
        {"Baran", 3, 21, 4, 20, 1},       {"Býk", 4, 21, 5, 21, 2},        {"Blíženci", 5, 22, 6, 21, 3},
        {"Rak", 6, 22, 7, 22, 4},         {"Lev", 7, 23, 8, 22, 5},        {"Panna", 8, 23, 9, 22, 6},
        {"Váhy", 9, 23, 10, 23, 7},       {"Škorpión", 10, 24, 11, 22, 8}, {"Strelec", 11, 23, 12, 21, 9},
        {"Kozorožec", 12, 22, 1, 20, 10}, {"Vodnár", 1, 21, 2, 19, 11},    {"Ryby", 2, 20, 3, 20, 12},
    };
    for (int32_t year : {1899, 1900, 2023, 2024, 2100}) {
        for (const auto& row : table) {
            const int32_t lastYear = row.lastMonth < row.firstMonth ? year + 1 : year;
            const double first = dateValue(year, row.firstMonth, row.firstDay);
            const double last = dateValue(lastYear, row.lastMonth, row.lastDay);
            EXPECT_EQ(GetZodiac(first), row.number) << row.sign << " first day " << year;
            EXPECT_NE(GetZodiac(first - 1), row.number) << row.sign << " day before " << year;
            EXPECT_EQ(GetZodiac(last), row.number) << row.sign << " last day " << year;
            EXPECT_NE(GetZodiac(last + 1), row.number) << row.sign << " day after " << year;
            EXPECT_EQ(GetZodiac(first + 0.999), row.number) << row.sign << " late evening";
        }
    }
}

TEST(WesternZodiac, TheExposedTableIsWhatTheLibraryAnswers)
{
    // Walk a leap year day by day: the sign changes exactly on the table's start days.
    civil::Ymd day{2024, 1, 1};
    int changes = 0;
    uint8_t previous = GetZodiac(civil::dayNumber(day) - 1);
    for (; day.year == 2024; day = nextDay(day)) {
        const uint8_t sign = GetZodiac(civil::dayNumber(day));
        ASSERT_EQ(sign, westernSignOf(day.month, day.day));
        if (sign != previous) {
            ++changes;
            bool isStart = false;
            for (const WesternSignStart& start : kWesternSignStarts)
                isStart |= start.month == day.month && start.day == day.day && start.sign == sign;
            EXPECT_TRUE(isStart) << day.month << "/" << day.day;
        }
        previous = sign;
    }
    EXPECT_EQ(changes, 12);
    EXPECT_EQ(GetZodiac(dateValue(2024, 2, 29)), Pisces);
}

TEST(ChineseZodiac, EveryTabulatedNewYearOnBothSides)
{
    for (int32_t year = kFirstTabulatedYear; year <= kLastTabulatedYear; ++year) {
        const civil::Ymd& newYear = kChineseNewYears[year - kFirstTabulatedYear];
        ASSERT_EQ(newYear.year, year);
        // Chinese New Year falls between 21 January and 20 February.
        const int32_t dayOfYear = civil::dayNumber(newYear) - civil::dayNumber(year, 1, 1) + 1;
        EXPECT_GE(dayOfYear, 21) << year;
        EXPECT_LE(dayOfYear, 51) << year;
        const double day = civil::dayNumber(newYear);
        const uint8_t sign = chineseSignOfYear(year);
        EXPECT_EQ(GetChineseZodiac(day), sign) << year;
        EXPECT_EQ(GetChineseZodiac(day + 0.5), sign) << year;
        EXPECT_EQ(GetChineseZodiac(day - 1), sign == 1 ? 12 : sign - 1) << year;
        EXPECT_EQ(GetChineseZodiac(day - 0.25), sign == 1 ? 12 : sign - 1) << year << " evening before";
        if (year > kFirstTabulatedYear) {
            // Lunar years are 353 to 355 days long, or 383 to 385 with a leap month.
            const int32_t length =
                civil::dayNumber(newYear) - civil::dayNumber(kChineseNewYears[year - 1 - 1900]);
            EXPECT_TRUE((length >= 353 && length <= 355) || (length >= 383 && length <= 385)) << year;
        }
    }
}

TEST(ChineseZodiac, KnownNewYears)
{
    const struct {
        int32_t y, m, d;
        uint8_t sign;
    } rows[] = {
        {1900, 1, 31, Rat},   {1912, 2, 18, Rat},   {1949, 1, 29, Ox},     {1985, 2, 20, Ox},
        {2000, 2, 5, Dragon}, {2020, 1, 25, Rat},   {2023, 1, 22, Rabbit}, {2024, 2, 10, Dragon},
        {2025, 1, 29, Snake}, {2026, 2, 17, Horse}, {2033, 1, 31, Ox},     {2034, 2, 19, Tiger},
        {2057, 2, 4, Ox},     {2058, 1, 24, Tiger}, {2100, 2, 9, Monkey},  {2101, 1, 29, Rooster},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(chineseNewYear(row.y), civil::dayNumber(row.y, row.m, row.d)) << row.y;
        EXPECT_EQ(GetChineseZodiac(dateValue(row.y, row.m, row.d)), row.sign) << row.y;
    }
    // The year of the Rat of 1900 began on 31 January; before it ran the year of the Pig.
    EXPECT_EQ(GetChineseZodiac(dateValue(1900, 1, 30)), Pig);
    EXPECT_EQ(GetChineseZodiac(0), Pig);
}

TEST(ChineseZodiac, TwelveYearCycle)
{
    for (int32_t year = -2000; year <= 4000; ++year) {
        ASSERT_EQ(chineseSignOfYear(year), chineseSignOfYear(year + 12)) << year;
        ASSERT_NE(chineseSignOfYear(year), chineseSignOfYear(year + 1)) << year;
    }
    // Mid-year dates twelve years apart share the sign, one year apart do not.
    for (int32_t year = 1850; year <= 2200; ++year) {
        const uint8_t sign = GetChineseZodiac(dateValue(year, 6, 1));
        EXPECT_EQ(sign, chineseSignOfYear(year)) << year;
        EXPECT_EQ(GetChineseZodiac(dateValue(year + 12, 6, 1)), sign) << year;
        EXPECT_EQ(GetChineseZodiac(dateValue(year + 1, 6, 1)), sign % 12 + 1) << year;
    }
    EXPECT_EQ(chineseSignOfYear(2024), Dragon);
    EXPECT_EQ(chineseSignOfYear(1899), Pig);
    EXPECT_EQ(chineseSignOfYear(4), Rat);
    EXPECT_EQ(chineseSignOfYear(-8), Rat);
}

TEST(ChineseZodiac, AstronomicalRuleAgreesWithTheTable)
{
    // The rule computes the same days as the Observatory except where a new moon falls within
    // minutes of midnight, China Standard Time.
    int agree = 0;
    std::ostringstream differing;
    for (int32_t year = kFirstTabulatedYear; year <= kLastTabulatedYear; ++year) {
        const int32_t computed = astronomicalChineseNewYear(year);
        const int32_t published = civil::dayNumber(kChineseNewYears[year - kFirstTabulatedYear]);
        if (computed == published)
            ++agree;
        else
            differing << year << " (" << computed - published << " days) ";
    }
    RecordProperty("agreeing_years", agree);
    EXPECT_EQ(agree, kLastTabulatedYear - kFirstTabulatedYear + 1) << "differing: " << differing.str();
}

TEST(ChineseZodiac, AstronomicalRuleMatchesTheNineteenthCenturyAlmanacs)
{
    // Chinese New Year 1800-1899 (month, day) as the published Chinese calendar tables give it.
    const struct {
        int32_t month, day;
    } newYears[100] = {
        {1, 25}, {2, 13}, {2, 3},  {1, 23}, {2, 11}, {1, 31}, {2, 18}, {2, 7},  {1, 28}, {2, 14},
        {2, 4},  {1, 25}, {2, 13}, {2, 1},  {1, 21}, {2, 9},  {1, 29}, {2, 16}, {2, 5},  {1, 26},
        {2, 14}, {2, 3},  {1, 23}, {2, 11}, {1, 31}, {2, 18}, {2, 7},  {1, 27}, {2, 15}, {2, 4},
        {1, 25}, {2, 13}, {2, 2},  {2, 20}, {2, 9},  {1, 29}, {2, 17}, {2, 5},  {1, 26}, {2, 14},
        {2, 3},  {1, 23}, {2, 10}, {1, 30}, {2, 18}, {2, 7},  {1, 27}, {2, 15}, {2, 5},  {1, 24},
        {2, 12}, {2, 1},  {2, 20}, {2, 8},  {1, 29}, {2, 17}, {2, 6},  {1, 26}, {2, 14}, {2, 3},
        {1, 23}, {2, 10}, {1, 30}, {2, 18}, {2, 8},  {1, 27}, {2, 15}, {2, 5},  {1, 25}, {2, 11},
        {1, 31}, {2, 19}, {2, 9},  {1, 29}, {2, 17}, {2, 6},  {1, 26}, {2, 13}, {2, 2},  {1, 22},
        {2, 10}, {1, 30}, {2, 18}, {2, 8},  {1, 28}, {2, 15}, {2, 4},  {1, 24}, {2, 12}, {1, 31},
        {1, 21}, {2, 9},  {1, 30}, {2, 17}, {2, 6},  {1, 26}, {2, 13}, {2, 2},  {1, 22}, {2, 10},
    };
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t year = 1800 + i;
        EXPECT_EQ(astronomicalChineseNewYear(year),
                  civil::dayNumber(year, newYears[i].month, newYears[i].day))
            << year;
        EXPECT_EQ(chineseNewYear(year), astronomicalChineseNewYear(year)) << year;
    }
    EXPECT_EQ(GetChineseZodiac(dateValue(1899, 2, 9)), Dog);
    EXPECT_EQ(GetChineseZodiac(dateValue(1899, 2, 10)), Pig);
}

TEST(ChineseZodiac, AstronomicalRuleOutsideTheTableIsALunarYearApart)
{
    int32_t previous = astronomicalChineseNewYear(kFirstComputedYear);
    for (int32_t year = kFirstComputedYear + 1; year <= kLastComputedYear; ++year) {
        const int32_t newYear = astronomicalChineseNewYear(year);
        const civil::Ymd ymd = civil::fromDayNumber(newYear);
        ASSERT_EQ(ymd.year, year);
        const int32_t dayOfYear = newYear - civil::dayNumber(year, 1, 1) + 1;
        ASSERT_GE(dayOfYear, 20) << year;
        ASSERT_LE(dayOfYear, 52) << year;
        const int32_t length = newYear - previous;
        ASSERT_TRUE((length >= 353 && length <= 356) || (length >= 382 && length <= 386))
            << year << " " << length;
        previous = newYear;
    }
}

TEST(ZodiacInput, EveryValueGivesASignFromOneToTwelve)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::quiet_NaN(),
                          inf,
                          -inf,
                          1e300,
                          -1e300,
                          1e9,
                          -1e9,
                          2147483647.0,
                          -2147483648.0,
                          4e9,
                          -4e9,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::denorm_min(),
                          -0.0,
                          -0.5,
                          -1.5,
                          0.999999,
                          -693594.0, // 1 January of the year 1
                          -1000000.0,
                          2000000.0};
    for (double value : odd) {
        const uint8_t western = GetZodiac(value);
        const uint8_t chinese = GetChineseZodiac(value);
        EXPECT_GE(western, 1) << value;
        EXPECT_LE(western, 12) << value;
        EXPECT_GE(chinese, 1) << value;
        EXPECT_LE(chinese, 12) << value;
    }
    // A value that names no day stands for day 0, 30 December 1899.
    EXPECT_EQ(GetZodiac(std::nan("")), Capricorn);
    EXPECT_EQ(GetChineseZodiac(inf), Pig);
}

TEST(ZodiacInput, ArbitraryBitPatternsGiveASign)
{
    // Every 64-bit pattern is some double; a fixed generator keeps the run repeatable.
    std::mt19937_64 generator(20240210);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(generator());
        const uint8_t western = GetZodiac(value);
        const uint8_t chinese = GetChineseZodiac(value);
        ASSERT_TRUE(western >= 1 && western <= 12) << value;
        ASSERT_TRUE(chinese >= 1 && chinese <= 12) << value;
    }
}

TEST(ZodiacInput, HeaderWorksFromC)
{
    EXPECT_EQ(zodiacFromC(dateValue(2024, 3, 21)), Aries);
}

TEST(ZodiacInput, TimeOfDayAndDaysBefore1899)
{
    // The time of day is cut toward zero, as the suite names days: -0.5 is still 30 December 1899.
    EXPECT_EQ(GetZodiac(-0.5), GetZodiac(0));
    EXPECT_EQ(GetZodiac(dateValue(1899, 3, 21) + 0.75), Aries);
    EXPECT_EQ(GetZodiac(dateValue(1899, 3, 20) - 0.75), Pisces); // -0.75 still names 20 March
    EXPECT_EQ(GetZodiac(dateValue(1066, 10, 14)), Libra);
    EXPECT_EQ(GetZodiac(dateValue(2424, 12, 24)), Capricorn);
}

TEST(ZodiacInput, FarDatesKeepTheirCalendarDayAndCycle)
{
    // 1200 Gregorian years later a date has the same calendar day and place in the 12-year cycle.
    const int32_t cycle = civil::dayNumber(3224, 7, 1) - civil::dayNumber(2024, 7, 1);
    ASSERT_EQ(cycle, 438291);
    for (double value : {1e7, -1e7, 1e12, -1e12, 5e15}) {
        const int32_t day = dayForSigns(value);
        EXPECT_GE(civil::fromDayNumber(day).year, kFirstComputedYear) << value;
        EXPECT_LE(civil::fromDayNumber(day).year, kLastComputedYear) << value;
        EXPECT_EQ(std::fmod(std::trunc(value) - day, double(cycle)), 0.0) << value;
    }
    // A date in the year 30 000 is a summer date in a Dragon year in the fold as well.
    const double far = dateValue(30000, 7, 1);
    EXPECT_EQ(GetZodiac(far), Cancer);
    EXPECT_EQ(GetChineseZodiac(far), chineseSignOfYear(30000));
}
