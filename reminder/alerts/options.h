// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's own settings, in reminder.ini beside zorvanik.ini (the reminder only reads that one):
// whether an alert that fires is also sent as a desktop notification. No widgets.
#include <QString>

namespace reminder
{

struct Options {
    bool notifications = true; // Moznosti/Oznamenia
};

// Full path of reminder.ini in the settings folder.
QString OptionsPath();

// A missing file or key gives the default; a file that cannot be read gives the defaults too.
Options LoadOptions(const QString& path);
// Writes the file atomically, keeping its other sections and keys. Throws IoError.
void SaveOptions(const QString& path, const Options& options);

} // namespace reminder
