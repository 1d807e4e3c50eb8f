// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exports of the calendar tools: a year with every column (at most 50 ms, HTML or CSV, written to a
// file) and the page of all names by letter (at most 20 ms); and the working-day count's breakdown. Beside them, the bare cost of encoding and
// writing the same number of bytes, so that the figures read as a ratio on a busy machine.
#include "calendar/calculators/calculators.h"
#include "calendar/exports/monthexport.h"
#include "calendar/names/nametools.h"
#include "platform/cp1250.h"
#include "platform/textfile.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/guimain.h"

namespace
{

tools::MonthExport everyColumn()
{
    tools::MonthExport settings;
    for (const tools::ColumnItem& item : tools::defaultColumns(Language::Slovak))
        settings.columns << item.text;
    settings.headingForm = 6;
    settings.background = QColor(0xA6, 0xCA, 0xF0);
    settings.text = Qt::black;
    tools::Picture picture;
    picture.file = QStringLiteral("/home/eva/Obrázky/obloha nad Tatrami.jpg");
    settings.pictureStyle = tools::pictureStyle(picture);
    return settings;
}

const QTemporaryDir& folder()
{
    static const QTemporaryDir dir;
    return dir;
}

void BM_YearHtmlEveryColumn(benchmark::State& state)
{
    const tools::MonthExport settings = everyColumn();
    const QString path = folder().filePath(QStringLiteral("rok.htm"));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const textfile::Lines page = tools::yearHtml(settings, 11, 2024);
        page.save(path);
        bytes = page.bytes().size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_YearHtmlEveryColumn)->Unit(benchmark::kMillisecond);

void BM_YearCsvEveryColumn(benchmark::State& state)
{
    const tools::MonthExport settings = everyColumn();
    const QString path = folder().filePath(QStringLiteral("rok.csv"));
    for (auto _ : state)
        tools::yearCsv(settings, 1, 2024).save(path);
}
BENCHMARK(BM_YearCsvEveryColumn)->Unit(benchmark::kMillisecond);

void BM_NamesPageByName(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("mena.htm"));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const textfile::Lines page = tools::namesPage(NameCalendar::Slovak, true, QColor(0xA6, 0xCA, 0xF0),
                                                      Qt::black, Language::Slovak);
        page.save(path);
        bytes = page.bytes().size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_NamesPageByName)->Unit(benchmark::kMillisecond);

void BM_NamesPageByDate(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("mena.htm"));
    for (auto _ : state)
        tools::namesPage(NameCalendar::Czech, false, QColor(0xA6, 0xCA, 0xF0), Qt::black, Language::Czech)
            .save(path);
}
BENCHMARK(BM_NamesPageByDate)->Unit(benchmark::kMillisecond);

// The working-day count month by month over a century and over the whole known range, with the
// breakdown (its lines are made when shown), by the library's tables and by the law (rules = 1): a month
// at a time from the rules' running totals. Goal: any span within 50 ms.
void BM_WorkingDaysByMonth(benchmark::State& state)
{
    const QDate first(int(state.range(0)), 1, 1);
    const QDate last(int(state.range(1)), 12, 31);
    const auto rules = state.range(2) ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;
    for (auto _ : state)
        benchmark::DoNotOptimize(tools::workingDayCount(first, last, true, Language::Slovak, rules));
}
BENCHMARK(BM_WorkingDaysByMonth)
    ->ArgNames({"from", "to", "rules"})
    ->ArgsProduct({{2000}, {2099}, {0, 1}})
    ->ArgsProduct({{1}, {9999}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same tallies by TallyDay, day by day (the walk the tests hold the count to).
void BM_TallyDayByDay(benchmark::State& state)
{
    const QDate first(int(state.range(0)), 1, 1);
    const QDate last(int(state.range(1)), 12, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(tools::tallyDays(first, last, Language::Slovak));
}
BENCHMARK(BM_TallyDayByDay)->ArgNames({"from", "to"})->Args({2000, 2099})->Args({1, 9999})->Unit(benchmark::kMillisecond);

// The floor: as many lines of text of the same length, encoded and saved the same way.
void BM_BareLinesOfTheYearsSize(benchmark::State& state)
{
    const QString line = QStringLiteral("<tr><td>&nbsp;13.11.2024&nbsp;</td><td>&nbsp;Streda&nbsp;</td><td>&nbsp;"
                                        "Stanislav, Stanislava&nbsp;</td><td>&nbsp;Ne&nbsp;</td></tr>")
                             .repeated(2);
    const QString path = folder().filePath(QStringLiteral("bare.htm"));
    for (auto _ : state) {
        textfile::Lines lines;
        for (int i = 0; i < 365; ++i)
            lines.add(line);
        lines.save(path);
    }
}
BENCHMARK(BM_BareLinesOfTheYearsSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return guiBenchmarkMain<QGuiApplication>(argc, argv);
}
