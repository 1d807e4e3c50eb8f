// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The greeter's start-up entry (meniny.desktop in the autostart folder): written and removed by the main
// program's menu, removed by the greeter itself. Meniny/Link of zorvanik.ini records it while it is on,
// but only the computed path is ever written or deleted, and only an entry with the suite's mark.
#include "desktop/shortcut.h"

#include <QString>

namespace greeterentry
{

// GetShellFolder(false, sfStartup) + "/meniny.desktop".
QString Path();

// The entry for the greeter beside the main program: `programDir` + "/meniny", run in that folder.
TShortCut Shortcut(const QString& programDir);

// The greeter starts with the computer: Link is set and the entry at Path() is ours and not switched off
// by the desktop's settings. A vanished or switched-off entry counts as off, whatever Link says.
bool IsOn(const QString& link);

// Switches the greeter's start: deletes our entry when IsOn(link), otherwise writes it anew. Returns the
// new value of Link (the entry's path, or empty). Throws IoError when the entry cannot be written or
// deleted (also when another program's entry has that name); nothing has changed then.
QString Toggle(const QString& link, const QString& programDir);

} // namespace greeterentry
