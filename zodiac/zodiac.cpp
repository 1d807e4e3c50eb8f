// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zodiac/zodiac.h"

#include "zodiac/zodiacrules.h"

extern "C" {

uint8_t GetZodiac(double date)
{
    return zodiac::westernSign(date);
}

uint8_t GetChineseZodiac(double date)
{
    return zodiac::chineseSign(date);
}
}
