// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's work per timer tick and per list redraw, for a list of 1,000 alerts.
#include "reminder/alerts/remind.h"
#include "reminder/alerts/rules.h"
#include "reminder/alerts/texts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace reminder;

namespace
{

// A mix of every day and time rule, messages of typical length with diacritics.
TReminder sampleList(int count)
{
    TReminder list;
    for (int i = 0; i < count; ++i) {
        TEvent E;
        E.DayKind = uint8_t(i % 6);
        if (E.DayKind == dkDate)
            SetEventDate(E, QDate(2024, 1, 1).addDays(i));
        else
            SetEventDay(E, uint16_t(1 + i % 7), kRuleMonth, kRuleYear);
        E.TimeKind = uint8_t(i % 4);
        if (E.TimeKind == tkTime)
            SetEventTime(E, uint8_t(i % 24), uint8_t(i % 60));
        else if (E.TimeKind == tkMinute)
            SetEventTime(E, 0, uint8_t(1 + i % 12));
        E.Message.setText(QStringLiteral("Upozornenie č. %1: zaplatiť účty a zavolať babke").arg(i));
        list.AddEvent(E);
    }
    return list;
}

// One timer pass; the clock moves a minute each pass and the flags are re-armed (both counted in the
// time), so that alerts keep falling due as in a long run.
void BM_EvaluationPass(benchmark::State& state)
{
    const TReminder list = sampleList(int(state.range(0)));
    FiredFlags flags;
    FakeClock clock(QDate(2024, 3, 4), QTime(0, 0));
    qint64 due = 0;
    for (auto _ : state) {
        const PendingMessages pending = EvaluateAlerts(list, flags, clock, false);
        due += pending.size();
        benchmark::DoNotOptimize(pending);
        clock.advanceSeconds(60);
        flags.reset(list.Count());
    }
    state.counters["due/pass"] = benchmark::Counter(double(due) / double(state.iterations()));
}
BENCHMARK(BM_EvaluationPass)->Arg(1000);

// The common tick: nothing falls due (every alert has fired already).
void BM_EvaluationPassAllFired(benchmark::State& state)
{
    const TReminder list = sampleList(int(state.range(0)));
    FiredFlags flags;
    flags.reset(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        flags.fire(i);
    const WallTime now{QDate(2024, 3, 4), QTime(12, 0)};
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateAlerts(list, flags, now, false));
}
BENCHMARK(BM_EvaluationPassAllFired)->Arg(1000);

// The two text columns of every row, as a redraw builds them.
void BM_ListTexts(benchmark::State& state)
{
    const TReminder list = sampleList(int(state.range(0)));
    for (auto _ : state) {
        for (const TEvent& E : list.events()) {
            benchmark::DoNotOptimize(DayText(E, Language::Slovak));
            benchmark::DoNotOptimize(TimeText(E, Language::Slovak));
        }
    }
}
BENCHMARK(BM_ListTexts)->Arg(1000);

void BM_Save(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    TReminder list = sampleList(int(state.range(0)));
    for (auto _ : state)
        list.SaveToFile(path);
    state.SetBytesProcessed(state.iterations() * state.range(0) * TEvent::RecordSize);
}
BENCHMARK(BM_Save)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    sampleList(int(state.range(0))).SaveToFile(path);
    TReminder list;
    for (auto _ : state) {
        list.LoadFromFile(path);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * TEvent::RecordSize);
}
BENCHMARK(BM_Load)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
