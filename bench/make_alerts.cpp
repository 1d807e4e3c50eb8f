// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a reminder.dat of N alerts (default 1,000) of every day and time rule to the path given, none
// of them due in the next hours nor in the last ones, for the reminder's start and idle figures.
#include "reminder/alerts/remind.h"

#include <QTime>

#include <cstdio>
#include <cstdlib>

using namespace reminder;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: bench_make_alerts reminder.dat [count]\n", stderr);
        return 2;
    }
    const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
    TReminder list;
    const int now = QTime::currentTime().hour();
    for (int i = 0; i < count; ++i) {
        TEvent E;
        E.DayKind = uint8_t(i % 6);
        if (E.DayKind == dkDate)
            SetEventDate(E, QDate(1990, 1, 1).addDays(i)); // all in the past
        else
            SetEventDay(E, uint16_t(1 + i % 7), kRuleMonth, kRuleYear);
        // Exact times three to six hours from now only, so that a run brings no pop-up.
        E.TimeKind = tkTime;
        SetEventTime(E, uint8_t((now + 3 + i % 3) % 24), uint8_t(i % 60));
        E.Message.setText(QStringLiteral("Upozornenie č. %1: zaplatiť účty a zavolať babke").arg(i));
        list.AddEvent(E);
    }
    list.SaveToFile(QString::fromLocal8Bit(argv[1]));
    return 0;
}
