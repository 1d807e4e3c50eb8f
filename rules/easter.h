// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Easter Sunday in the Gregorian calendar (proleptic before 1583), by the anonymous Gregorian algorithm
// (Meeus/Jones/Butcher). Every quantity uses floored division, so any 32-bit year gives a date
// (the cycle of the computus is 5 700 000 years); the suite uses years 1 to 9999.
#include <cstdint>

namespace dorvex
{

struct MonthDay {
    int32_t month; // 3 or 4
    int32_t day;
    constexpr bool operator==(const MonthDay&) const = default;
};

constexpr int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr int64_t floorMod(int64_t a, int64_t b)
{
    return a - floorDiv(a, b) * b;
}

constexpr MonthDay easterSunday(int32_t year)
{
    const int64_t y = year;
    const int64_t a = floorMod(y, 19);
    const int64_t b = floorDiv(y, 100);
    const int64_t c = floorMod(y, 100);
    const int64_t d = floorDiv(b, 4);
    const int64_t e = floorMod(b, 4);
    const int64_t f = floorDiv(b + 8, 25);
    const int64_t g = floorDiv(b - f + 1, 3);
    const int64_t h = floorMod(19 * a + b - d - g + 15, 30);
    const int64_t i = floorDiv(c, 4);
    const int64_t k = floorMod(c, 4);
    const int64_t l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
    const int64_t m = floorDiv(a + 11 * h + 22 * l, 451);
    const int64_t n = h + l - 7 * m + 114;
    return MonthDay{int32_t(n / 31), int32_t(n % 31 + 1)};
}

static_assert(easterSunday(1981) == MonthDay{4, 19});
static_assert(easterSunday(1954) == MonthDay{4, 18});
static_assert(easterSunday(2024) == MonthDay{3, 31});
static_assert(easterSunday(2100) == MonthDay{3, 28});

} // namespace dorvex
