// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder: one instance per user, its main window on screen, the alerts tested every second.
#include "application.h"
#include "captions.h"
#include "clock.h"
#include "folders.h"
#include "frmmain.h"
#include "paths.h"
#include "records.h"
#include "remind.h"
#include "shortcut.h"
#include "singleinstance.h"

#include <QTimer>

int main(int argc, char** argv)
{
    Application::requireDisplay(argc, argv, QStringLiteral("reminder"), [] {
        return reminder::StartLanguage(folders::settingsFile()) == reminder::Language::Czech ? QStringLiteral("cs")
                                                                                             : QStringLiteral("sk");
    });
    Application app(argc, argv);
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Reminder"));
    // The pop-up closing while the main window is in the tray must not end the program; the main
    // window's close does.
    Application::setQuitOnLastWindowClosed(false);

    reminder::SingleInstance instance(QStringLiteral("zorvanik-reminder"));
    if (!instance.acquire())
        return 0;

    records::removeSuiteLeftovers();
    const SystemClock clock;
    const reminder::Language language = reminder::StartLanguage(folders::settingsFile());
    reminder::TfrmMain frmMain(clock,
                               {reminder::TReminder::DataPath(), startupEntryPath(QStringLiteral("reminder")),
                                paths::programFile()},
                               language);
    QObject::connect(&frmMain, &reminder::TfrmMain::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &reminder::SingleInstance::showRequested, &frmMain,
                     &reminder::TfrmMain::showFromAnotherStart);
    frmMain.show();
    // Qt's own texts (the buttons of message boxes) and its calendars follow the language; read once the
    // window is up.
    QTimer::singleShot(0, &app, [language] {
        Application::setToolkitLanguage(language == reminder::Language::Czech    ? QStringLiteral("cs")
                                        : language == reminder::Language::English ? QStringLiteral("en")
                                                                                  : QStringLiteral("sk"));
    });
    return app.exec();
}
