// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's windows, in the private library libzorvanik_windows.so that zorvanik loads only when it
// opens a window: the command line's options run without the window system's libraries.
#include "calendar/app/bigform.h"
#include "calendar/app/captions.h"
#include "calendar/app/largeview.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/app/syncloader.h"
#include "calendar/app/windowsmain.h"
#include "calendar/model/poznamky.h"
#include "calendar/notes/notessession.h"
#include "calendar/settings/settings.h"
#include "desktop/programicon.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/fontwarmup.h"
#include "platform/paths.h"
#include "platform/records.h"

#include <QPointer>

int zorvanik_windows_main(int argc, char** argv)
{
    // fontconfig reads its files while the display is reached and the application is made.
    FontWarmUp fonts;
    Application::requireDisplay(argc, argv, QStringLiteral("zorvanik"), [] {
        return core::SettingsStore(folders::settingsFile()).load().pSlovencina ? QStringLiteral("sk")
                                                                               : QStringLiteral("cs");
    });
    // A start in the large view reads the notes on a thread of its own while the windows are built.
    std::unique_ptr<NotesPrefetch> notesRead;
    if (core::SettingsStore(folders::settingsFile()).load().formType)
        notesRead = std::make_unique<NotesPrefetch>(notes::FilePath());
    Application app(argc, argv);
    fonts.wait();
    app.setApplicationName(QStringLiteral("zorvanik"));
    // The title of the error boxes. No application display name: Qt would append it to every window's
    // title, and the titles are exactly the windows' captions.
    Application::setProgramTitle(QString::fromUtf16(core::kProgramTitle));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Zorvanik"));

    records::removeSuiteLeftovers();
    SystemClock clock;
    TfrmMain window(clock, MainPaths::standard());
    // Both windows live for the whole run once built (the large view when it is first needed); the
    // settings choose the one shown at start, and closing the shown one saves the settings and ends the
    // program.
    LargeView large(window, clock, notes::FilePath());
    QWidget& shown = window.largeMode() ? static_cast<QWidget&>(large.view(std::move(notesRead))) : window;
    desktop::setProgramIconAfterFirstPaint(&shown, QStringLiteral("sk.zorvanik.Zorvanik"));
    // The sync with a calendar server, when the user set one up: in the background, its state in both
    // status bars; what it brings in is shown at once.
    SyncLoader sync(window.mainMenu()->action(MenuItem::mnuSuborSynchronizacia),
                    {folders::settingsFile(), {window.sbMain}, &shown, [&window] { return window.language() == Language::Slovak; },
                     [&large] {
                         TfrmBig* big = large.built();
                         if (!big || !big->isVisible())
                             return;
                         (void)big->session().refresh();
                         big->RefreshListBox();
                         big->WriteNotesToMemos();
                     }});
    large.whenBuilt([sync = QPointer<SyncLoader>(&sync)](TfrmBig& big) {
        if (!sync)
            return;
        sync->showIn(big.sbMainBig);
        // Every change of the notes (the editor, the large view, import, delete) is written by the one
        // session: a sync follows it a little later, one for a run of changes.
        big.session().setWritten([sync] {
            if (sync)
                sync->changed();
        });
    });
    shown.show();
    return app.exec();
}
