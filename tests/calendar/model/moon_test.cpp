// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/moon.h"
#include "platform/civil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

constexpr double kMinute = 1.0 / 1440;

double dateOf(int y, int m, int d, int hour = 0, int minute = 0)
{
    const double day = civil::dayNumber(y, m, d);
    const double fraction = (hour * 60 + minute) * kMinute;
    return day < 0 ? day - fraction : day + fraction; // before 30 Dec 1899 the fraction counts forward too
}

// Linear day count of a date value, to measure spans across dates before 1900.
double linear(double value)
{
    const double day = std::trunc(value);
    return day + std::fabs(value - day);
}

double laterBy(double value, double days)
{
    const double t = linear(value) + days;
    const double day = std::floor(t);
    return day < 0 ? day - (t - day) : t;
}

struct PhaseCase {
    const char* name;
    int phase;
    double date;
    double expected;
    double tolerance;
};

class MoonPhaseTimeTest : public ::testing::TestWithParam<PhaseCase>
{
};

TEST_P(MoonPhaseTimeTest, GivesThePhaseOfTheNearestLunation)
{
    const PhaseCase& c = GetParam();
    EXPECT_NEAR(MoonPhaseTime(c.phase, c.date), c.expected, c.tolerance);
}

// The first two are Meeus's worked examples (k = -283 and k = 544.75). The published instants of
// January 2024 are in UT; the computation takes dynamical time as UT, about a minute apart.
INSTANTIATE_TEST_SUITE_P(
    Anchors, MoonPhaseTimeTest,
    ::testing::Values(
        PhaseCase{"NewMoonFebruary1977", 0, dateOf(1977, 2, 15), 28174.15118, 0.00001},
        PhaseCase{"LastQuarterJanuary2044", 3, dateOf(2044, 1, 5), 52617.99199, 0.00001},
        PhaseCase{"NewMoon11January2024", 0, dateOf(2024, 1, 15), dateOf(2024, 1, 11, 11, 57), 3 * kMinute},
        PhaseCase{"FirstQuarter18January2024", 1, dateOf(2024, 1, 15), dateOf(2024, 1, 18, 3, 52),
                  3 * kMinute},
        PhaseCase{"FullMoon25January2024", 2, dateOf(2024, 1, 15), dateOf(2024, 1, 25, 17, 54), 3 * kMinute},
        PhaseCase{"LastQuarter2February2024", 3, dateOf(2024, 1, 15), dateOf(2024, 2, 2, 23, 18),
                  3 * kMinute}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoonPhaseTime, PhaseNumberOutsideZeroToThreeHasNoPeriodicCorrection)
{
    // Phase 4 is the mean new moon of the next lunation: within the periodic terms (under 0.6 days)
    // of the corrected one, never equal to it.
    const double d = dateOf(2024, 1, 15);
    const double next = MoonPhaseTime(0, d + 29.53);
    const double shifted = MoonPhaseTime(4, d);
    EXPECT_NE(shifted, next);
    EXPECT_NEAR(shifted, next, 0.8);
}

struct JulianCase {
    const char* name;
    double date;
    double julianDay;
};

class JulianDayTest : public ::testing::TestWithParam<JulianCase>
{
};

TEST_P(JulianDayTest, ConvertsBothWays)
{
    const JulianCase& c = GetParam();
    EXPECT_DOUBLE_EQ(DateToJulianDay(c.date), c.julianDay);
    if (c.julianDay != 0)
        EXPECT_NEAR(JulianDayToDate(c.julianDay), c.date, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, JulianDayTest,
    ::testing::Values(JulianCase{"FirstJanuary2000", 36526, 2451544.5}, JulianCase{"DayZero", 0, 2415018.5},
                      JulianCase{"Noon1992April12", dateOf(1992, 4, 12, 12), 2448725.0},
                      JulianCase{"FirstGregorianDay", dateOf(1582, 10, 15), 2299160.5},
                      JulianCase{"FirstGregorianDayNoon", dateOf(1582, 10, 15, 12), 2299161.0},
                      // Before 1900 the time of day still counts forward from midnight.
                      JulianCase{"Morning29December1899", -1.25, 2415017.75},
                      JulianCase{"Morning1January1850", dateOf(1850, 1, 1, 6), 2396758.75},
                      JulianCase{"LastJulianCalendarDay", dateOf(1582, 10, 14), 0},
                      JulianCase{"LastJulianCalendarDayEvening", dateOf(1582, 10, 14, 18), 0},
                      JulianCase{"LongBefore", dateOf(1000, 1, 1), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JulianDayToDate, IsZeroBeforeTheGregorianCalendar)
{
    EXPECT_EQ(JulianDayToDate(2299160.4), 0);
    EXPECT_EQ(JulianDayToDate(0), 0);
    EXPECT_EQ(JulianDayToDate(NAN), 0);
}

TEST(NormalizeAngle, ReducesToZeroUpTo360)
{
    const struct {
        double x, expected;
    } cases[] = {{0, 0},      {360, 0},   {-90, 270},     {725, 5},         {540, 180},
                 {-540, 180}, {900, 180}, {359.5, 359.5}, {-720.25, 359.75}};
    for (const auto& c : cases)
        EXPECT_NEAR(NormalizeAngle(c.x), c.expected, 1e-9) << c.x;
    const double tiny = NormalizeAngle(-1e-20);
    EXPECT_GE(tiny, 0);
    EXPECT_LT(tiny, 360);
    EXPECT_NEAR(SinDeg(-330), 0.5, 1e-15);
    EXPECT_NEAR(CosDeg(420), 0.5, 1e-15);
}

// Meeus's example 47.a, 1992 April 12 at 0h: the whole series of tables 47.A and 47.B.
TEST(MoonPosition, MatchesTheWorkedExample)
{
    const moon::EclipticPosition p = moon::MoonPosition(dateOf(1992, 4, 12));
    EXPECT_NEAR(NormalizeAngle(p.longitude), 133.162655, 0.00002);
    EXPECT_NEAR(p.latitude, -3.229126, 0.000005);
    EXPECT_NEAR(p.distance, 368409.7, 0.1);
}

// Example 48.a has 69.0756 degrees with the Sun of the full theory; the low-accuracy Sun is within
// a hundredth of a degree.
TEST(MoonPhaseAngle, MatchesTheWorkedExample)
{
    EXPECT_NEAR(MoonPhaseAngle(dateOf(1992, 4, 12)), 69.0756, 0.01);
}

// Elongation of the Moon from the Sun in longitude, reduced to (-180, 180] around `centre`.
double elongationFrom(double date, double centre)
{
    const double e = moon::MoonPosition(date).longitude - moon::SunPosition(date).longitude - centre;
    return NormalizeAngle(e + 180) - 180;
}

// The phase instants (mean lunation with corrections) and the positions (tables 47.A/47.B and the
// Sun) are independent series: the Moon stands at 0, 90, 180 and 270 degrees from the Sun at the phase
// instants within a few minutes, over two centuries. A wrong row in either series shows here.
TEST(MoonPhaseTime, AgreesWithThePositionsOverTwoCenturies)
{
    double worst = 0;
    for (double d = dateOf(1900, 1, 1); d < dateOf(2100, 1, 1); d += 29.530588853 * 7 + 3) {
        for (int p = 0; p < 4; ++p) {
            const double t = MoonPhaseTime(p, d);
            double lo = t - 0.25, hi = t + 0.25;
            ASSERT_LT(elongationFrom(lo, p * 90.0), 0) << p << " " << d;
            ASSERT_GT(elongationFrom(hi, p * 90.0), 0) << p << " " << d;
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                (elongationFrom(mid, p * 90.0) < 0 ? lo : hi) = mid;
            }
            worst = std::fmax(worst, std::fabs(lo - t));
        }
    }
    EXPECT_LT(worst, 3 * kMinute);
}

struct AngleCase {
    const char* name;
    int phase;
    double nearAngle; // value at the instant
    double tolerance; // of the value at the instant
    int signBefore;   // sign an hour earlier
    int signAfter;    // sign an hour later
};

class MoonPhaseAngleTest : public ::testing::TestWithParam<AngleCase>
{
};

// Full and new moon are off 0 and 180 by the Moon's latitude (at most about 5.3 degrees).
TEST_P(MoonPhaseAngleTest, FollowsThePhases)
{
    const AngleCase& c = GetParam();
    for (double d = dateOf(1950, 1, 1); d < dateOf(2050, 1, 1); d += 29.530588853 * 5 + 7) {
        const double t = MoonPhaseTime(c.phase, d);
        const double angle = MoonPhaseAngle(t);
        EXPECT_NEAR(std::fabs(angle), c.nearAngle, c.tolerance) << t;
        EXPECT_EQ(std::signbit(MoonPhaseAngle(t - 1.0 / 24)), c.signBefore < 0) << t;
        EXPECT_EQ(std::signbit(MoonPhaseAngle(t + 1.0 / 24)), c.signAfter < 0) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, MoonPhaseAngleTest,
                         ::testing::Values(AngleCase{"NewMoonNear180WaxingAfter", 0, 180, 5.5, -1, +1},
                                           AngleCase{"FirstQuarterNearPlus90", 1, 90, 0.5, +1, +1},
                                           AngleCase{"FullMoonNear0WaningAfter", 2, 0, 5.5, +1, -1},
                                           AngleCase{"LastQuarterNearMinus90", 3, 90, 0.5, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoonPhaseAngle, WaxesBetweenNewAndFullMoonAndWanesAfter)
{
    const double newMoon = dateOf(2024, 1, 11, 11, 57);
    const double fullMoon = dateOf(2024, 1, 25, 17, 54);
    for (double t = newMoon + 0.1; t < fullMoon - 0.1; t += 0.5)
        EXPECT_GT(MoonPhaseAngle(t), 0) << t;
    const double nextNewMoon = dateOf(2024, 2, 9, 22, 59);
    for (double t = fullMoon + 0.1; t < nextNewMoon - 0.1; t += 0.5)
        EXPECT_LT(MoonPhaseAngle(t), 0) << t;
}

TEST(MoonPhaseSearch, PhaseInstantItselfIsBothPreviousAndNext)
{
    for (int p = 0; p < 4; ++p) {
        const double instant = MoonPhaseTime(p, dateOf(2024, 6, 1));
        EXPECT_EQ(PreviousMoonPhase(p, instant), instant) << p;
        EXPECT_EQ(NextMoonPhase(p, instant), instant) << p;
    }
}

// Around every date the previous and the next instant of a phase are neighbours: at most one
// lunation apart, the date between them.
TEST(MoonPhaseSearch, BracketsTheDateByNeighbouringInstants)
{
    for (double d = dateOf(1850, 1, 1); d < dateOf(2100, 1, 1); d += 23.37) {
        for (int p = 0; p < 4; ++p) {
            const double previous = PreviousMoonPhase(p, d);
            const double next = NextMoonPhase(p, d);
            ASSERT_LE(linear(previous), linear(d)) << p << " " << d;
            ASSERT_GE(linear(next), linear(d)) << p << " " << d;
            const double span = linear(next) - linear(previous);
            ASSERT_GT(span, 29.1) << p << " " << d;
            ASSERT_LT(span, 30.0) << p << " " << d;
        }
    }
}

// Before 1900 a later time of the same day is a smaller date value; the search still finds the full
// moon of that evening from its morning.
TEST(MoonPhaseSearch, FindsTheSameDayPhaseBefore1900)
{
    const double fullMoon = MoonPhaseTime(2, dateOf(1850, 3, 1));
    ASSERT_LT(fullMoon, 0);
    const double day = std::trunc(fullMoon);
    const double earlierThatDay = day - (std::fabs(fullMoon - day) / 2);
    ASSERT_GT(earlierThatDay, fullMoon); // the encoding: earlier that day is the larger value
    EXPECT_EQ(NextMoonPhase(2, earlierThatDay), fullMoon);
    EXPECT_LT(linear(PreviousMoonPhase(2, earlierThatDay)), linear(fullMoon) - 29);
    EXPECT_GT(MoonPhaseAngle(laterBy(fullMoon, -1.0 / 24)), 0);
    EXPECT_LT(MoonPhaseAngle(laterBy(fullMoon, 1.0 / 24)), 0);
}

// Dates without meaning end the searches instead of stepping back forever.
TEST(MoonPhaseSearch, EndsForDatesWithoutMeaning)
{
    const double longBefore = dateOf(1500, 6, 1);
    EXPECT_EQ(MoonPhaseTime(0, longBefore), 0);
    EXPECT_EQ(PreviousMoonPhase(0, longBefore), 0);
    EXPECT_EQ(NextMoonPhase(0, longBefore), 0);
    // Beyond the double's whole numbers the steps of 28 days vanish; the searches return all the same.
    EXPECT_LE(PreviousMoonPhase(2, -1e300), 0);
    EXPECT_LE(NextMoonPhase(2, -1e300), 0);
    (void)PreviousMoonPhase(2, 1e300);
    (void)NextMoonPhase(2, 1e300);
    EXPECT_TRUE(std::isnan(PreviousMoonPhase(1, NAN)));
    EXPECT_TRUE(std::isnan(NextMoonPhase(1, NAN)));
}

} // namespace
