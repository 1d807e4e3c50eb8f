// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ZORVANIK_ZODIAC_H
#define ZORVANIK_ZODIAC_H
/* The zodiac library: the western and the Chinese zodiac sign of a date.
 *
 * A date is the suite's date value: days since 30 December 1899, the fraction being the time of day
 * (ignored). Every value, NaN and infinities included, gives a sign from 1 to 12:
 *   western: 1 Aries, 2 Taurus, 3 Gemini, 4 Cancer, 5 Leo, 6 Virgo, 7 Libra, 8 Scorpio,
 *            9 Sagittarius, 10 Capricorn, 11 Aquarius, 12 Pisces;
 *   Chinese: 1 Rat, 2 Ox, 3 Tiger, 4 Rabbit, 5 Dragon, 6 Snake, 7 Horse, 8 Goat, 9 Monkey,
 *            10 Rooster, 11 Dog, 12 Pig. */
#include <stdint.h>

#if defined(ZORVANIK_BUILDING_ZODIAC)
#define ZODIAC_API __attribute__((visibility("default")))
#else
#define ZODIAC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

ZODIAC_API uint8_t GetZodiac(double date);
ZODIAC_API uint8_t GetChineseZodiac(double date);

#ifdef __cplusplus
}
#endif

#endif
