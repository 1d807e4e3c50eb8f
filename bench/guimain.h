// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark that needs a GUI application (fonts, images, windows): offscreen unless the
// caller chose a platform, and the command line left to Google Benchmark.
//
//     int main(int argc, char** argv) { return guiBenchmarkMain<QGuiApplication>(argc, argv); }
#include <QtGlobal>
#include <benchmark/benchmark.h>

template <typename App> int guiBenchmarkMain(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1; // the program's name only: the options are the benchmark's
    App app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
