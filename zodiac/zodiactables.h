// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data behind the zodiac library, for C++ callers that describe the signs (the sign documents,
// the tests): the western sign boundaries and the Chinese New Year dates.
#include "platform/civil.h"

#include <array>
#include <cstdint>

namespace zodiac
{

// Western sign numbers as the library answers them.
enum WesternSign : uint8_t {
    Aries = 1,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

// Chinese sign numbers as the library answers them.
enum ChineseSign : uint8_t {
    Rat = 1,
    Ox,
    Tiger,
    Rabbit,
    Dragon,
    Snake,
    Horse,
    Goat,
    Monkey,
    Rooster,
    Dog,
    Pig
};

// The first day of each western sign, in calendar order from 1 January, by the fixed tropical
// boundaries that Slovak and Czech almanacs print; a sign lasts until the day before the next start
// (Capricorn runs from 22 December over the turn of the year to 20 January). Every year uses the
// same days, leap years included.
struct WesternSignStart {
    WesternSign sign;
    int32_t month;
    int32_t day;
};
inline constexpr std::array<WesternSignStart, 12> kWesternSignStarts = {{
    {Aquarius, 1, 21},
    {Pisces, 2, 20},
    {Aries, 3, 21},
    {Taurus, 4, 21},
    {Gemini, 5, 22},
    {Cancer, 6, 22},
    {Leo, 7, 23},
    {Virgo, 8, 23},
    {Libra, 9, 23},
    {Scorpio, 10, 24},
    {Sagittarius, 11, 23},
    {Capricorn, 12, 22},
}};

// Chinese New Year (first day of the first lunar month, China Standard Time) of the years 1900 to
// 2101, as the Hong Kong Observatory's Gregorian-lunar calendar tables give them.
inline constexpr int32_t kFirstTabulatedYear = 1900;
inline constexpr std::array<civil::Ymd, 202> kChineseNewYears = {{
    {1900, 1, 31}, {1901, 2, 19}, {1902, 2, 8},  {1903, 1, 29}, {1904, 2, 16}, {1905, 2, 4},  {1906, 1, 25},
    {1907, 2, 13}, {1908, 2, 2},  {1909, 1, 22}, {1910, 2, 10}, {1911, 1, 30}, {1912, 2, 18}, {1913, 2, 6},
    {1914, 1, 26}, {1915, 2, 14}, {1916, 2, 3},  {1917, 1, 23}, {1918, 2, 11}, {1919, 2, 1},  {1920, 2, 20},
    {1921, 2, 8},  {1922, 1, 28}, {1923, 2, 16}, {1924, 2, 5},  {1925, 1, 24}, {1926, 2, 13}, {1927, 2, 2},
    {1928, 1, 23}, {1929, 2, 10}, {1930, 1, 30}, {1931, 2, 17}, {1932, 2, 6},  {1933, 1, 26}, {1934, 2, 14},
    {1935, 2, 4},  {1936, 1, 24}, {1937, 2, 11}, {1938, 1, 31}, {1939, 2, 19}, {1940, 2, 8},  {1941, 1, 27},
    {1942, 2, 15}, {1943, 2, 5},  {1944, 1, 25}, {1945, 2, 13}, {1946, 2, 2},  {1947, 1, 22}, {1948, 2, 10},
    {1949, 1, 29}, {1950, 2, 17}, {1951, 2, 6},  {1952, 1, 27}, {1953, 2, 14}, {1954, 2, 3},  {1955, 1, 24},
    {1956, 2, 12}, {1957, 1, 31}, {1958, 2, 18}, {1959, 2, 8},  {1960, 1, 28}, {1961, 2, 15}, {1962, 2, 5},
    {1963, 1, 25}, {1964, 2, 13}, {1965, 2, 2},  {1966, 1, 21}, {1967, 2, 9},  {1968, 1, 30}, {1969, 2, 17},
    {1970, 2, 6},  {1971, 1, 27}, {1972, 2, 15}, {1973, 2, 3},  {1974, 1, 23}, {1975, 2, 11}, {1976, 1, 31},
    {1977, 2, 18}, {1978, 2, 7},  {1979, 1, 28}, {1980, 2, 16}, {1981, 2, 5},  {1982, 1, 25}, {1983, 2, 13},
    {1984, 2, 2},  {1985, 2, 20}, {1986, 2, 9},  {1987, 1, 29}, {1988, 2, 17}, {1989, 2, 6},  {1990, 1, 27},
    {1991, 2, 15}, {1992, 2, 4},  {1993, 1, 23}, {1994, 2, 10}, {1995, 1, 31}, {1996, 2, 19}, {1997, 2, 7},
    {1998, 1, 28}, {1999, 2, 16}, {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22},
    {2005, 2, 9},  {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},
    {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16},
    {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29},
    {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11},
    {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},  {2036, 1, 28}, {2037, 2, 15}, {2038, 2, 4},  {2039, 1, 24},
    {2040, 2, 12}, {2041, 2, 1},  {2042, 1, 22}, {2043, 2, 10}, {2044, 1, 30}, {2045, 2, 17}, {2046, 2, 6},
    {2047, 1, 26}, {2048, 2, 14}, {2049, 2, 2},  {2050, 1, 23}, {2051, 2, 11}, {2052, 2, 1},  {2053, 2, 19},
    {2054, 2, 8},  {2055, 1, 28}, {2056, 2, 15}, {2057, 2, 4},  {2058, 1, 24}, {2059, 2, 12}, {2060, 2, 2},
    {2061, 1, 21}, {2062, 2, 9},  {2063, 1, 29}, {2064, 2, 17}, {2065, 2, 5},  {2066, 1, 26}, {2067, 2, 14},
    {2068, 2, 3},  {2069, 1, 23}, {2070, 2, 11}, {2071, 1, 31}, {2072, 2, 19}, {2073, 2, 7},  {2074, 1, 27},
    {2075, 2, 15}, {2076, 2, 5},  {2077, 1, 24}, {2078, 2, 12}, {2079, 2, 2},  {2080, 1, 22}, {2081, 2, 9},
    {2082, 1, 29}, {2083, 2, 17}, {2084, 2, 6},  {2085, 1, 26}, {2086, 2, 14}, {2087, 2, 3},  {2088, 1, 24},
    {2089, 2, 10}, {2090, 1, 30}, {2091, 2, 18}, {2092, 2, 7},  {2093, 1, 27}, {2094, 2, 15}, {2095, 2, 5},
    {2096, 1, 25}, {2097, 2, 12}, {2098, 2, 1},  {2099, 1, 21}, {2100, 2, 9},  {2101, 1, 29},
}};
inline constexpr int32_t kLastTabulatedYear = kFirstTabulatedYear + int32_t(kChineseNewYears.size()) - 1;

static_assert(kLastTabulatedYear == 2101);

} // namespace zodiac
