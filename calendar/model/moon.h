// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Moon for the moon pictures and the moon-phase window: the instants of the four principal phases
// and the signed phase angle of a date, after J. Meeus, "Astronomical Algorithms" (mean lunation with
// periodic corrections; low-accuracy Sun and the Moon's series of tables 47.A and 47.B).
//
// Dates are the suite's shared date value (days since 30 December 1899; before that day the fraction
// still counts forward from midnight, -1.25 being 29 December 1899 06:00). Every time is taken as
// universal time: no correction between dynamical and universal time, no time zone. Angles are in
// degrees. Intermediate values are carried in extended precision; results are 64-bit. No state.

namespace moon
{

// Principal phases, as the phase number of MoonPhaseTime and its searches.
enum Phase : int { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// Position of a body on the ecliptic of date: longitude and latitude in degrees, distance in km.
struct EclipticPosition {
    double longitude;
    double latitude;
    double distance;
};

} // namespace moon

// Julian Day of a date later than 14 October 1582; 0 for every earlier date.
double DateToJulianDay(double d);
// Date of a Julian Day from 15 October 1582 (2299160.5) on; 0 for every earlier Julian Day.
double JulianDayToDate(double jd);

// x reduced to [0, 360).
double NormalizeAngle(double x);
double SinDeg(double x);
double CosDeg(double x);

// Phase p (0 new moon, 1 first quarter, 2 full moon, 3 last quarter) of the lunation nearest to d.
// A phase number outside 0..3 shifts the lunation by p/4 and gets no periodic correction.
double MoonPhaseTime(int p, double d);
// Latest instant of phase p at or before d.
double PreviousMoonPhase(int p, double d);
// Earliest instant of phase p at or after d.
double NextMoonPhase(int p, double d);

// Phase angle in degrees: 0 at full moon, 180 at new moon; positive while the Moon waxes, negative
// while it wanes (-180..180).
double MoonPhaseAngle(double d);

namespace moon
{

// The Moon's geocentric position of d (mean equinox of date, no nutation), from tables 47.A/47.B.
EclipticPosition MoonPosition(double d);
// The Sun's true longitude (latitude 0) and distance of d, low accuracy.
EclipticPosition SunPosition(double d);

} // namespace moon
