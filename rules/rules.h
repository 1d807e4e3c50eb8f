// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar rules behind the library's exports, on whole day numbers (days since 30 December 1899).
#include <cstdint>
#include <optional>

namespace dorvex
{

// Day numbers of 1 January 1 and 31 December 9999, the range in which the rules take dates.
inline constexpr int32_t kFirstDay = -693593;
inline constexpr int32_t kLastDay = 2958465;

// The calendar day of a date value (time of day cut toward zero), or nothing for a value outside
// years 1 to 9999 (or not a number).
std::optional<int32_t> calendarDay(double date);

// Day number of Easter Sunday of any 32-bit year (far years lie outside 32-bit day numbers).
int64_t easterSundayDay(int32_t year);

bool isWeekend(int32_t day);
bool isSlovakHoliday(int32_t day);
bool isCzechHoliday(int32_t day);
bool isEasterHoliday(int32_t day); // Good Friday or Easter Monday

// Calendar days or working days from the earlier to the later day, both included.
int32_t numberOfDays(int32_t first, int32_t second, bool calendarDays, bool slovak);

} // namespace dorvex
