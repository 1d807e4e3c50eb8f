// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Working days by NumberOfDays (running totals of whole years: two look-ups and two partial years) side
// by side with the count year by year that it replaced, the plain loop over every day (the same exports
// asked day by day) and, where numpy is installed, numpy.busday_count over the same spans, one call a
// span and all spans in one vectorised call (run by workingdays_numpy.py; skipped without numpy).
// Goal: any span within 200 ns, for the library's tables and the law's alike.
#include "platform/civil.h"
#include "rules/dorvex.h"
#include "rules/lawholidays.h"
#include "rules/workingdays.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace
{

// Spans of `years` years that begin on 64 different days, so that neither the weekday nor the Easter
// date repeats from one iteration to the next.
struct Spans {
    double first[64];
    double last[64];
    explicit Spans(int32_t years)
    {
        // From 2000 on, or as late as the last span still ends in 9999.
        const int32_t from = std::min(2000, 9999 - 3 * 63 - years);
        for (int i = 0; i < 64; ++i) {
            first[i] = double(civil::dayNumber(from + 3 * i, 1 + i % 12, 1 + i % 28));
            last[i] = double(civil::dayNumber(from + 3 * i + years, 1 + i % 12, 1 + i % 28) - 1);
        }
    }
};

int32_t dayWalk(double first, double last, bool slovak)
{
    int32_t count = 0;
    for (double t = first; t <= last; t += 1.0) {
        const bool free = IsWeekDay(t) || (slovak ? IsSKHoliday(t) : IsCZHoliday(t)) || IsEaster(t);
        count += free ? 0 : 1;
    }
    return count;
}

void BM_NumberOfDays(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const bool slovak = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberOfDays(spans.first[i], spans.last[i], 0, slovak));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_NumberOfDays)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000, 9000}, {0, 1}});

// The count year by year through the same tables, as the library had it before the running totals.
void BM_YearByYear(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const auto country = state.range(1) != 0 ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    const auto tableOfYear = [country](int32_t year) -> const dorvex::HolidayTable& {
        return holidaylaw::lawTableOfYear(country, year);
    };
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dorvex::workingDays(int32_t(spans.first[i]), int32_t(spans.last[i]), tableOfYear));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_YearByYear)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000, 9000}, {0, 1}});

// The same count by the law of each year (the year-aware rule set beside the library).
void BM_LawWorkingDays(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const auto country = state.range(1) != 0 ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(holidaylaw::workingDays(holidaylaw::RuleSet::Law, country, int32_t(spans.first[i]),
                                                         int32_t(spans.last[i])));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_LawWorkingDays)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000, 9000}, {0, 1}});

void BM_DayWalk(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const bool slovak = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dayWalk(spans.first[i], spans.last[i], slovak));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_DayWalk)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

std::string isoDate(int32_t day)
{
    const civil::Ymd d = civil::fromDayNumber(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(d.year), int(d.month), int(d.day));
    return text;
}

// A Python that has numpy: the system's first (a user's own Python may lack it), then the one on PATH.
const char* pythonWithNumpy()
{
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe = std::string(python) + " -c 'import numpy' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return python;
    }
    return nullptr;
}

struct NumpyFigures {
    double perCallNs = 0;
    double perSpanNs = 0;
    int wrong = 0;
    bool ok = false;
};

// numpy's figures for the spans of `years` years with the library's holidays of one country, measured
// once a configuration.
const NumpyFigures& numpyFigures(int32_t years, bool slovak)
{
    static std::map<std::pair<int32_t, bool>, NumpyFigures> cache;
    const auto key = std::make_pair(years, slovak);
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    NumpyFigures& figures = cache[key];
    const char* python = pythonWithNumpy();
    if (!python)
        return figures;
    const Spans spans(years);
    char input[] = "/tmp/bench_workingdays_XXXXXX";
    const int fd = mkstemp(input);
    if (fd < 0)
        return figures;
    close(fd);
    {
        std::ofstream out(input);
        const int32_t low = int32_t(spans.first[0]) - 366, high = int32_t(spans.last[63]) + 366;
        for (int32_t day = low; day <= high; ++day)
            if ((slovak ? IsSKHoliday(day) : IsCZHoliday(day)) || IsEaster(day))
                out << isoDate(day) << ' ';
        out << '\n';
        for (int i = 0; i < 64; ++i)
            out << isoDate(int32_t(spans.first[i])) << ' ' << isoDate(int32_t(spans.last[i])) << ' '
                << NumberOfDays(spans.first[i], spans.last[i], 0, slovak) << '\n';
    }
    const std::string command = std::string(python) + " " ZORVANIK_NUMPY_SCRIPT " < " + input;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        figures.ok = std::fscanf(pipe, "%lf %lf %d", &figures.perCallNs, &figures.perSpanNs, &figures.wrong) == 3;
        figures.ok = pclose(pipe) == 0 && figures.ok;
    }
    std::remove(input);
    return figures;
}

// numpy.busday_count, one call a span (vectorised = 0) or all spans in one call, per span (vectorised =
// 1); the time is numpy's own, measured by the script.
void BM_NumpyBusdayCount(benchmark::State& state)
{
    const NumpyFigures& figures = numpyFigures(int32_t(state.range(0)), state.range(1) != 0);
    if (!figures.ok) {
        state.SkipWithError("numpy is not installed (python3-numpy)");
        return;
    }
    if (figures.wrong != 0) {
        state.SkipWithError("numpy's count disagrees with NumberOfDays");
        return;
    }
    const double seconds = (state.range(2) ? figures.perSpanNs : figures.perCallNs) * 1e-9;
    for (auto _ : state)
        state.SetIterationTime(seconds);
}
BENCHMARK(BM_NumpyBusdayCount)
    ->ArgNames({"years", "slovak", "vectorised"})
    ->ArgsProduct({{1, 1000}, {0, 1}, {0, 1}})
    ->UseManualTime();

} // namespace
