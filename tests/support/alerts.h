// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests that let the reminder's alerts fire as on a desktop: a clock that runs from a chosen
// moment, and an alert at a time of every day.
#include "platform/clock.h"
#include "reminder/alerts/event.h"

#include <QDateTime>
#include <QElapsedTimer>

// The computer's clock run from a chosen moment: the one-second timer meets the minutes as it would.
class RunningClock final : public Clock
{
public:
    RunningClock(const QDate& date, const QTime& time) : m_start(QDateTime(date, time)) { m_elapsed.start(); }
    WallTime now() const override
    {
        const QDateTime at = m_start.addMSecs(m_elapsed.elapsed());
        return {at.date(), at.time()};
    }
    // Real milliseconds from the start until the clock shows `time` on the start's day.
    qint64 msUntil(const QTime& time) const { return m_start.msecsTo(QDateTime(m_start.date(), time)); }
    qint64 elapsed() const { return m_elapsed.elapsed(); }
    // Starts again from the chosen moment (after a test's own preparations).
    void restart() { m_elapsed.restart(); }

private:
    QDateTime m_start;
    QElapsedTimer m_elapsed;
};

inline reminder::TEvent alertAt(int hour, int minute, const QString& message)
{
    using namespace reminder;
    TEvent E;
    E.DayKind = dkGroup;
    SetEventDay(E, 1, 0, 0); // every day
    E.TimeKind = tkTime;
    SetEventTime(E, hour, minute);
    E.Message.setText(message);
    return E;
}
