// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's windows come from a library of their own: a start without a sync maps neither it nor the
// network's and the secret store's libraries; a start with a sync, or the menu command, loads it; a
// library that cannot be loaded is said, and the program goes on. Each test runs in a process of its
// own (what a process once mapped stays mapped).
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/syncloader.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QStatusBar>

namespace
{

// Whether this process has a file of that name mapped (the loader's own record of what it loaded).
bool mapped(const QString& name)
{
    const QList<QByteArray> lines = readFile(QStringLiteral("/proc/self/maps")).split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) { return line.contains(name.toLatin1()); });
}

const QString kLibraries[] = {QStringLiteral("libzorvanik_syncwindows.so"), QStringLiteral("libQt6Network.so"),
                              QStringLiteral("libqt6keychain.so")};

QLabel* syncLabel(QStatusBar* bar) { return bar->findChild<QLabel*>(QStringLiteral("sbSync")); }

class SyncLoaderTest : public WindowTest
{
protected:
    std::unique_ptr<SyncLoader> loader(QStatusBar* other, const char* library = calsync::kSyncWindowsLibrary)
    {
        return std::make_unique<SyncLoader>(
            item(*window, MenuItem::mnuSuborSynchronizacia),
            calsync::SyncPlaceSetup{paths().settingsFile, {window->sbMain, other}, window.get(), [] { return true; }, {}},
            library);
    }

    QStatusBar other; // the large view's status bar
};

} // namespace

TEST_F(SyncLoaderTest, WithoutASyncNothingOfItIsLoadedUntilItsMenuCommand)
{
    for (const QString& library : kLibraries)
        ASSERT_FALSE(mapped(library)) << "the test program itself maps " << library.toStdString();
    writeSettings("[Synchronizacia]\r\nZapnuta=0\r\nKalendar=https://example.org/cal/\r\nPouzivatel=anna\r\n");
    open();
    const std::unique_ptr<SyncLoader> sync = loader(&other);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sync->loaded());
    for (const QString& library : kLibraries)
        EXPECT_FALSE(mapped(library)) << library.toStdString();
    EXPECT_EQ(syncLabel(window->sbMain), nullptr);

    // The menu command loads it and opens the set-up dialog, with what the file holds.
    bool dialogSeen = false;
    whileModal<QDialog>([&] { item(*window, MenuItem::mnuSuborSynchronizacia)->trigger(); },
                        [&](QDialog& dialog) { dialogSeen = dialog.objectName() == QLatin1String("TfrmSynchronizacia"); });
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(sync->loaded());
    for (const QString& library : kLibraries)
        EXPECT_TRUE(mapped(library)) << library.toStdString();
    // Its state has its place in both status bars (empty and hidden: the sync is switched off).
    for (QStatusBar* bar : {window->sbMain, &other}) {
        ASSERT_NE(syncLabel(bar), nullptr);
        EXPECT_TRUE(syncLabel(bar)->isHidden());
    }
    // The next use opens the dialog again, from the same library.
    dialogSeen = false;
    whileModal<QDialog>([&] { item(*window, MenuItem::mnuSuborSynchronizacia)->trigger(); },
                        [&](QDialog& dialog) { dialogSeen = dialog.objectName() == QLatin1String("TfrmSynchronizacia"); });
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(window->sbMain->findChildren<QLabel*>(QStringLiteral("sbSync")).size(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SyncLoaderTest, ASyncThatIsSetUpIsLoadedBeforeTheWindowIsShownAndShowsItsState)
{
    // Plain HTTP to another computer without the user's agreement: the sync fails at once, without the
    // secret store or the network, and says so.
    writeSettings("[Synchronizacia]\r\nZapnuta=1\r\nKalendar=http://example.org/cal/\r\nPouzivatel=anna\r\n");
    window = std::make_unique<TfrmMain>(clock, paths());
    const std::unique_ptr<SyncLoader> sync = loader(&other);
    EXPECT_TRUE(sync->loaded());
    EXPECT_TRUE(mapped(kLibraries[0]));
    window->show();
    for (QStatusBar* bar : {window->sbMain, &other}) {
        QLabel* label = syncLabel(bar);
        ASSERT_NE(label, nullptr);
        const QDeadlineTimer deadline(60000);
        while (label->text().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(label->text().isEmpty());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SyncLoaderTest, ALibraryThatCannotBeLoadedIsSaidAndTheProgramGoesOn)
{
    const struct {
        const char* name;
        const char* settings;
    } rows[] = {
        {"the menu command, no sync set up", ""},
        {"a start with a sync set up", "[Synchronizacia]\r\nZapnuta=1\r\nKalendar=https://example.org/cal/\r\nPouzivatel=anna\r\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors.clear();
        errorWindows.clear();
        writeSettings(r.settings);
        open();
        const std::unique_ptr<SyncLoader> sync = loader(&other, "libzorvanik_nosuchpart.so");
        QCoreApplication::processEvents();
        if (!*r.settings) {
            EXPECT_TRUE(errors.isEmpty());
            item(*window, MenuItem::mnuSuborSynchronizacia)->trigger();
        }
        EXPECT_FALSE(sync->loaded());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Časť programu sa nedá načítať: "))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QStringLiteral("libzorvanik_nosuchpart.so"))) << errors[0].toStdString();
        EXPECT_EQ(errorWindows[0], window.get());
        sync->changed(); // nothing to tell, nothing breaks
        EXPECT_TRUE(window->isVisible());
    }
}
