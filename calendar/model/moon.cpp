// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/moon.h"

#include "platform/civil.h"

#include <cmath>
#include <numbers>

namespace
{

using Real = long double;

constexpr Real kDegree = std::numbers::pi_v<Real> / 180;
constexpr Real kDateOf2000 = civil::dayNumber(2000, 1, 1);
constexpr Real kJulianDayOf2000 = 2451544.5L; // Julian Day of 1 January 2000
constexpr Real kJ2000 = 2451545;
constexpr Real kJulianCentury = 36525;
constexpr Real kFirstGregorianDay = civil::dayNumber(1582, 10, 15);
// Julian Day of 15 October 1582 (2299160.5).
constexpr Real kGregorianStart = kFirstGregorianDay - kDateOf2000 + kJulianDayOf2000;
static_assert(kGregorianStart == 2299160.5L);

// Before 30 December 1899 a date value's fraction counts forward from midnight of its (negative) day,
// so -1.25 is 29 December 06:00. The arithmetic here runs on a plain linear day count instead, in which
// -0.75 is that instant; the two agree from day 0 on.
Real linearFromDate(double d)
{
    if (d >= 0)
        return d;
    const Real day = std::trunc(Real(d));
    return day + std::fabs(Real(d) - day);
}

double dateFromLinear(Real t)
{
    if (t >= 0)
        return double(t);
    const Real day = std::floor(t);
    const Real fraction = t - day;
    return double(day - fraction);
}

Real normalize(Real x)
{
    Real r = x - 360 * std::nearbyint(x / 360);
    while (r < 0)
        r += 360;
    return r >= 360 ? r - 360 : r;
}

Real sinDeg(Real x)
{
    return std::sin(normalize(x) * kDegree);
}
Real cosDeg(Real x)
{
    return std::cos(normalize(x) * kDegree);
}

// Julian Day of a linear day count; 0 on or before 14 October 1582 (at any time of that day).
Real julianDay(Real t)
{
    return t >= kFirstGregorianDay ? t - kDateOf2000 + kJulianDayOf2000 : 0;
}

// --- Principal phases -------------------------------------------------------------------------------

// One periodic term of a phase: the argument as multiples of M', M, F and Omega; the power of E that
// multiplies it (for new and full moon, for the quarters); the coefficient in days for new moon, full
// moon and the quarters (0 where the phase has no such term).
struct PhaseTerm {
    int mp, m, f, omega;
    int powerE, powerEQuarter;
    Real newMoon, fullMoon, quarter;
};

constexpr PhaseTerm kPhaseTerms[] = {
    {1, 0, 0, 0, 0, 0, -0.40720L, -0.40614L, -0.62801L},   // M'
    {0, 1, 0, 0, 1, 1, +0.17241L, +0.17302L, +0.17172L},   // M
    {2, 0, 0, 0, 0, 0, +0.01608L, +0.01614L, +0.00862L},   // 2M'
    {0, 0, 2, 0, 0, 0, +0.01039L, +0.01043L, +0.00804L},   // 2F
    {1, -1, 0, 0, 1, 1, +0.00739L, +0.00734L, +0.00454L},  // M' - M
    {1, 1, 0, 0, 1, 1, -0.00512L, -0.00515L, -0.01183L},   // M' + M
    {0, 2, 0, 0, 2, 2, +0.00208L, +0.00209L, +0.00204L},   // 2M
    {1, 0, -2, 0, 0, 0, -0.00111L, -0.00111L, -0.00180L},  // M' - 2F
    {1, 0, 2, 0, 0, 0, -0.00057L, -0.00057L, -0.00070L},   // M' + 2F
    {2, 1, 0, 0, 1, 1, +0.00056L, +0.00056L, +0.00027L},   // 2M' + M
    {3, 0, 0, 0, 0, 0, -0.00042L, -0.00042L, -0.00040L},   // 3M'
    {0, 1, 2, 0, 1, 1, +0.00042L, +0.00042L, +0.00032L},   // M + 2F
    {0, 1, -2, 0, 1, 1, +0.00038L, +0.00038L, +0.00032L},  // M - 2F
    {2, -1, 0, 0, 1, 1, -0.00024L, -0.00024L, -0.00034L},  // 2M' - M
    {0, 0, 0, 1, 0, 0, -0.00017L, -0.00017L, -0.00017L},   // Omega
    {1, 2, 0, 0, 0, 2, -0.00007L, -0.00007L, -0.00028L},   // M' + 2M
    {2, 0, -2, 0, 0, 0, +0.00004L, +0.00004L, +0.00002L},  // 2M' - 2F
    {0, 3, 0, 0, 0, 0, +0.00004L, +0.00004L, +0.00003L},   // 3M
    {1, 1, -2, 0, 0, 0, +0.00003L, +0.00003L, +0.00003L},  // M' + M - 2F
    {2, 0, 2, 0, 0, 0, +0.00003L, +0.00003L, +0.00004L},   // 2M' + 2F
    {1, 1, 2, 0, 0, 0, -0.00003L, -0.00003L, -0.00004L},   // M' + M + 2F
    {1, -1, 2, 0, 0, 0, +0.00003L, +0.00003L, +0.00002L},  // M' - M + 2F
    {1, -1, -2, 0, 0, 0, -0.00002L, -0.00002L, -0.00005L}, // M' - M - 2F
    {4, 0, 0, 0, 0, 0, +0.00002L, +0.00002L, 0},           // 4M'
    {3, 1, 0, 0, 0, 0, 0, 0, -0.00002L},                   // 3M' + M
    {1, -2, 0, 0, 0, 0, 0, 0, +0.00004L},                  // M' - 2M
};

// Planetary arguments A = a + b k + c T^2 (degrees) with their coefficient in days.
struct PlanetaryTerm {
    Real a, b, c, coefficient;
};

constexpr PlanetaryTerm kPlanetaryTerms[14] = {
    {299.77L, 0.107408L, -0.009173L, 0.000325L}, {251.88L, 0.016321L, 0, 0.000165L},
    {251.83L, 26.651886L, 0, 0.000164L},         {349.42L, 36.412478L, 0, 0.000126L},
    {84.66L, 18.206239L, 0, 0.000110L},          {141.74L, 53.303771L, 0, 0.000062L},
    {207.14L, 2.453732L, 0, 0.000060L},          {154.84L, 7.306860L, 0, 0.000056L},
    {34.52L, 27.261239L, 0, 0.000047L},          {207.19L, 0.121824L, 0, 0.000042L},
    {291.34L, 1.844379L, 0, 0.000040L},          {161.72L, 24.198154L, 0, 0.000037L},
    {239.56L, 25.513099L, 0, 0.000035L},         {331.55L, 3.592518L, 0, 0.000023L},
};

// Julian Ephemeris Day of phase p of the lunation nearest to the linear day count t.
Real phaseJulianDay(int p, Real t)
{
    const Real td = (t - kDateOf2000) / kJulianCentury;
    const Real k = std::nearbyint(td * 1236.85L) + Real(p) / 4;
    const Real T = k / 1236.85L;
    const Real T2 = T * T, T3 = T2 * T, T4 = T3 * T;

    Real jde = 2451550.09765L + 29.530588853L * k + 0.0001337L * T2 - 0.00000015L * T3 + 0.00000000073L * T4;

    const Real M = 2.5534L + 29.10535669L * k - 0.0000218L * T2 - 0.00000011L * T3;
    const Real Mp = 201.5643L + 385.81693528L * k + 0.1017438L * T2 + 0.00001239L * T3 - 0.000000058L * T4;
    const Real F = 160.7108L + 390.67050274L * k - 0.0016341L * T2 - 0.00000227L * T3 + 0.000000011L * T4;
    const Real omega = 124.7746L - 1.5637558L * k + 0.0020691L * T2 + 0.00000215L * T3;
    // E from the lunation's centuries, so that every date of one lunation gives the very same instant
    // (taken from the date's own centuries, it shifts by up to a tenth of a second with the date, and a
    // search from a phase instant could then step past that instant into the neighbouring lunation).
    const Real E = 1 - 0.002516L * T - 0.0000074L * T2;

    if (p >= 0 && p <= 3) {
        const bool quarter = p == 1 || p == 3;
        for (const PhaseTerm& term : kPhaseTerms) {
            const Real coefficient = p == 0 ? term.newMoon : p == 2 ? term.fullMoon : term.quarter;
            const int power = quarter ? term.powerEQuarter : term.powerE;
            const Real factor = power == 0 ? 1 : power == 1 ? E : E * E;
            const Real argument = term.mp * Mp + term.m * M + term.f * F + term.omega * omega;
            jde += coefficient * factor * sinDeg(argument);
        }
        if (quarter) {
            const Real W = 0.00306L - 0.00038L * E * cosDeg(M) + 0.00026L * cosDeg(Mp) -
                           0.00002L * cosDeg(Mp - M) + 0.00002L * cosDeg(Mp + M) + 0.00002L * cosDeg(2 * F);
            jde += p == 1 ? W : -W;
        }
    }

    for (const PlanetaryTerm& term : kPlanetaryTerms)
        jde += term.coefficient * sinDeg(term.a + term.b * k + term.c * T2);
    return jde;
}

// Linear day count of phase p nearest to t; NaN when the phase falls before 15 October 1582.
Real phaseTime(int p, Real t)
{
    const Real jde = phaseJulianDay(p, t);
    if (!(jde >= kGregorianStart))
        return NAN;
    return kDateOf2000 + (jde - kJulianDayOf2000);
}

// The searches step by 28 days; a few steps always suffice for a meaningful date. The bound keeps
// inputs without meaning (before 1582, not finite, beyond the double's whole numbers) from looping.
constexpr int kMaxSearchSteps = 64;

// --- Phase angle -------------------------------------------------------------------------------------

struct LongitudeDistanceTerm {
    int d, m, mp, f;
    int sumL, sumR;
};

struct LatitudeTerm {
    int d, m, mp, f;
    int sumB;
};

// Table 47.A: multipliers of D, M, M', F; coefficient of the sine for the longitude (1e-6 degree)
// and of the cosine for the distance (1e-3 km).
constexpr LongitudeDistanceTerm kTable47A[60] = {
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
};

// Table 47.B: multipliers of D, M, M', F; coefficient of the sine for the latitude (1e-6 degree).
constexpr LatitudeTerm kTable47B[60] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// E for a term whose multiplier of M is 0, +-1 or +-2.
Real eccentricityFactor(int m, Real E)
{
    return m == 0 ? 1 : (m == 1 || m == -1) ? E : E * E;
}

struct Position {
    Real longitude, latitude, distance;
};

Real centuries(Real jd)
{
    return (jd - kJ2000) / kJulianCentury;
}

Position sunPosition(Real T)
{
    const Real T2 = T * T;
    const Real M = 357.5291L + 35999.0503L * T - 0.0001559L * T2 - 0.00000048L * T2 * T;
    const Real C = (1.9146L - 0.004817L * T - 0.000014L * T2) * sinDeg(M) +
                   (0.019993L - 0.000101L * T) * sinDeg(2 * M) + 0.00029L * sinDeg(3 * M);
    const Real longitude = normalize(280.46645L + 36000.76983L * T + 0.0003032L * T2 + C);
    const Real e = 0.016708617L - 0.000042037L * T - 0.0000001236L * T2;
    const Real R = 1.000001018L * (1 - e * e) / (1 + e * cosDeg(M + C)) * 149597869;
    return {longitude, 0, R};
}

Position moonPosition(Real T)
{
    const Real T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const Real Lp = 218.3164591L + 481267.88134236L * T - 0.0013268L * T2 + T3 / 538841 - T4 / 65194000;
    const Real D = 297.8502042L + 445267.1115168L * T - 0.00163L * T2 + T3 / 545868 - T4 / 113065000;
    const Real M = 357.5291092L + 35999.0502909L * T - 0.0001536L * T2 + T3 / 24490000;
    const Real Mp = 134.9634114L + 477198.8676313L * T + 0.008997L * T2 + T3 / 69699 - T4 / 14712000;
    const Real F = 93.2720993L + 483202.0175273L * T - 0.0034029L * T2 - T3 / 3526000 + T4 / 863310000;
    const Real A1 = 119.75L + 131.849L * T;
    const Real A2 = 53.09L + 479264.29L * T;
    const Real A3 = 313.45L + 481266.484L * T;
    const Real E = 1 - 0.002516L * T - 0.0000074L * T2;

    Real sumL = 0, sumR = 0, sumB = 0;
    for (const LongitudeDistanceTerm& term : kTable47A) {
        const Real argument = term.d * D + term.m * M + term.mp * Mp + term.f * F;
        const Real factor = eccentricityFactor(term.m, E);
        sumL += term.sumL * factor * sinDeg(argument);
        sumR += term.sumR * factor * cosDeg(argument);
    }
    for (const LatitudeTerm& term : kTable47B) {
        const Real argument = term.d * D + term.m * M + term.mp * Mp + term.f * F;
        sumB += term.sumB * eccentricityFactor(term.m, E) * sinDeg(argument);
    }
    sumL += 3958 * sinDeg(A1) + 1962 * sinDeg(Lp - F) + 318 * sinDeg(A2);
    sumB += -2235 * sinDeg(Lp) + 382 * sinDeg(A3) + 175 * sinDeg(A1 - F) + 175 * sinDeg(A1 + F) +
            127 * sinDeg(Lp - Mp) - 115 * sinDeg(Lp + Mp);

    // The longitude stays unreduced: only its differences and sines are used.
    return {Lp + sumL / 1000000, sumB / 1000000, 385000.56L + sumR / 1000};
}

moon::EclipticPosition toDouble(const Position& p)
{
    return {double(p.longitude), double(p.latitude), double(p.distance)};
}

} // namespace

double DateToJulianDay(double d)
{
    return double(julianDay(linearFromDate(d)));
}

double JulianDayToDate(double jd)
{
    if (!(Real(jd) >= kGregorianStart))
        return 0;
    return dateFromLinear(kDateOf2000 + (Real(jd) - kJulianDayOf2000));
}

double NormalizeAngle(double x)
{
    return double(normalize(x));
}
double SinDeg(double x)
{
    return double(sinDeg(x));
}
double CosDeg(double x)
{
    return double(cosDeg(x));
}

double MoonPhaseTime(int p, double d)
{
    const Real t = phaseTime(p, linearFromDate(d));
    return std::isnan(t) ? 0 : dateFromLinear(t);
}

double PreviousMoonPhase(int p, double d)
{
    const Real target = linearFromDate(d);
    double t = double(target + 28);
    double r = t;
    for (int step = 0; step < kMaxSearchSteps && r > target; ++step) {
        const Real found = phaseTime(p, t);
        if (std::isnan(found))
            return 0;
        r = double(found);
        t -= 28;
    }
    return dateFromLinear(r);
}

double NextMoonPhase(int p, double d)
{
    const Real target = linearFromDate(d);
    double t = double(target - 28);
    double r = t;
    for (int step = 0; step < kMaxSearchSteps && r < target; ++step) {
        const Real found = phaseTime(p, t);
        if (std::isnan(found))
            return 0;
        r = double(found);
        t += 28;
    }
    return dateFromLinear(r);
}

double MoonPhaseAngle(double d)
{
    const Real T = centuries(julianDay(linearFromDate(d)));
    const Position sun = sunPosition(T);
    const Position moon = moonPosition(T);

    const Real elongation =
        std::acos(cosDeg(moon.latitude) * cosDeg(moon.longitude - sun.longitude)) / kDegree;
    Real i =
        std::atan(sun.distance * sinDeg(elongation) / (moon.distance - sun.distance * cosDeg(elongation))) /
        kDegree;
    if (i < 0)
        i += 180;
    return normalize(moon.longitude - sun.longitude) > 180 ? double(-i) : double(i);
}

namespace moon
{

EclipticPosition MoonPosition(double d)
{
    return toDouble(moonPosition(centuries(julianDay(linearFromDate(d)))));
}
EclipticPosition SunPosition(double d)
{
    return toDouble(sunPosition(centuries(julianDay(linearFromDate(d)))));
}

} // namespace moon
