// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstarter.h"

#include <QProcess>
#include <QStandardPaths>

namespace desktop
{

std::optional<Command> DateTimeSettingsCommand(const ExecutableFinder& find)
{
    struct Tool {
        const char* name;
        std::initializer_list<const char*> arguments;
    };
    static const Tool kTools[] = {
        {"gnome-control-center", {"datetime"}},
        {"cinnamon-settings", {"calendar"}},
        {"systemsettings", {"kcm_clock"}},
        {"kcmshell6", {"kcm_clock"}},
        {"kcmshell5", {"clock"}},
        {"time-admin", {}},
    };
    for (const Tool& tool : kTools) {
        const QString name = QString::fromLatin1(tool.name);
        const QString found = find ? find(name) : QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            continue;
        Command c{found, {}};
        for (const char* a : tool.arguments)
            c.arguments.append(QString::fromLatin1(a));
        return c;
    }
    return std::nullopt;
}

Command ReminderCommand(const QString& programDir)
{
    return {programDir + QStringLiteral("/reminder"), {}};
}

bool StartDetached(const Command& command)
{
    return QProcess::startDetached(command.program, command.arguments);
}

} // namespace desktop
