// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes store with 20,000 notes (a private and a business note on every day of 27 years): lookups
// and changes must not grow with the store, and loading, saving and deleting ten years of notes must
// each stay well inside one screen frame (16 ms).
#include "calendar/model/poznamky.h"
#include "platform/civil.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr double kFirstDay = civil::dayNumber(2001, 1, 1);
constexpr int kDays = 10000; // two notes a day: 20,000 notes

Poznamky fullStore()
{
    Poznamky store;
    for (int d = 0; d < kDays; ++d) {
        store.SetNote(
            Poznamka{kFirstDay + d, notes::kPrivate,
                     QStringLiteral("Súkromná poznámka číslo %1: zubár o 8:00, potom nákup").arg(d)});
        store.SetNote(Poznamka{kFirstDay + d, notes::kBusiness,
                               QStringLiteral("Služobná poznámka číslo %1: porada v zasadačke").arg(d)});
    }
    return store;
}

const Poznamky& sharedStore()
{
    static const Poznamky store = fullStore();
    return store;
}

void BM_GetNote(benchmark::State& state)
{
    const Poznamky& store = sharedStore();
    int d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetNote(notes::kPrivate, kFirstDay + d));
        d = (d + 7919) % kDays;
    }
}
BENCHMARK(BM_GetNote);

void BM_NoteExists(benchmark::State& state)
{
    const Poznamky& store = sharedStore();
    int d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.NoteExists(notes::kBusiness, kFirstDay + d));
        d = (d + 7919) % kDays;
    }
}
BENCHMARK(BM_NoteExists);

// Replaces a note in place, as the note editor's "OK" does for an unchanged or edited text.
void BM_SetNoteReplace(benchmark::State& state)
{
    Poznamky store = sharedStore();
    const QString text = QStringLiteral("Zmenená poznámka");
    int d = 0;
    for (auto _ : state) {
        store.SetNote(Poznamka{kFirstDay + d, notes::kPrivate, text});
        d = (d + 7919) % kDays;
    }
}
BENCHMARK(BM_SetNoteReplace);

// Removes a note and sets it again: a removal and an append at the end of the store.
void BM_SetNoteRemoveAndAdd(benchmark::State& state)
{
    Poznamky store = sharedStore();
    const QString text = QStringLiteral("Nová poznámka");
    int d = 0;
    for (auto _ : state) {
        store.SetNote(Poznamka{kFirstDay + d, notes::kBusiness, QString()});
        store.SetNote(Poznamka{kFirstDay + d, notes::kBusiness, text});
        d = (d + 7919) % kDays;
    }
}
BENCHMARK(BM_SetNoteRemoveAndAdd);

void BM_LoadFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky(sharedStore()).SaveToFile(path);
    Poznamky store;
    for (auto _ : state) {
        store.LoadFromFile(path);
        benchmark::DoNotOptimize(store.Count());
    }
    state.SetItemsProcessed(state.iterations() * store.Count());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_SaveToFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky store = sharedStore();
    for (auto _ : state)
        store.SaveToFile(path);
    state.SetItemsProcessed(state.iterations() * store.Count());
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

// Ten years of both kinds (7,305 notes) out of the middle of the store.
void BM_DeleteNotesTenYears(benchmark::State& state)
{
    const double first = kFirstDay + 1000;
    const double last = first + 3652;
    for (auto _ : state) {
        state.PauseTiming();
        Poznamky store = sharedStore();
        state.ResumeTiming();
        store.DeleteNotes(true, true, first, last);
        benchmark::DoNotOptimize(store.Count());
        state.PauseTiming();
        store = Poznamky(); // the release of the copy is not part of the deletion
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteNotesTenYears)->Unit(benchmark::kMillisecond);

// The large view's month table: both notes of each of 31 days.
void BM_MonthOfNotes(benchmark::State& state)
{
    const Poznamky& store = sharedStore();
    int month = 0;
    for (auto _ : state) {
        const double first = kFirstDay + (month * 31) % (kDays - 31);
        for (int d = 0; d < 31; ++d) {
            benchmark::DoNotOptimize(store.GetNote(notes::kPrivate, first + d));
            benchmark::DoNotOptimize(store.GetNote(notes::kBusiness, first + d));
        }
        ++month;
    }
}
BENCHMARK(BM_MonthOfNotes);

} // namespace
