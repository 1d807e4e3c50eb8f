// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a notes.dat of N notes (default 20,000: a private and a business note on every day from
// 1.1.2001 on) to the path given, for the large view's start-up figure and its benchmark.
#include "calendar/model/poznamky.h"
#include "platform/civil.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: bench_make_notes notes.dat [count]\n", stderr);
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 20000;
    Poznamky store;
    const double first = civil::dayNumber(2001, 1, 1);
    for (int i = 0; i < count; ++i) {
        const int day = i / 2;
        if (i % 2 == 0)
            store.SetNote({first + day, notes::kPrivate, QStringLiteral("Súkromná poznámka číslo %1: zubár o 8:00").arg(day)});
        else
            store.SetNote({first + day, notes::kBusiness, QStringLiteral("Služobná poznámka číslo %1: porada").arg(day)});
    }
    store.SaveToFile(QString::fromLocal8Bit(argv[1]));
    return 0;
}
