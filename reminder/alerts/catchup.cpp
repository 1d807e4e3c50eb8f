// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/catchup.h"

namespace reminder
{
namespace
{

constexpr qint64 kMinutesPerDay = 24 * 60;

WallTime wallTimeOf(qint64 minute)
{
    const qint64 day = minute / kMinutesPerDay;
    const int inDay = int(minute % kMinutesPerDay);
    return {QDate::fromJulianDay(day), QTime(inDay / 60, inDay % 60)};
}

} // namespace

qint64 MinutePasses::minuteOf(const WallTime& t)
{
    return t.date.toJulianDay() * kMinutesPerDay + t.time.hour() * 60 + t.time.minute();
}

PendingMessages MinutePasses::pass(const TReminder& reminder, FiredFlags& flags, const WallTime& now, bool AtStart,
                                   const std::vector<qint64>& listedSince)
{
    if (!now.date.isValid() || !now.time.isValid())
        return EvaluateAlerts(reminder, flags, now, AtStart);
    const qint64 current = minuteOf(now);
    qint64 first = current;
    if (m_hasLast && current > m_lastMinute)
        first = std::max(m_lastMinute + 1, current - (kLongestCatchUp - 1));
    m_hasLast = true;
    m_lastMinute = current;

    PendingMessages pending;
    for (qint64 minute = first; minute < current; ++minute)
        pending += EvaluateAlerts(reminder, flags, wallTimeOf(minute), false, [&](int i) {
            return size_t(i) >= listedSince.size() || listedSince[size_t(i)] <= minute;
        });
    pending += EvaluateAlerts(reminder, flags, now, AtStart);
    return pending;
}

} // namespace reminder
