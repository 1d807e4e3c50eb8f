// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the moon picture and the biorhythm chart, each beside a bare copy of an image of the same
// size painted on the same kind of surface (the floor any painting pays), so that the ratio holds on a
// busy machine.
#include "calendar/model/moonpicture.h"
#include "calendar/sky/biorhythm.h"
#include "platform/datevalue.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/guimain.h"

namespace
{

// The moon of a new date as TMoon shows it: the phase angle, the shaded picture, drawn on the surface.
void MoonPaint64(benchmark::State& state)
{
    QImage surface(64, 64, QImage::Format_RGB32);
    double date = datevalue::fromYmd(2024, 1, 1);
    for (auto _ : state) {
        const QImage picture =
            moonpicture::shadedMoon(moonpicture::MoonSize::ms64, moonpicture::phaseAngle(date));
        QPainter painter(&surface);
        painter.drawImage(0, 0, picture);
        date += 1;
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(MoonPaint64);

void MoonShadowOnly64(benchmark::State& state)
{
    double a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonpicture::shadedMoon(moonpicture::MoonSize::ms64, a));
        a = a >= 359 ? 0 : a + 1;
    }
}
BENCHMARK(MoonShadowOnly64);

void BareImage64(benchmark::State& state)
{
    QImage surface(64, 64, QImage::Format_RGB32);
    const QImage picture = moonpicture::fullMoon(moonpicture::MoonSize::ms64);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, picture.copy());
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BareImage64);

// The whole chart for a new month: layout, white area, scale, labels, three curves with markers, axis.
void ChartDraw(benchmark::State& state)
{
    const auto colours = biorhythm::defaultColours();
    QDate month(2026, 1, 1);
    QImage surface(biorhythm::kWidth, biorhythm::kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        const biorhythm::Chart chart =
            biorhythm::layoutChart(QDate(1970, 1, 1), month, QDate(2026, 12, 24), {true, true, true}, true);
        QPainter painter(&surface);
        biorhythm::paintChart(painter, chart, colours);
        month = month.addMonths(1);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(ChartDraw)->Unit(benchmark::kMicrosecond);

void BareImageChartSize(benchmark::State& state)
{
    QImage surface(biorhythm::kWidth, biorhythm::kHeight, QImage::Format_RGB32);
    QImage source(biorhythm::kWidth, biorhythm::kHeight, QImage::Format_RGB32);
    source.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, source);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BareImageChartSize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The chart writes text: fonts need a GUI application (offscreen).
    return guiBenchmarkMain<QGuiApplication>(argc, argv);
}
