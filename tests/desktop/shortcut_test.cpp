// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up entries: special folders, the desktop entry that CreateShortcut writes (quoting, mark,
// UTF-8), the reader that tells ours from another program's and a switched-off entry, and deleting.
#include "desktop/desktopentry.h"
#include "desktop/shortcut.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "tests/support/refusedremoval.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace
{

// A fresh home folder with nothing in it, and no XDG variables pointing elsewhere.
class FreshHome : public ::testing::Test
{
    QTemporaryDir dir; // first: the members below are made from it

protected:
    QString home = dir.path();
    QString autostart = home + QStringLiteral("/.config/autostart");

private:
    ScopedEnv m_home{"HOME", dir.path().toUtf8()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv m_data{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv m_cache{"XDG_CACHE_HOME", std::nullopt};
    ScopedEnv m_configDirs{"XDG_CONFIG_DIRS", std::nullopt};
    ScopedEnv m_dataDirs{"XDG_DATA_DIRS", std::nullopt};
};

TShortCut reminderShortcut(const QString& program)
{
    TShortCut s;
    s.Path = program;
    s.WorkingDirectory = QFileInfo(program).absolutePath();
    s.Description = QStringLiteral("Reminder");
    s.Comment = QStringLiteral("Recurring alerts");
    s.CommentSk = QStringLiteral("Opakované upozornenia");
    s.IconLocation = QStringLiteral("zorvanik-reminder");
    return s;
}

TEST_F(FreshHome, StartupFolderIsTheAutostartFolderBeforeItExists)
{
    EXPECT_EQ(GetShellFolder(false, sfStartup), autostart);
    EXPECT_FALSE(QFileInfo::exists(autostart)) << "looking a folder up creates nothing";
    EXPECT_EQ(startupEntryPath(QStringLiteral("reminder")), autostart + QStringLiteral("/reminder.desktop"));
}

TEST_F(FreshHome, CreateShortcutMakesTheFolderAndAnEntryThatReadsBackAsOn)
{
    const QString link = startupEntryPath(QStringLiteral("reminder"));
    const QString program = QStringLiteral("/opt/Zorvaník Pro/bin/reminder");
    CreateShortcut(reminderShortcut(program), link);
    ASSERT_TRUE(QFileInfo(link).isFile());
    EXPECT_EQ(QFileInfo(link).permissions() & (QFile::WriteOther | QFile::WriteGroup), QFile::Permissions());

    const QByteArray text = readFile(link);
    EXPECT_EQ(text, QByteArray("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Reminder\n"
                               "Comment=Recurring alerts\n"
                               "Comment[sk]=Opakovan\xc3\xa9 upozornenia\n"
                               "TryExec=/opt/Zorvan\xc3\xadk Pro/bin/reminder\n"
                               "Exec=\"/opt/Zorvan\xc3\xadk Pro/bin/reminder\"\n"
                               "Path=/opt/Zorvan\xc3\xadk Pro/bin\n"
                               "Icon=zorvanik-reminder\n"
                               "Terminal=false\n"
                               "X-Zorvanik-Program=reminder\n"));
    const StartupEntry entry = readStartupEntry(link);
    EXPECT_TRUE(entry.isOn());
    EXPECT_EQ(entry.exec, QStringList{program});

    // Written anew over our own entry, and then deleted.
    CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link);
    EXPECT_EQ(readStartupEntry(link).exec, QStringList{QStringLiteral("/usr/bin/reminder")});
    EXPECT_TRUE(deleteStartupEntry(link));
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_FALSE(readStartupEntry(link).exists);
    EXPECT_FALSE(deleteStartupEntry(link)) << "a missing entry raises nothing";
}

TEST_F(FreshHome, OurEntryThatCannotBeDeletedIsToldWithTheReasonInTheInterfaceLanguage)
{
    // Our entry reached through /proc/self/fd: it reads as ours (its mark is the name there, the
    // descriptor's number), but that name cannot be unlinked, by any user.
    ASSERT_TRUE(QDir().mkpath(autostart));
    QFile open(autostart + QStringLiteral("/entry.desktop"));
    ASSERT_TRUE(open.open(QIODevice::ReadWrite));
    const QString name = descriptorName(open);
    const QString written = startupEntryPath(QString::number(open.handle()));
    CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), written);
    ASSERT_GT(open.write(readFile(written)), 0);
    ASSERT_TRUE(open.flush());
    ASSERT_TRUE(readStartupEntry(name).ours);
    try {
        deleteStartupEntry(name);
        ADD_FAILURE() << "an entry that stays is an error";
    } catch (const IoError& e) {
        expectRefusalToldInTheInterfaceLanguage(e);
    }
    EXPECT_TRUE(QFileInfo::exists(open.fileName()));
}

TEST_F(FreshHome, EntryPassesTheDesktopFileValidator)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    const QString link = startupEntryPath(QStringLiteral("meniny"));
    TShortCut s = reminderShortcut(QStringLiteral("/opt/a b/$x/100%/meniny"));
    s.Description = QStringLiteral("Meniny");
    CreateShortcut(s, link);
    QProcess p;
    p.start(validator, {link});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString() << p.readAllStandardError().toStdString();
}

struct ForeignCase {
    const char* name;
    QByteArray text;
};

// Files named like ours that another program (or the user) put there: never ours, never changed.
const ForeignCase kForeign[] = {
    {"NoMark", "[Desktop Entry]\nType=Application\nName=Reminder\nExec=/usr/bin/other-reminder\n"},
    {"MarkOfTheOtherProgram", "[Desktop Entry]\nType=Application\nExec=/usr/bin/meniny\nX-Zorvanik-Program=meniny\n"},
    {"MarkInAnotherGroup",
     "[Desktop Entry]\nType=Application\nExec=/usr/bin/x\n[Desktop Action a]\nX-Zorvanik-Program=reminder\n"},
    {"MarkBeforeAnyGroup", "X-Zorvanik-Program=reminder\n[Desktop Entry]\nExec=/usr/bin/x\n"},
    {"LocalisedMarkKey", "[Desktop Entry]\nExec=/usr/bin/x\nX-Zorvanik-Program[sk]=reminder\n"},
    {"NotAnEntryAtAll", "\x89PNG\r\n\x1a\n\0\0\0"},
    {"Empty", ""},
};

TEST_F(FreshHome, AnotherProgramsEntryIsNeitherOursNorChangedNorDeleted)
{
    const QString link = startupEntryPath(QStringLiteral("reminder"));
    ASSERT_TRUE(QDir().mkpath(autostart));
    for (const ForeignCase& c : kForeign) {
        SCOPED_TRACE(c.name);
        writeFile(link, c.text);
        const StartupEntry entry = readStartupEntry(link);
        EXPECT_TRUE(entry.exists);
        EXPECT_FALSE(entry.ours);
        EXPECT_FALSE(entry.isOn());
        EXPECT_THROW(CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link), IoError);
        EXPECT_FALSE(deleteStartupEntry(link));
        EXPECT_EQ(readFile(link), c.text);
    }
}

TEST_F(FreshHome, FolderLinkToNowhereAndUnwritableFolderAreReported)
{
    const QString link = startupEntryPath(QStringLiteral("reminder"));
    ASSERT_TRUE(QDir().mkpath(link)); // a folder where the entry would be
    EXPECT_TRUE(readStartupEntry(link).exists);
    EXPECT_FALSE(readStartupEntry(link).ours);
    EXPECT_THROW(CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link), IoError);
    ASSERT_TRUE(QDir(link).removeRecursively());

    ASSERT_TRUE(QFile::link(home + QStringLiteral("/nowhere"), link));
    EXPECT_TRUE(readStartupEntry(link).exists);
    EXPECT_THROW(CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link), IoError);
    EXPECT_FALSE(deleteStartupEntry(link));
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QDir(autostart).removeRecursively());

    // The autostart folder cannot be made: a file stands where it would be.
    writeFile(autostart, "not a folder");
    EXPECT_THROW(CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link), IoError);
    EXPECT_EQ(readFile(autostart), QByteArray("not a folder"));
}

struct SwitchCase {
    const char* name;
    const char* extra; // lines added to our own entry
    bool on;
};

const SwitchCase kSwitches[] = {
    {"Plain", "", true},
    {"Hidden", "Hidden=true\n", false},
    {"HiddenWithBlanksAndCase", "Hidden = True \n", false},
    {"HiddenFalse", "Hidden=false\n", true},
    {"GnomeDisabled", "X-GNOME-Autostart-enabled=false\n", false},
    {"GnomeDisabledAsZero", "X-GNOME-Autostart-enabled=0\n", false},
    {"GnomeEnabled", "X-GNOME-Autostart-enabled=true\n", true},
    {"LastOfTwoCounts", "Hidden=true\nHidden=false\n", true},
    {"HiddenInAnotherGroupDoesNotCount", "[Desktop Action x]\nHidden=true\n", true},
};

TEST_F(FreshHome, EntrySwitchedOffByTheDesktopCountsAsOffAndIsStillOurs)
{
    const QString link = startupEntryPath(QStringLiteral("reminder"));
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link);
        QByteArray text = readFile(link) + c.extra;
        text.replace('\n', "\r\n"); // line ends of another editor
        writeFile(link, text);
        const StartupEntry entry = readStartupEntry(link);
        EXPECT_TRUE(entry.ours);
        EXPECT_EQ(entry.isOn(), c.on);
        // Ticking the box again writes the entry anew, switched on.
        CreateShortcut(reminderShortcut(QStringLiteral("/usr/bin/reminder")), link);
        EXPECT_TRUE(readStartupEntry(link).isOn());
    }
    EXPECT_TRUE(deleteStartupEntry(link));
}

TEST_F(FreshHome, FoldersOfEveryIndex)
{
    const QString config = home + QStringLiteral("/.config");
    const QString data = home + QStringLiteral("/.local/share");
    struct Row {
        int index;
        QString user;
        QString allUsers;
    } rows[] = {
        {sfAppData, data, {}},
        {sfCache, home + QStringLiteral("/.cache"), {}},
        {sfCookies, {}, {}},
        {sfFavorites, {}, {}},
        {sfFonts, data + QStringLiteral("/fonts"), QStringLiteral("/usr/local/share/fonts")},
        {sfHistory, {}, {}},
        {sfNetHood, {}, {}},
        {sfPrintHood, {}, {}},
        {sfPrograms, data + QStringLiteral("/applications"), QStringLiteral("/usr/local/share/applications")},
        {sfRecent, {}, {}},
        {sfSendTo, {}, {}},
        {sfStartMenu, data + QStringLiteral("/applications"), QStringLiteral("/usr/local/share/applications")},
        {sfStartup, config + QStringLiteral("/autostart"), QStringLiteral("/etc/xdg/autostart")},
        {17, {}, {}},
        {-1, {}, {}},
        {1000, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(GetShellFolder(false, r.index), r.user);
        EXPECT_EQ(GetShellFolder(true, r.index), r.allUsers);
    }
    // The folders of xdg-user-dirs are absolute when there is one.
    for (int index : {int(sfDesktop), int(sfMyPictures), int(sfPersonal), int(sfTemplates)}) {
        const QString folder = GetShellFolder(false, index);
        EXPECT_TRUE(folder.isEmpty() || QDir::isAbsolutePath(folder)) << index;
    }
}

TEST_F(FreshHome, XdgVariablesAreFollowedAndRelativeOnesIgnored)
{
    {
        ScopedEnv config("XDG_CONFIG_HOME", home.toUtf8() + "/conf");
        ScopedEnv dirs("XDG_CONFIG_DIRS", QByteArray("relative:/opt/xdg:/etc/xdg"));
        EXPECT_EQ(GetShellFolder(false, sfStartup), home + QStringLiteral("/conf/autostart"));
        EXPECT_EQ(GetShellFolder(true, sfStartup), QStringLiteral("/opt/xdg/autostart"));
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", QByteArray("conf"));
        ScopedEnv dirs("XDG_CONFIG_DIRS", QByteArray(""));
        EXPECT_EQ(GetShellFolder(false, sfStartup), autostart);
        EXPECT_EQ(GetShellFolder(true, sfStartup), QStringLiteral("/etc/xdg/autostart"));
    }
}

struct ExecCase {
    const char* name;
    const char* argument; // UTF-8
    const char* inFile;   // the argument as Exec holds it in the file
};

// The quoting of the Desktop Entry Specification: reserved characters quote the argument, '"', '`', '$'
// and '\' are escaped inside the quotes, and the string escape comes on top (a backslash becomes four).
const ExecCase kExec[] = {
    {"Plain", "/usr/bin/reminder", "/usr/bin/reminder"},
    {"Blank", "/opt/my apps/reminder", "\"/opt/my apps/reminder\""},
    {"DoubleQuote", "/opt/a\"b/reminder", "\"/opt/a\\\\\"b/reminder\""},
    {"Backslash", "/opt/a\\b/reminder", "\"/opt/a\\\\\\\\b/reminder\""},
    {"Dollar", "/opt/$HOME/reminder", "\"/opt/\\\\$HOME/reminder\""},
    {"Backtick", "/opt/`id`/reminder", "\"/opt/\\\\`id\\\\`/reminder\""},
    {"Percent", "/opt/100%/reminder", "/opt/100%%/reminder"},
    {"PercentAndBlank", "/opt/%f x/reminder", "\"/opt/%%f x/reminder\""},
    {"Newline", "/opt/a\nb", "\"/opt/a\\nb\""},
    {"Tab", "/opt/a\tb", "\"/opt/a\\tb\""},
    {"SingleQuoteAndShellCharacters", "/opt/it's;&|<>~*?#()", "\"/opt/it's;&|<>~*?#()\""},
    {"Empty", "", "\"\""},
    {"Unicode", "/opt/Zorvaník/ľščťžýáíé", "/opt/Zorvaník/ľščťžýáíé"},
    {"Equals", "/opt/a=b", "/opt/a=b"},
};

TEST(DesktopEntryExec, ArgumentsAreQuotedAndReadBackUnchanged)
{
    for (const ExecCase& c : kExec) {
        SCOPED_TRACE(c.name);
        const QString argument = QString::fromUtf8(c.argument);
        EXPECT_EQ(desktopentry::quoteExecArgument(argument), QString::fromUtf8(c.inFile));
        bool ok = false;
        const QStringList back = desktopentry::splitExec(desktopentry::execLine({argument, QStringLiteral("-x")}), &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(back, (QStringList{argument, QStringLiteral("-x")}));
    }
}

TEST(DesktopEntryExec, ReaderDropsFieldCodesAndRefusesAnOpenQuote)
{
    bool ok = false;
    EXPECT_EQ(desktopentry::splitExec(u"reminder %U --a  %% \"%%f\"", &ok),
              (QStringList{QStringLiteral("reminder"), QStringLiteral("--a"), QStringLiteral("%"), QStringLiteral("%f")}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(desktopentry::splitExec(u"\"/opt/a b", &ok), QStringList());
    EXPECT_FALSE(ok);
}

TEST(DesktopEntryValues, StringEscapesRoundTrip)
{
    for (const char* text : {"", " leading", "a\\b", "line\nbreak\ttab\rcr", "\\s stays", "trailing\\"}) {
        const QString value = QString::fromUtf8(text);
        EXPECT_EQ(desktopentry::unescapeValue(desktopentry::escapeValue(value)), value) << text;
    }
    EXPECT_EQ(desktopentry::unescapeValue(u"a\\qb\\"), QStringLiteral("a\\qb\\")) << "unknown escapes stay";
}

TEST(DesktopEntryReader, ReadsOnlyTheDesktopEntryGroup)
{
    const auto keys = desktopentry::readGroup("# comment\n[Other]\nName=no\n[Desktop Entry]\r\n  Name =  Yes \n"
                                              "broken line\n=no key\nExec=a=b\n[Desktop Entry x]\nIcon=no\n");
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Yes "));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("a=b"));
    EXPECT_FALSE(keys.contains(QStringLiteral("Icon")));
    EXPECT_EQ(keys.size(), 2);
}

} // namespace

// A desktop entry is UTF-8: a program in a folder whose name has other bytes cannot be named in one, and
// an entry without the program's path would start nothing. Both are refused, told in the interface
// language, and nothing is written (an installed suite under such a folder wrote Exec="" and
// Exec=/meniny).
TEST_F(FreshHome, AnEntryThatCannotNameItsProgramIsRefusedAndNotWritten)
{
    const QString link = startupEntryPath(QStringLiteral("reminder"));
    struct Row {
        const char* name;
        QString program;
        int error;
        const char16_t* slovak;
    };
    const Row rows[] = {
        {"a folder whose name is not UTF-8", paths::decode("/opt/Zorvanik\xff\xfe/bin/reminder"),
         ioerror::kNameNotText, u"cesta k programu obsahuje bajty mimo UTF-8"},
        {"no program path", QString(), ENOENT, u"súbor alebo priečinok neexistuje"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            CreateShortcut(reminderShortcut(row.program), link);
            ADD_FAILURE() << "written";
        } catch (const IoError& e) {
            EXPECT_EQ(e.systemError(), row.error);
            EXPECT_TRUE(e.text(true).contains(QString::fromUtf16(row.slovak))) << e.text(true).toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(link));
    }
}
