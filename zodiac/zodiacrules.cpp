// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zodiac/zodiacrules.h"

#include <cmath>
#include <numbers>

namespace zodiac
{
namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;
// Julian day of the suite's day 0 at midnight (30 December 1899 00:00 UT).
constexpr double kJulianDayOfDayZero = 2415018.5;
// The Chinese calendar counts days on the meridian of China Standard Time (UTC+8) from 1929 and on
// that of Beijing (116 degrees 25 minutes east, UTC+7:45:40) before.
constexpr double kChinaStandardTime = 8.0 / 24.0;
constexpr double kBeijingMeanTime = 1397.0 / 4320.0;
constexpr double kStandardTimeSince = 2425612.5 - 8.0 / 24.0; // 1 January 1929 00:00 UTC+8, as UT

double chinaZoneOffset(double universal)
{
    return universal < kStandardTimeSince ? kBeijingMeanTime : kChinaStandardTime;
}
constexpr double kSynodicMonth = 29.530588861;
constexpr int32_t kCycleDays = 438291; // 1200 Gregorian years

double sinDeg(double degrees)
{
    return std::sin(std::fmod(degrees, 360.0) * kDegree);
}
double cosDeg(double degrees)
{
    return std::cos(std::fmod(degrees, 360.0) * kDegree);
}

// Delta T = TT - UT in seconds for a decimal year (Espenak and Meeus, NASA eclipse canon).
double deltaTSeconds(double y)
{
    auto longTerm = [](double year) {
        const double u = (year - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    };
    if (y < -500.0)
        return longTerm(y);
    if (y < 500.0) {
        const double u = y / 100.0;
        return 10583.6 - 1014.41 * u + 33.78311 * u * u - 5.952053 * u * u * u - 0.1798452 * std::pow(u, 4) +
               0.022174192 * std::pow(u, 5) + 0.0090316521 * std::pow(u, 6);
    }
    if (y < 1600.0) {
        const double u = (y - 1000.0) / 100.0;
        return 1574.2 - 556.01 * u + 71.23472 * u * u + 0.319781 * u * u * u - 0.8503463 * std::pow(u, 4) -
               0.005050998 * std::pow(u, 5) + 0.0083572073 * std::pow(u, 6);
    }
    if (y < 1700.0) {
        const double t = y - 1600.0;
        return 120.0 - 0.9808 * t - 0.01532 * t * t + t * t * t / 7129.0;
    }
    if (y < 1800.0) {
        const double t = y - 1700.0;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - std::pow(t, 4) / 1174000.0;
    }
    if (y < 1860.0) {
        const double t = y - 1800.0;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * t * t * t -
               0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) +
               0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174.0;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    if (y < 2150.0)
        return longTerm(y) - 0.5628 * (2150.0 - y);
    return longTerm(y);
}

// Julian day (TT) to the suite's day number of the civil day on the Chinese meridian.
int32_t chinaDay(double julianEphemerisDay)
{
    const double approxYear = 2000.0 + (julianEphemerisDay - 2451545.0) / 365.25;
    const double universal = julianEphemerisDay - deltaTSeconds(approxYear) / 86400.0;
    return int32_t(std::floor(universal + chinaZoneOffset(universal) - kJulianDayOfDayZero));
}

// Julian ephemeris day of the new moon of lunation k (k = 0: 6 January 2000), Meeus chapter 49.
double newMoon(int32_t k)
{
    const double kk = k;
    const double t = kk / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = 2451550.09766 + kSynodicMonth * kk + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = 2.5534 + 29.10535670 * kk - 0.0000014 * t2 - 0.00000011 * t3;
    const double mp = 201.5643 + 385.81693528 * kk + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double f = 160.7108 + 390.67050284 * kk - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double omega = 124.7746 - 1.56375588 * kk + 0.0020672 * t2 + 0.00000215 * t3;
    jde += -0.40720 * sinDeg(mp) + 0.17241 * e * sinDeg(m) + 0.01608 * sinDeg(2 * mp) +
           0.01039 * sinDeg(2 * f) + 0.00739 * e * sinDeg(mp - m) - 0.00514 * e * sinDeg(mp + m) +
           0.00208 * e * e * sinDeg(2 * m) - 0.00111 * sinDeg(mp - 2 * f) - 0.00057 * sinDeg(mp + 2 * f) +
           0.00056 * e * sinDeg(2 * mp + m) - 0.00042 * sinDeg(3 * mp) + 0.00042 * e * sinDeg(m + 2 * f) +
           0.00038 * e * sinDeg(m - 2 * f) - 0.00024 * e * sinDeg(2 * mp - m) - 0.00017 * sinDeg(omega) -
           0.00007 * sinDeg(mp + 2 * m) + 0.00004 * sinDeg(2 * mp - 2 * f) + 0.00004 * sinDeg(3 * m) +
           0.00003 * sinDeg(mp + m - 2 * f) + 0.00003 * sinDeg(2 * mp + 2 * f) -
           0.00003 * sinDeg(mp + m + 2 * f) + 0.00003 * sinDeg(mp - m + 2 * f) -
           0.00002 * sinDeg(mp - m - 2 * f) - 0.00002 * sinDeg(3 * mp + m) + 0.00002 * sinDeg(4 * mp);
    struct Planetary {
        double coefficient, base, rate;
    };
    static constexpr Planetary kPlanetary[14] = {
        {0.000325, 299.77, 0.107408},  {0.000165, 251.88, 0.016321}, {0.000164, 251.83, 26.651886},
        {0.000126, 349.42, 36.412478}, {0.000110, 84.66, 18.206239}, {0.000062, 141.74, 53.303771},
        {0.000060, 207.14, 2.453732},  {0.000056, 154.84, 7.306860}, {0.000047, 34.52, 27.261239},
        {0.000042, 207.19, 0.121824},  {0.000040, 291.34, 1.844379}, {0.000037, 161.72, 24.198154},
        {0.000035, 239.56, 25.513099}, {0.000023, 331.55, 3.592518},
    };
    for (int i = 0; i < 14; ++i) {
        double argument = kPlanetary[i].base + kPlanetary[i].rate * kk;
        if (i == 0)
            argument -= 0.009173 * t2;
        jde += kPlanetary[i].coefficient * sinDeg(argument);
    }
    return jde;
}

// Julian ephemeris day of the December solstice of a year, Meeus chapter 27.
double decemberSolstice(int32_t year)
{
    double jde0;
    if (year < 1000) {
        const double y = year / 1000.0;
        jde0 = 1721414.39987 + 365242.88257 * y - 0.00769 * y * y - 0.00933 * y * y * y -
               0.00006 * std::pow(y, 4);
    } else {
        const double y = (year - 2000) / 1000.0;
        jde0 = 2451900.05952 + 365242.74049 * y - 0.06223 * y * y - 0.00823 * y * y * y +
               0.00032 * std::pow(y, 4);
    }
    const double t = (jde0 - 2451545.0) / 36525.0;
    const double w = 35999.373 * t - 2.47;
    const double dl = 1.0 + 0.0334 * cosDeg(w) + 0.0007 * cosDeg(2 * w);
    struct Term {
        double a, b, c;
    };
    static constexpr Term kTerms[24] = {
        {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
        {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
        {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
        {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
        {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
        {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
    };
    double s = 0;
    for (const Term& term : kTerms)
        s += term.a * cosDeg(term.b + term.c * t);
    return jde0 + 0.00001 * s / dl;
}

// Apparent longitude of the sun in degrees [0, 360) at a Julian ephemeris day, Meeus chapter 25.
double solarLongitude(double jde)
{
    const double t = (jde - 2451545.0) / 36525.0;
    const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double m = 357.52911 + 35999.05029 * t - 0.0001537 * t * t;
    const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * sinDeg(m) +
                     (0.019993 - 0.000101 * t) * sinDeg(2 * m) + 0.000289 * sinDeg(3 * m);
    const double omega = 125.04 - 1934.136 * t;
    const double lambda = std::fmod(l0 + c - 0.00569 - 0.00478 * sinDeg(omega), 360.0);
    return lambda < 0 ? lambda + 360.0 : lambda;
}

// Julian ephemeris day of the start (midnight on the Chinese meridian) of a suite day number.
double startOfChinaDay(int32_t day)
{
    const double midnight = day + kJulianDayOfDayZero;
    const double universal = midnight - chinaZoneOffset(midnight - kChinaStandardTime);
    const double approxYear = 2000.0 + (universal - 2451545.0) / 365.25;
    return universal + deltaTSeconds(approxYear) / 86400.0;
}

// The lunation whose month (from its new moon's day to the day before the next) holds the day.
int32_t lunationHolding(int32_t day)
{
    const double jde = startOfChinaDay(day);
    int32_t k = int32_t(std::floor((jde - 2451550.09766) / kSynodicMonth));
    while (chinaDay(newMoon(k)) > day)
        --k;
    while (chinaDay(newMoon(k + 1)) <= day)
        ++k;
    return k;
}

// True when no principal solar term (a sun longitude that is a multiple of 30 degrees) begins
// within the month of lunation k, days counted in China Standard Time.
bool lacksPrincipalTerm(int32_t k)
{
    const double first = solarLongitude(startOfChinaDay(chinaDay(newMoon(k))));
    const double next = solarLongitude(startOfChinaDay(chinaDay(newMoon(k + 1))));
    return std::floor(first / 30.0) == std::floor(next / 30.0);
}

} // namespace

WesternSign westernSignOf(int32_t month, int32_t day)
{
    WesternSign sign = Capricorn; // from 1 January until the first start of the year
    for (const WesternSignStart& start : kWesternSignStarts) {
        if (month > start.month || (month == start.month && day >= start.day))
            sign = start.sign;
    }
    return sign;
}

ChineseSign chineseSignOfYear(int32_t chineseYear)
{
    const int32_t r = (chineseYear - 1900) % 12;
    return ChineseSign((r < 0 ? r + 12 : r) + 1);
}

int32_t astronomicalChineseNewYear(int32_t year)
{
    const int32_t month11 = lunationHolding(chinaDay(decemberSolstice(year - 1)));
    const int32_t nextMonth11 = lunationHolding(chinaDay(decemberSolstice(year)));
    const bool leapYear = nextMonth11 - month11 == 13;
    const bool leapBeforeNewYear =
        leapYear && (lacksPrincipalTerm(month11 + 1) || lacksPrincipalTerm(month11 + 2));
    return chinaDay(newMoon(month11 + (leapBeforeNewYear ? 3 : 2)));
}

int32_t chineseNewYear(int32_t year)
{
    if (year >= kFirstTabulatedYear && year <= kLastTabulatedYear)
        return civil::dayNumber(kChineseNewYears[year - kFirstTabulatedYear]);
    return astronomicalChineseNewYear(year);
}

int32_t dayForSigns(double date)
{
    if (!std::isfinite(date))
        return 0;
    constexpr int32_t kFirstDay = civil::dayNumber(kFirstComputedYear, 1, 1);
    constexpr int32_t kEndDay = civil::dayNumber(kLastComputedYear + 1, 1, 1);
    constexpr int32_t kFoldStart = civil::dayNumber(kLastComputedYear + 1 - 1200, 1, 1);
    static_assert(kEndDay - kFoldStart == kCycleDays);
    const double whole = std::trunc(date);
    if (whole >= kFirstDay && whole < kEndDay)
        return int32_t(whole);
    double offset = std::fmod(whole - kFoldStart, double(kCycleDays));
    if (offset < 0)
        offset += kCycleDays;
    return kFoldStart + int32_t(offset);
}

WesternSign westernSign(double date)
{
    const civil::Ymd ymd = civil::fromDayNumber(dayForSigns(date));
    return westernSignOf(ymd.month, ymd.day);
}

ChineseSign chineseSign(double date)
{
    const int32_t day = dayForSigns(date);
    const int32_t year = civil::fromDayNumber(day).year;
    return chineseSignOfYear(day < chineseNewYear(year) ? year - 1 : year);
}

} // namespace zodiac
