// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One sync with the calendar server, in the private library libzorvanik_sync.so that zorvanik loads
// only for `zorvanik --sync`: the secret store's and the network's libraries stay out of every other start.
#include "calendar/app/commandline.h"
#include "calendar/app/syncmain.h"

#include "calendar/sync/synccommand.h"

#include <QCoreApplication>
#include <QTextStream>

int zorvanik_sync_main(int argc, char** argv)
{
    // The secret store and the network need an event loop, but no window.
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("zorvanik"));
    QTextStream out(stdout), err(stderr);
    return calsync::runSyncCommand(out, err, commandline::languageFromEnvironment() == Language::Slovak);
}
