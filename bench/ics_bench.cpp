// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar export of ten years (holidays by the law, name days) with a store of 20,000 notes
// (a private and a business note on every day of 27 years): goal within 200 ms.
#include "calendar/exports/icsexport.h"
#include "platform/civil.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

QList<Poznamka> twentyThousandNotes(int firstYear)
{
    QList<Poznamka> notes;
    const double first = civil::dayNumber(firstYear, 1, 1);
    for (int d = 0; d < 10000; ++d) {
        notes.append({first + d, notes::kPrivate, QStringLiteral("Súkromná poznámka číslo %1: zubár o 8:00, potom nákup").arg(d)});
        notes.append({first + d, notes::kBusiness, QStringLiteral("Služobná poznámka číslo %1: porada v zasadačke").arg(d)});
    }
    return notes;
}

icsexport::Options years(int first, int last)
{
    icsexport::Options options;
    options.firstYear = first;
    options.lastYear = last;
    options.holidayRules = holidaylaw::RuleSet::Law;
    return options;
}

// Ten years of the store's 27: the export passes over all 20,000 notes and writes 7,304 of them.
void BM_IcsTenYears(benchmark::State& state)
{
    const QList<Poznamka> notes = twentyThousandNotes(2001);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ics"));
    for (auto _ : state)
        icsexport::save(path, years(2001, 2010), notes, QStringLiteral("20261224T120000Z"));
}
BENCHMARK(BM_IcsTenYears)->Unit(benchmark::kMillisecond);

// Every one of the 20,000 notes in the span (28 years of holidays and name days around them).
void BM_IcsAllNotes(benchmark::State& state)
{
    const QList<Poznamka> notes = twentyThousandNotes(2001);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ics"));
    for (auto _ : state)
        icsexport::save(path, years(2001, 2028), notes, QStringLiteral("20261224T120000Z"));
}
BENCHMARK(BM_IcsAllNotes)->Unit(benchmark::kMillisecond);

} // namespace
