// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder: one instance per user, its main window on screen, the alerts tested every second.
#include "desktop/shortcut.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/fontwarmup.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "reminder/alerts/alertsprefetch.h"
#include "reminder/alerts/captions.h"
#include "reminder/alerts/options.h"
#include "reminder/alerts/remind.h"
#include "reminder/startwarmup.h"
#include "reminder/frmmain.h"
#include "reminder/singleinstance.h"
#include "reminder/sleepwatch.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    FontWarmUp fonts;
    Application::requireDisplay(argc, argv, QStringLiteral("reminder"), [] {
        return reminder::StartLanguage(folders::settingsFile()) == reminder::Language::Czech ? QStringLiteral("cs")
                                                                                             : QStringLiteral("sk");
    });
    // The alerts are read while the application connects to the display (a second start reads them for
    // nothing, and ends).
    const reminder::Language language = reminder::StartLanguage(folders::settingsFile());
    reminder::AlertsPrefetch alerts(reminder::TReminder::DataPath(), language);
    Application app(argc, argv);
    const reminder::StartWarmUp warmUp;
    fonts.wait();
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Reminder"));
    // The pop-up closing while the main window is in the tray must not end the program; the main
    // window's close does.
    Application::setQuitOnLastWindowClosed(false);

    reminder::SingleInstance instance(QStringLiteral("zorvanik-reminder"), folders::dataFile(QStringLiteral("reminder.lock")));
    switch (instance.start()) {
    case reminder::SingleInstance::Start::First:
        break;
    case reminder::SingleInstance::Start::Shown:
        return 0;
    case reminder::SingleInstance::Start::Unreachable: {
        const QString text =
            reminder::pick(reminder::kAnotherReminderRuns, language).arg(QDir::toNativeSeparators(instance.lockFile()));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        Application::setToolkitLanguage(language == reminder::Language::Czech ? QStringLiteral("cs")
                                                                               : QStringLiteral("sk"));
        QMessageBox box(QMessageBox::Warning, QString::fromUtf16(reminder::kWindowCaption), text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    }

    records::removeSuiteLeftovers();
    // Qt's own texts (the buttons of message boxes) and its calendars follow the language, before the
    // window is built: a change of them afterwards would draw the whole window again.
    Application::setToolkitLanguage(language == reminder::Language::Czech    ? QStringLiteral("cs")
                                    : language == reminder::Language::English ? QStringLiteral("en")
                                                                              : QStringLiteral("sk"));
    const SystemClock clock;
    reminder::TfrmMain frmMain(clock,
                               {reminder::TReminder::DataPath(), startupEntryPath(QStringLiteral("reminder")),
                                paths::programFile(), reminder::OptionsPath()},
                               language, nullptr, &alerts);
    QObject::connect(&frmMain, &reminder::TfrmMain::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &reminder::SingleInstance::showRequested, &frmMain,
                     &reminder::TfrmMain::showFromAnotherStart);
    frmMain.show();
    // The end of a sleep, from logind, once the window is up (the system bus is not needed to start).
    QTimer::singleShot(0, &frmMain, [&frmMain] {
        auto* watch = new reminder::TSleepWatch(QDBusConnection::systemBus(), &frmMain);
        QObject::connect(watch, &reminder::TSleepWatch::resumed, &frmMain, &reminder::TfrmMain::resumeStep);
    });
    return app.exec();
}
