// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* The library's header is plain C: this file only has to compile as C and link. */
#include "zodiac/zodiac.h"

uint8_t zodiacFromC(double date) { return (uint8_t)(GetZodiac(date) + GetChineseZodiac(date) * 0); }
