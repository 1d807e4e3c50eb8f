// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the reminder's one-instance lock lives, and whether a running reminder holds it: the sync asks
// before it writes reminder.dat, which a running reminder keeps in memory and writes back whole.
#include <QString>

namespace reminder
{

// The name of the reminder's lock and socket.
inline constexpr char16_t kInstanceName[] = u"zorvanik-reminder";

// The folder of the locks and sockets: $XDG_RUNTIME_DIR, or a folder of the user's own under the
// temporary folder.
QString instanceFolder();

// True while a running instance of that name holds its lock.
bool instanceRunning(const QString& name = QString::fromUtf16(kInstanceName));

} // namespace reminder
