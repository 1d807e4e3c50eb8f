// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvanik: the calendar program.
#include "calendar/app/bigform.h"
#include "calendar/app/captions.h"
#include "calendar/app/commandline.h"
#include "calendar/app/mainwindow.h"
#include "calendar/model/poznamky.h"
#include "calendar/settings/settings.h"
#include "desktop/programicon.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/records.h"

#include "calendar/sync/synccommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char** argv)
{
    // One sync with the calendar server, for a timer: the secret store and the network need an event
    // loop, but no window.
    if (argc == 2 && QByteArrayView(argv[1]) == "--sync") {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("zorvanik"));
        QTextStream out(stdout), err(stderr);
        return calsync::runSyncCommand(out, err, commandline::languageFromEnvironment() == Language::Slovak);
    }
    // Every argument that is not one of Qt's own options (-platform NAME...) is the command line's: it
    // prints and ends, or refuses what it does not know; no window, no application object, the settings
    // neither read nor written. The output is in the locale's character set.
    if (const QStringList arguments = Application::programArguments(argc, argv); !arguments.isEmpty()) {
        // Before any file is opened: a closed stream's number must not go to a file.
        console::guardStandardDescriptors();
        SystemClock clock;
        return commandline::runOnDescriptors(STDOUT_FILENO, STDERR_FILENO, arguments, clock,
                                             commandline::languageFromEnvironment(), notes::FilePath());
    }

    Application::requireDisplay(argc, argv, QStringLiteral("zorvanik"), [] {
        return core::SettingsStore(folders::settingsFile()).load().pSlovencina ? QStringLiteral("sk")
                                                                               : QStringLiteral("cs");
    });
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("zorvanik"));
    // The title of the error boxes. No application display name: Qt would append it to every window's
    // title, and the titles are exactly the windows' captions.
    Application::setProgramTitle(QString::fromUtf16(core::kProgramTitle));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Zorvanik"));

    records::removeSuiteLeftovers();
    SystemClock clock;
    TfrmMain window(clock, MainPaths::standard());
    // Both windows live for the whole run; the settings choose the one shown at start, and closing the
    // shown one saves the settings and ends the program.
    TfrmBig big(window, clock, notes::FilePath());
    big.placeFromSettings();
    QWidget& shown = window.largeMode() ? static_cast<QWidget&>(big) : window;
    desktop::setProgramIconAfterFirstPaint(&shown, QStringLiteral("sk.zorvanik.Zorvanik"));
    shown.show();
    return app.exec();
}
