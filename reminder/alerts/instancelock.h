// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a running reminder holds its lock beside reminder.dat: the sync asks before it writes
// reminder.dat, which a running reminder keeps in memory and writes back whole.
#include <QString>

namespace reminder
{

// The lock a running reminder holds: reminder.lock beside its alerts file.
QString instanceLockFor(const QString& alertsFile);

// True while a running reminder holds the lock of that alerts file.
bool instanceRunning(const QString& alertsFile);

} // namespace reminder
