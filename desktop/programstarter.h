// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Programs the main program starts: the reminder beside it and the desktop's date and time settings.
// Always a program with an argument list, never a command line through a shell.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace desktop
{

struct Command {
    QString program; // an absolute path, or a name that was found on PATH
    QStringList arguments;
    bool operator==(const Command&) const = default;
};

// Finds a program by name on PATH: its absolute path, or empty (QStandardPaths::findExecutable).
using ExecutableFinder = std::function<QString(const QString& name)>;

// The date and time settings of the desktop: the first of the known settings tools (GNOME, Cinnamon,
// KDE Plasma 6 and 5, the old GNOME system tools) that is found, with the arguments that open its date
// and time page; nothing when none is.
std::optional<Command> DateTimeSettingsCommand(const ExecutableFinder& find = {});

// The reminder in the program's own folder.
Command ReminderCommand(const QString& programDir);

// Starts the program on its own (it runs on when the caller ends), its path and arguments with their
// bytes kept; false when it could not be started.
bool StartDetached(const Command& command);

} // namespace desktop
