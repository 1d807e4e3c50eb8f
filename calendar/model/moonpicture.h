// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moon pictures: a full-moon disc on black, 64 x 64 and 32 x 32, with the unlit part of a given
// phase blacked out row by row. No widgets; TMoon shows what this paints.
#include <QImage>
#include <QString>
#include <vector>

namespace moonpicture
{

enum class MoonSize { ms64, ms32 };

// The picture's size and the disc's centre and radius in it, in pixels.
struct Geometry {
    int width, height;
    int cx, cy, r;
};
Geometry geometry(MoonSize size);

// One black run of pixels on a row; both ends are included (left <= right).
struct Span {
    int row, left, right;
    bool operator==(const Span&) const = default;
};

// The shadow of a phase: for each row offset e = 0..r the run on row cy + e and then the run on row
// cy - e (row cy comes twice). `a` is the normalized phase angle in [0, 360): below 180 the Moon
// waxes and is dark on the left, from 180 on it wanes and is dark on the right. With c = cos a and
// f = sqrt(r^2 - e^2), the run is cx - round(f) .. cx - round(c f) while waxing and
// cx + round(c f) .. cx + round(f) while waning, round taking halves to even.
std::vector<Span> shadowSpans(MoonSize size, double a);

// Nearest integer, halves to even (2.5 gives 2, -1.5 gives -2), whatever the rounding mode.
int roundHalfEven(double x);

// The full moon (grey and white disc with its seas and craters on black), drawn once with the 16
// standard colours only; the same image every call.
const QImage& fullMoon(MoonSize size);

// The normalized phase angle of a date value: NormalizeAngle(MoonPhaseAngle(date)).
double phaseAngle(double date);

// The full moon with the shadow of angle `a` painted black. At a `scale` above 1 (a screen with that
// many device pixels to a pixel) the same picture is drawn that much finer, with that device pixel
// ratio; at 1 it is exactly the picture of shadowSpans.
QImage shadedMoon(MoonSize size, double a, int scale = 1);

// What a moon picture shows, in words, for a screen reader: the phase ("prvá štvrť", "dorastajúci
// kosáčik", ...: eight sectors of 45 degrees around full moon, the quarters and new moon) and the lit
// part of the disc ("osvetlené 52 %"). `angle` is the normalized phase angle in [0, 360): 0 at full
// moon, 180 at new moon.
QString phaseInWords(double angle, bool slovak);
QString litPartInWords(double angle, bool slovak);

} // namespace moonpicture
