// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Now" as the programs see it. Whatever depends on the date or the time of day asks an injected clock
// instead of the system, so that tests can fix the moment. The time is local naive time: the date and
// the time of day the desktop shows, with no time zone attached (a minute that a daylight-saving change
// skips never comes; one that it shows twice comes twice).
#include <QDate>
#include <QTime>

struct WallTime {
    QDate date;
    QTime time;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
    QDate today() const { return now().date; }
};

// The computer's clock in the user's local time.
class SystemClock final : public Clock {
public:
    WallTime now() const override;
};

// A clock that shows what a test sets; it counts how often it was read.
class FakeClock final : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(const QDate& date, const QTime& time = QTime(0, 0)) : m_now{date, time} {}

    WallTime now() const override
    {
        ++m_reads;
        return m_now;
    }
    void set(const QDate& date, const QTime& time = QTime(0, 0)) { m_now = {date, time}; }
    // Moves the clock on by a number of seconds (negative moves it back), across midnight as needed.
    void advanceSeconds(qint64 seconds);
    int reads() const { return m_reads; }

private:
    WallTime m_now{QDate(2000, 1, 1), QTime(0, 0)};
    mutable int m_reads = 0;
};
