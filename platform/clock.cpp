// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QDateTime>

WallTime SystemClock::now() const
{
    const QDateTime local = QDateTime::currentDateTime();
    return {local.date(), local.time()};
}

void FakeClock::advanceSeconds(qint64 seconds)
{
    // UTC arithmetic on the naive fields: no time zone can shift them.
    const QDateTime moved = QDateTime(m_now.date, m_now.time, Qt::UTC).addSecs(seconds);
    m_now = {moved.date(), moved.time()};
}
