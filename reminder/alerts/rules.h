// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When an alert is due: the day rule, the time rule, and the evaluation pass that collects the due
// messages and lets each alert fire only once per run of the program.
#include "platform/clock.h"
#include "reminder/alerts/event.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

namespace reminder
{

class TReminder;

// Today decoded once for a whole pass.
struct CalendarDay {
    int day = 0;   // 1..31
    int month = 0; // 1..12
    int year = 0;
    int weekday = 0; // Monday = 1 ... Sunday = 7
    bool lastOfMonth = false;

    static CalendarDay of(const QDate& date);
};

bool DayMatches(const TEvent& E, const CalendarDay& today);
bool DayMatches(const TEvent& E, const QDate& today);

// hour 0..23 and minute 0..59 of the clock; seconds play no part, so a rule holds for a whole minute.
// AtStart is true only in the start pass. A five-minute step of 12 ("60 minutes") matches at minute 0
// of every hour, the minute that the clock shows for the 60th.
bool TimeMatches(const TEvent& E, int hour, int minute, bool AtStart);

// One flag per alert, parallel to the list: armed, or fired during this run. Kept only in memory.
// The owner keeps it in step with the list: reset after loading, append on add, arm on modify,
// remove on delete.
class FiredFlags
{
public:
    void reset(int count) { m_fired.assign(size_t(qMax(count, 0)), false); }
    void append() { m_fired.push_back(false); }
    // Positions outside the list are ignored.
    void arm(int index);
    void remove(int index);
    void fire(int index);
    bool isFired(int index) const
    {
        return index >= 0 && size_t(index) < m_fired.size() && m_fired[size_t(index)];
    }
    int size() const { return int(m_fired.size()); }
    // One flag per alert of a list of `count`: flags added at the end are armed, surplus ones dropped.
    void fitTo(int count) { m_fired.resize(size_t(qMax(count, 0)), false); }

private:
    std::vector<bool> m_fired;
};

// The messages that fell due in the latest pass, in list order.
using PendingMessages = QStringList;

// The evaluation pass: reads the clock once, then for each alert in list order whose day and time
// rules hold and whose flag is armed, appends its message and marks it fired. Flags missing at the end
// of a list that grew without them count as armed (they are added); surplus flags are dropped.
PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const Clock& clock,
                               bool AtStart);
PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const WallTime& now,
                               bool AtStart);
// The same pass over the alerts at the positions that `consider` lets in (all when it is empty).
PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const WallTime& now,
                               bool AtStart, const std::function<bool(int index)>& consider);

} // namespace reminder
