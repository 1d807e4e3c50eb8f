// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/rules.h"

#include "reminder/alerts/remind.h"

namespace reminder
{

CalendarDay CalendarDay::of(const QDate& date)
{
    CalendarDay today;
    if (!date.isValid())
        return today;
    date.getDate(&today.year, &today.month, &today.day);
    today.weekday = date.dayOfWeek();
    today.lastOfMonth = today.day == date.daysInMonth();
    return today;
}

bool DayMatches(const TEvent& E, const CalendarDay& today)
{
    switch (E.DayKind) {
    case dkWeek:
        return E.Day == today.weekday;
    case dkMonth:
        return E.Day == today.day;
    case dkFirstLast:
        return E.Day == 1 ? today.day == 1 : today.lastOfMonth;
    case dkEvenOdd:
        return E.Day == 1 ? today.day % 2 == 1 : today.day % 2 == 0;
    case dkDate:
        return E.Day == today.day && E.Month == today.month && E.Year == today.year;
    case dkGroup:
        if (E.Day == 1)
            return true;
        if (E.Day == 2)
            return today.weekday >= 1 && today.weekday <= 5;
        return today.weekday == 6 || today.weekday == 7;
    default:
        return false;
    }
}

bool DayMatches(const TEvent& E, const QDate& today)
{
    return DayMatches(E, CalendarDay::of(today));
}

bool TimeMatches(const TEvent& E, int hour, int minute, bool AtStart)
{
    switch (E.TimeKind) {
    case tkPCStart:
        return AtStart;
    case tkMinute:
        return E.Minute == 12 ? minute == 0 : 5 * int(E.Minute) == minute;
    case tkHalfDay:
        return hour == 12 && minute == 0;
    case tkTime:
        return E.Hour == hour && E.Minute == minute;
    default:
        return false;
    }
}

void FiredFlags::arm(int index)
{
    if (index >= 0 && size_t(index) < m_fired.size())
        m_fired[size_t(index)] = false;
}

void FiredFlags::remove(int index)
{
    if (index >= 0 && size_t(index) < m_fired.size())
        m_fired.erase(m_fired.begin() + index);
}

void FiredFlags::fire(int index)
{
    if (index >= 0 && size_t(index) < m_fired.size())
        m_fired[size_t(index)] = true;
}

PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const WallTime& now,
                               bool AtStart)
{
    return EvaluateAlerts(reminder, flags, now, AtStart, {});
}

PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const WallTime& now,
                               bool AtStart, const std::function<bool(int index)>& consider)
{
    const CalendarDay today = CalendarDay::of(now.date);
    const int hour = now.time.isValid() ? now.time.hour() : -1;
    const int minute = now.time.isValid() ? now.time.minute() : -1;
    const std::vector<TEvent>& events = reminder.events();
    flags.fitTo(int(events.size()));

    PendingMessages pending;
    for (int i = 0; i < int(events.size()); ++i) {
        const TEvent& E = events[size_t(i)];
        if (flags.isFired(i) || (consider && !consider(i)) || !DayMatches(E, today) ||
            !TimeMatches(E, hour, minute, AtStart))
            continue;
        pending.append(E.Message.text());
        flags.fire(i);
    }
    return pending;
}

PendingMessages EvaluateAlerts(const TReminder& reminder, FiredFlags& flags, const Clock& clock, bool AtStart)
{
    return EvaluateAlerts(reminder, flags, clock.now(), AtStart);
}

} // namespace reminder
