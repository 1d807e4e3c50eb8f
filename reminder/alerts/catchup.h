// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timer's evaluation passes over every minute since the previous pass. A pass that comes late (the
// pop-up was open, the timer was held up, the machine slept) also considers the minutes it missed, at
// most one day back, so that no alert due in them is skipped; each alert still fires at most once per
// run, as the fired flags say. No widgets.
#include "reminder/alerts/rules.h"

namespace reminder
{

class MinutePasses
{
public:
    // One day of minutes, the most a pass looks back.
    static constexpr int kLongestCatchUp = 24 * 60;

    // The messages due in the minutes after the previous pass up to and including the minute of `now`,
    // in the order of the minutes and, within one, in list order. The first pass, a pass in the same
    // minute as the previous one and a pass after the clock was set back consider only the minute of
    // `now`. AtStart holds for that minute only; the missed minutes are ordinary ones.
    // `listedSince` holds, by position, the first minute (minuteOf) an alert was in the list, for the
    // alerts another program added while the reminder ran: a missed minute before it is not caught up
    // for that alert, as no minute before the start is. A position it does not reach: always listed.
    PendingMessages pass(const TReminder& reminder, FiredFlags& flags, const WallTime& now, bool AtStart,
                         const std::vector<qint64>& listedSince = {});

    // A wall time's minute, counted from the start of the Julian day count.
    static qint64 minuteOf(const WallTime& t);

    // The next pass considers only its own minute (after the clock was set on purpose, or in tests).
    void forget() { m_hasLast = false; }

private:
    bool m_hasLast = false;
    qint64 m_lastMinute = 0; // minutes since the start of the Julian day count
};

} // namespace reminder
