// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DORVEX_H
#define DORVEX_H
/* The calendar rules library libdorvex.so: Easter, the Slovak and Czech holidays, working days, the
 * splitting of day counts, and the four holiday documents. Every date is the shared date value: days
 * since 30 December 1899, the fraction being the time of day. A Boolean is one byte, 0 or 1. */
#include <stdint.h>

#if defined(DORVEX_BUILDING)
#define DORVEX_API __attribute__((visibility("default")))
#else
#define DORVEX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

DORVEX_API double EasterSunday(int32_t year);
DORVEX_API double NextEaster(double date);
DORVEX_API double NextChristmas(double date);
DORVEX_API double NextNewYear(double date);
DORVEX_API uint16_t ActualYear(void);
DORVEX_API void DaysToYWD(int32_t days, int32_t* years, int32_t* weeks, int32_t* rest);
DORVEX_API void DaysToYD(int32_t days, int32_t* years, int32_t* rest);
DORVEX_API void DaysToWD(int32_t days, int32_t* weeks, int32_t* rest);
DORVEX_API uint8_t IsWeekDay(double date);
DORVEX_API uint8_t IsSKHoliday(double date);
DORVEX_API uint8_t IsCZHoliday(double date);
DORVEX_API uint8_t IsEaster(double date);
DORVEX_API int32_t NumberOfDays(double first, double second, uint8_t calendarDays, uint8_t slovak);
DORVEX_API double DatumSviatkov(void);
DORVEX_API void ExtractResourceFile(uint8_t kind);

#ifdef __cplusplus
}
#endif

#endif
