// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The biorhythm chart: the physical, psychical and mental cycles of a birth date over one month, as
// the chart window draws, saves and prints it. The geometry is plain arithmetic; the painting needs a
// QGuiApplication (fonts) but no widgets.
#include <QColor>
#include <QDate>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace biorhythm
{

inline constexpr int kWidth = 465;                         // W of the drawing area
inline constexpr int kHeight = 161;                        // H
inline constexpr int kAxisY = kHeight / 2;                 // y0 = 80
inline constexpr double kAmplitude = (kHeight - 40) / 2.0; // A = 60.5

enum Cycle { Physical = 0, Psychical = 1, Mental = 2 };
inline constexpr int kCycleCount = 3;
// 22, 27 and 32 days.
inline constexpr std::array<int, kCycleCount> kPeriod = {22, 27, 32};

// x of day n (1..N) of a month of N days: n * ((W - 40) div N) + 20.
constexpr int dayX(int n, int daysInMonth)
{
    return n * ((kWidth - 40) / daysInMonth) + 20;
}

// The curve's value d days after the birth day (d < 0 before it): the smallest integer not less than
// sin(2 pi v / P) * A, v = d mod P with the sign of d.
int cycleValue(int days, int period);

// What one drawing of the chart shows.
struct Chart {
    int daysInMonth = 0;
    std::vector<int> tickX;         // one tick per day, at y0 - 2 .. y0 + 2
    std::optional<int> todayX;      // the today line, y0 - 10 .. y0 + 10
    std::vector<QPoint> dayNumbers; // where the odd day numbers are written (top left)
    QString lowLabel, highLabel;    // "Nízka energia" at (10, H - 18), "Vysoká energia" at (W - 100, 5)
    struct Curve {
        Cycle cycle;
        std::vector<QPoint> points;   // day 1 .. N
        std::optional<int> markerDay; // 1-based day of the cycle's marker
        std::vector<QPoint> marker;   // the marker's corners: square (two corners), triangle, diamond
    };
    std::vector<Curve> curves; // the checked cycles, physical first
};

// The chart of a birth date for the month of `shown`, `today` giving the today line (its month is
// compared, not its year). `checked` by Cycle.
Chart layoutChart(const QDate& birth, const QDate& shown, const QDate& today,
                  const std::array<bool, kCycleCount>& checked, bool slovak);

// The default colours: red, green, blue.
std::array<QColor, kCycleCount> defaultColours();

// Paints the chart on a W x H area at the painter's origin: white, scale, labels, curves, axis.
void paintChart(QPainter& painter, const Chart& chart, const std::array<QColor, kCycleCount>& colours);
// At a `scale` above 1 the same chart drawn finer for a screen with that many device pixels to a pixel
// (with that device pixel ratio); the saved and printed chart is the one at 1.
QImage chartImage(const Chart& chart, const std::array<QColor, kCycleCount>& colours, int scale = 1);

// The print layout: a white 474 x 310 page with the chart (framed in white) at (0, 16) and the legend
// 121 x 89 at (176, 184) naming the three cycles with their markers.
inline constexpr int kPageWidth = 474;
inline constexpr int kPageHeight = 310;
QImage legendImage(const std::array<QColor, kCycleCount>& colours, bool slovak);
QImage printPage(const QImage& chart, const std::array<QColor, kCycleCount>& colours, bool slovak);

} // namespace biorhythm
