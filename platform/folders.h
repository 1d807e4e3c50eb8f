// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's two per-user folders, shared by all three programs:
//   settings: $XDG_CONFIG_HOME/zorvanik (default ~/.config/zorvanik) - zorvanik.ini
//   data:     $XDG_DATA_HOME/zorvanik   (default ~/.local/share/zorvanik) - inf.dat, notes.dat, reminder.dat
// Neither is created here; a save creates its folder on first write (these two and the start-up
// entries' folder are the only folders a save makes with their parents).
#include <QString>
#include <QStringList>

namespace folders {

// The XDG base folders themselves ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME, each with its
// default under the home folder; a relative value is ignored, as the XDG rules say). Never empty.
QString configHome();
QString dataHome();
QString cacheHome();

QString settingsDir();
QString dataDir();
// The user's start-up entries: $XDG_CONFIG_HOME/autostart.
QString autostartDir();

// Makes the folder with its parents where they are missing (a new one is 0700, as the XDG rules
// ask). Throws IoError (IoError::MakeFolder) with the reason when it cannot: a file of that name, no
// permission. For the suite's own folders: at start, so that the user hears of it before any save.
void makeFolder(const QString& folder);

// Full path of zorvanik.ini.
QString settingsFile();
// Full path of a data file such as "notes.dat".
QString dataFile(const QString& name);

// The files the suite keeps for itself, as their paths now: zorvanik.ini, reminder.ini, notes.dat,
// reminder.dat, inf.dat and the calendar sync's sync.json. No export or "save as" writes onto one of them under any
// name (records::saveExport). A new file of the suite's joins the table in folders.cpp.
QStringList ownedFiles();

} // namespace folders
