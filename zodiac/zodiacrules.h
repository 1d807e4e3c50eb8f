// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the zodiac library, free of any toolkit.
#include "zodiac/zodiactables.h"

#include <cstdint>

namespace zodiac
{

// Western sign of a calendar day (month 1..12, day 1..31), by kWesternSignStarts.
WesternSign westernSignOf(int32_t month, int32_t day);

// Chinese sign of the Chinese year that begins in the given Gregorian year (1900 = Rat).
ChineseSign chineseSignOfYear(int32_t chineseYear);

// Day number (days since 30 December 1899) of the Chinese New Year in a Gregorian year: the
// Observatory's date for 1900-2101, otherwise astronomicalChineseNewYear.
int32_t chineseNewYear(int32_t year);

// The Chinese New Year of a Gregorian year computed from the sky, by the rules of the Chinese
// calendar since 1645. Days run from midnight to midnight on the meridian of China Standard Time
// (UTC+8) from 1929 and of Beijing (UTC+7:45:40) before, as the Chinese almanacs counted them.
// Month 11 is the lunar month that holds the December solstice; the year begins with the second new
// moon after the start of month 11, or with the third when the year from that month 11 to the next
// has 13 months and month 11 or 12 lacks a principal solar term (is the leap month).
// New moons by Meeus's mean lunation with its periodic and planetary corrections, the solstice by
// Meeus's series, the sun's longitude by his low-accuracy theory (0.01 degree), Delta T by the
// Espenak-Meeus polynomials. Times are good to a few minutes near the present, so a day may differ
// from the Observatory's where a new moon or a principal term falls within minutes of midnight;
// before about 1600 the uncertainty of Delta T (hours by -1000) makes the days a reconstruction.
// Meant for the years -1000 to 3099.
int32_t astronomicalChineseNewYear(int32_t year);

// Years for which the library computes from the sky; a date outside is moved by whole cycles of
// 1200 Gregorian years (438291 days, which keep both the calendar day and the year's place in the
// 12-year cycle) into the years 1900 to 3099 before its sign is taken.
inline constexpr int32_t kFirstComputedYear = -1000;
inline constexpr int32_t kLastComputedYear = 3099;

// The calendar day a date value names, moved into the computed years as above; the time of day is
// cut off toward zero as everywhere in the suite. A value that is no number (NaN, infinity) names
// day 0, 30 December 1899.
int32_t dayForSigns(double date);

WesternSign westernSign(double date);
ChineseSign chineseSign(double date);

} // namespace zodiac
