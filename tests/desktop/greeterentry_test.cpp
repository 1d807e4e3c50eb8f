// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The greeter's start-up entry as the main program's menu switches it, and the programs the main program
// starts, over a fresh home folder.
#include "desktop/greeterentry.h"
#include "desktop/programstarter.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "tests/support/bytefolder.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

class GreeterEntry : public ::testing::Test
{
    QTemporaryDir m_dir; // first: the members below are made from it

protected:
    const QString home = m_dir.path();
    const QString entry = home + QStringLiteral("/.config/autostart/meniny.desktop");
    const QString programDir = QStringLiteral("/opt/Zorvanik Pro/bin");

private:
    ScopedEnv m_home{"HOME", home.toUtf8()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv m_configDirs{"XDG_CONFIG_DIRS", std::nullopt};
};

} // namespace

TEST_F(GreeterEntry, OnAndOffWriteAndRemoveExactlyTheSuitesEntry)
{
    EXPECT_EQ(greeterentry::Path(), entry);
    EXPECT_FALSE(greeterentry::IsOn({}));

    const QString on = greeterentry::Toggle({}, programDir);
    EXPECT_EQ(on, entry);
    EXPECT_TRUE(greeterentry::IsOn(on));
    const StartupEntry written = readStartupEntry(entry);
    EXPECT_TRUE(written.ours);
    EXPECT_EQ(written.exec, QStringList{programDir + QStringLiteral("/meniny")});
    const QByteArray text = readFile(entry);
    EXPECT_TRUE(text.contains("\nName=Meniny\n"));
    EXPECT_TRUE(text.contains("\nPath=/opt/Zorvanik Pro/bin\n"));
    EXPECT_TRUE(text.contains("\nIcon=sk.zorvanik.Zorvanik\n"));

    EXPECT_EQ(greeterentry::Toggle(on, programDir), QString());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(greeterentry::IsOn(on));
}

TEST_F(GreeterEntry, VanishedOrSwitchedOffEntryCountsAsOffAndTheToggleIsNotStuck)
{
    // Link still names the entry, but the desktop's start-up settings removed it.
    EXPECT_FALSE(greeterentry::IsOn(entry));
    EXPECT_EQ(greeterentry::Toggle(entry, programDir), entry);
    EXPECT_TRUE(greeterentry::IsOn(entry));

    // ... or switched it off.
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(greeterentry::IsOn(entry));
    EXPECT_EQ(greeterentry::Toggle(entry, programDir), entry);
    EXPECT_TRUE(greeterentry::IsOn(entry));
    EXPECT_FALSE(readFile(entry).contains("Hidden"));
}

TEST_F(GreeterEntry, ForeignEntryAndAnotherFileNamedByLinkAreLeftAlone)
{
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Meniny\nExec=/opt/other/meniny\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    writeFile(entry, foreign);
    EXPECT_FALSE(greeterentry::IsOn(entry));
    EXPECT_THROW(greeterentry::Toggle(entry, programDir), IoError);
    EXPECT_EQ(readFile(entry), foreign);

    // Link names the user's document: switching off removes our entry and nothing else.
    QFile::remove(entry);
    const QString document = home + QStringLiteral("/diplomovka.odt");
    writeFile(document, "thesis");
    greeterentry::Toggle({}, programDir);
    EXPECT_EQ(greeterentry::Toggle(document, programDir), QString());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_EQ(readFile(document), QByteArray("thesis"));
}

TEST_F(GreeterEntry, NeverAPathFromAnEmptyFolder)
{
    for (const char* config : {"", "relative/folder"}) {
        SCOPED_TRACE(config);
        ScopedEnv xdg("XDG_CONFIG_HOME", QByteArray(config));
        EXPECT_EQ(greeterentry::Path(), entry);
        EXPECT_EQ(greeterentry::Toggle({}, programDir), entry);
        EXPECT_TRUE(QFileInfo::exists(entry));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/meniny.desktop")));
        greeterentry::Toggle(entry, programDir);
    }
}

TEST(DateTimeSettings, FirstKnownToolFoundOnTheMachine)
{
    const auto only = [](QStringList present) {
        return [present](const QString& name) {
            return present.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
    };
    using desktop::Command;
    EXPECT_EQ(desktop::DateTimeSettingsCommand(only({})), std::nullopt);
    EXPECT_EQ(desktop::DateTimeSettingsCommand(only({u"kcmshell5"_qs})),
              (Command{u"/usr/bin/kcmshell5"_qs, {u"clock"_qs}}));
    EXPECT_EQ(desktop::DateTimeSettingsCommand(only({u"systemsettings"_qs, u"gnome-control-center"_qs})),
              (Command{u"/usr/bin/gnome-control-center"_qs, {u"datetime"_qs}}));
    EXPECT_EQ(desktop::DateTimeSettingsCommand(only({u"time-admin"_qs})), (Command{u"/usr/bin/time-admin"_qs, {}}));
    // A finder that knows nothing gives nothing, and nothing is started.
    EXPECT_EQ(desktop::DateTimeSettingsCommand([](const QString&) { return QString(); }), std::nullopt);
}

TEST(ProgramStarter, ReminderBesideTheProgramStartedWithoutAShell)
{
    EXPECT_EQ(desktop::ReminderCommand(u"/opt/z/bin"_qs), (desktop::Command{u"/opt/z/bin/reminder"_qs, {}}));

    QTemporaryDir dir;
    // A program whose folder and name a shell would split, given an argument a shell would run.
    const QString folder = dir.filePath(QStringLiteral("Zorvanik Pro; touch injected"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/reminder");
    const QString out = dir.filePath(QStringLiteral("arguments"));
    writeFile(program, ("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" +
                        out + "'\n")
                           .toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(desktop::StartDetached({program, {u"$(touch injected2)"_qs}}));
    QDeadlineTimer deadline(60000); // a busy machine can take seconds to start a shell
    while (!QFileInfo::exists(out) && !deadline.hasExpired())
        QThread::msleep(5); // a detached process sends no signal when it ends
    EXPECT_EQ(readFile(out), QByteArray("1|$(touch injected2)|"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("injected2"))));
    EXPECT_FALSE(desktop::StartDetached({dir.filePath(QStringLiteral("missing")), {}}));
}

// The greeter's entry for a program folder whose name is not UTF-8 is refused (it read Exec=/meniny),
// and the reminder beside the main program is started under its folder's own bytes (it ran
// execve("/reminder")).
TEST_F(GreeterEntry, AProgramFolderThatIsNotUtf8KeepsItsBytes)
{
    const QByteArray odd = "/opt/Zorvanik\xff\xfe/bin";
    try {
        greeterentry::Toggle({}, paths::decode(odd));
        ADD_FAILURE() << "an entry was written";
    } catch (const IoError& e) {
        EXPECT_EQ(e.systemError(), ioerror::kNameNotText);
    }
    EXPECT_FALSE(QFileInfo::exists(entry));

    ByteFolder dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/Zorvanik\xff\xfe";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("started")));
    const QByteArray script = "#!/bin/sh\necho started > '" + out + ".tmp' && mv '" + out + ".tmp' '" + out + "'\n";
    const QByteArray program = folder + "/reminder";
    const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, script.constData(), size_t(script.size())), script.size());
    ::close(fd);
    const desktop::Command command = desktop::ReminderCommand(paths::decode(folder));
    EXPECT_EQ(paths::encode(command.program), program);
    ASSERT_TRUE(desktop::StartDetached(command));
    QDeadlineTimer deadline(60000); // a busy machine can take seconds to start a shell
    while (!QFileInfo::exists(QFile::decodeName(out)) && !deadline.hasExpired())
        QThread::msleep(5); // a detached process sends no signal when it ends
    EXPECT_EQ(readFile(QFile::decodeName(out)), QByteArray("started\n"));
}
