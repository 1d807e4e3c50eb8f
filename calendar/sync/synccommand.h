// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `zorvanik --sync`: one sync with the calendar set up in the program, for a timer or a script. The
// settings come from zorvanik.ini, the password from the secret store; the outcome is printed in the
// interface language. Exit code 0: done; 1: failed or waiting for the user's answer in the program;
// 2: not set up.
#include <QString>
#include <QTextStream>

namespace calsync
{

struct CommandPaths {
    QString settings; // zorvanik.ini
    QString notes;    // notes.dat
    QString alerts;   // reminder.dat
    QString state;    // sync.json
    static CommandPaths standard();
};

int runSyncCommand(QTextStream& out, QTextStream& err, bool slovak, const CommandPaths& paths = CommandPaths::standard());

} // namespace calsync
