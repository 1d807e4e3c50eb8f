// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that reach the desktop: the greeter's start-up toggle over a fresh home
// folder, starting the reminder and the date and time settings, and the three boxes of the Help menu.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/about/aboutboxes.h"
#include "calendar/app/mainmenu.h"
#include "calendar/dialogs/menuitems.h"
#include "desktop/greeterentry.h"
#include "platform/inifile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace
{

class DesktopCommands : public WindowTest
{
protected:
    QAction* toggle() { return window->mainMenu()->action(MenuItem::mnuSluzbyPriSpusteni); }
    QString link() const { return IniFile(paths().settingsFile).readString(u"Meniny"_qs, u"Link"_qs); }
    QString entry() const { return dir.filePath(QStringLiteral(".config/autostart/meniny.desktop")); }
};

} // namespace

TEST_F(DesktopCommands, GreeterToggleWritesAndRemovesExactlyTheSuitesEntryAndTheKey)
{
    writeSettings("[Moznosti]\nPSlovencina=1\n[Meniny]\nLink=\n");
    open();
    EXPECT_FALSE(toggle()->isChecked());

    toggle()->trigger();
    EXPECT_TRUE(toggle()->isChecked());
    EXPECT_EQ(link(), entry());
    const StartupEntry written = readStartupEntry(entry());
    EXPECT_TRUE(written.isOn());
    EXPECT_EQ(written.exec, QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/meniny")});
    // Only the key changes; the other keys and the file's order stay.
    EXPECT_TRUE(settingsBytes().startsWith("[Moznosti]\nPSlovencina=1\n[Meniny]\nLink=" + entry().toUtf8()));

    toggle()->trigger();
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_FALSE(QFileInfo::exists(entry()));
    EXPECT_EQ(link(), QString());
    EXPECT_TRUE(QDir(QFileInfo(entry()).path()).isEmpty()) << "nothing else was written there";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DesktopCommands, LinkNamingAnotherFileNeverChoosesWhatIsDeleted)
{
    const QString document = dir.filePath(QStringLiteral("diplomovka.odt"));
    writeFile(document, "thesis");
    CreateShortcut(greeterentry::Shortcut(QStringLiteral("/usr/bin")), entry());
    writeSettings("[Meniny]\nLink=" + document.toUtf8() + "\n");
    open();
    EXPECT_TRUE(toggle()->isChecked());
    toggle()->trigger();
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(readFile(document), QByteArray("thesis"));
    EXPECT_FALSE(QFileInfo::exists(entry()));
    EXPECT_EQ(link(), QString());
}

TEST_F(DesktopCommands, ForeignEntryOfTheSameNameIsLeftAloneAndTheFailureShown)
{
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Meniny\nExec=/opt/other/meniny\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry()).path()));
    writeFile(entry(), foreign);
    writeSettings("[Meniny]\nLink=\n");
    open();
    EXPECT_FALSE(toggle()->isChecked());
    toggle()->trigger();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(readFile(entry()), foreign);
    EXPECT_EQ(link(), QString());
}

TEST_F(DesktopCommands, EntryThatCannotBeWrittenLeavesTheMarkAndLinkAsTheyWere)
{
    // The autostart folder cannot be made: a file stands where it belongs.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral(".config"))));
    writeFile(QFileInfo(entry()).path(), "not a folder");
    writeSettings("[Meniny]\nLink=\n");
    open();
    toggle()->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(link(), QString());
    EXPECT_EQ(settingsBytes(), QByteArray("[Meniny]\nLink=\n"));
}

TEST_F(DesktopCommands, VanishedOrSwitchedOffEntryCountsAsOffAndTheToggleIsNotStuck)
{
    // The desktop's start-up settings removed the entry while Link still names it.
    writeSettings("[Meniny]\nLink=" + entry().toUtf8() + "\n");
    open();
    EXPECT_FALSE(toggle()->isChecked());
    toggle()->trigger(); // switches it on again, without an error box
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(toggle()->isChecked());
    EXPECT_TRUE(readStartupEntry(entry()).isOn());

    // ... or switched it off: the next activation shows it off.
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("X-GNOME-Autostart-enabled=false\n");
    file.close();
    window->LoadSettings();
    EXPECT_FALSE(toggle()->isChecked());
    toggle()->trigger();
    EXPECT_TRUE(toggle()->isChecked());
    EXPECT_TRUE(readStartupEntry(entry()).isOn());
    EXPECT_EQ(link(), entry());
}

TEST_F(DesktopCommands, ReminderAndDateTimeSettingsStartQuietly)
{
    // Neither the reminder beside this test program nor a settings tool on PATH: nothing happens.
    const ScopedEnv path("PATH", dir.path().toUtf8());
    open();
    window->mainMenu()->action(MenuItem::mnuSluzbyUpozornit)->trigger();
    window->mainMenu()->action(MenuItem::mnuSuborZmenaSysCasu)->trigger();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DesktopCommands, HelpBoxesOpenInTheInterfaceLanguageAndAreKept)
{
    writeSettings("[Moznosti]\nPSlovencina=0\n");
    open();
    about::TfrmProg* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        whileModal<about::TfrmProg>([&] { window->mainMenu()->action(MenuItem::mnuPomocOPrograme)->trigger(); },
                                    [&](about::TfrmProg& box) {
                                        EXPECT_EQ(box.windowTitle(), QStringLiteral("O programu"));
                                        EXPECT_EQ(box.parentWidget(), window.get());
                                        if (!first)
                                            first = &box;
                                        EXPECT_EQ(&box, first) << "made on first use and kept";
                                        box.BtnOK->click();
                                    });
    }
    whileModal<about::TfrmAutor>([&] { window->mainMenu()->action(MenuItem::mnuPomocOAutorovi)->trigger(); },
                                 [](about::TfrmAutor& box) {
                                     EXPECT_EQ(box.windowTitle(), QStringLiteral("O autorovi"));
                                 });
    whileModal<about::TfrmNaNete>(
        [&] { window->mainMenu()->action(MenuItem::mnuPomocNaInternete)->trigger(); },
        [](about::TfrmNaNete& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Na internetu"));
            EXPECT_EQ(box.Image1->accessibleName(), QStringLiteral("Zorvanik na internetu"));
        });
}
