// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The change lock of a folder and the lock a program holds while it runs, against another holder (a
// descriptor of its own, as another program has) and against lock files a hostile user could shape.
#include "platform/filelock.h"
#include "platform/filestamp.h"

#include "platform/ioerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Another program's attempt on the folder's lock: true when it would get it now.
bool otherGetsFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool got = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return got;
}

TEST(ChangeLock, KeepsAnotherHolderOutForItsLifeOnlyAndNeverWaitsOnItself)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.dat"));
    {
        const filelock::ChangeLock lock(file);
        EXPECT_FALSE(otherGetsFolder(dir.path()));
        // A change that is part of this one (the same process) goes on at once.
        const filelock::ChangeLock nested(file, 0);
        EXPECT_FALSE(otherGetsFolder(dir.path()));
        // Another thread (a sync in the background) waits as another program does.
        int refusal = 0;
        std::thread([&] {
            try {
                const filelock::ChangeLock other(file, 30);
            } catch (const IoError& e) {
                refusal = e.systemError();
            }
        }).join();
        EXPECT_EQ(refusal, EWOULDBLOCK);
    }
    EXPECT_TRUE(otherGetsFolder(dir.path()));
}

TEST(ChangeLock, WaitsForAnotherHolderThenRefusesWithTheReason)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.dat"));
    const int other = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    try {
        const filelock::ChangeLock lock(file, 30);
        ADD_FAILURE() << "taken while another program held it";
    } catch (const IoError& e) {
        EXPECT_EQ(e.action(), IoError::Write);
        EXPECT_EQ(e.path(), file);
        EXPECT_EQ(e.systemError(), EWOULDBLOCK);
        EXPECT_TRUE(e.text(false).contains(QStringLiteral("soubor právě mění jiný program"))) << e.text(false).toStdString();
    }
    ::close(other);
    EXPECT_NO_THROW(filelock::ChangeLock(file, 0));
}

TEST(ChangeLock, AMissingFolderNeedsNoLock)
{
    QTemporaryDir dir;
    EXPECT_NO_THROW(filelock::ChangeLock(dir.filePath(QStringLiteral("none/notes.dat"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
}

TEST(RunLock, OneHolderAtATimeAndWhatItWritesIsReadByTheNext)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.lock"));
    EXPECT_FALSE(filelock::RunLock::heldByAnother(path));
    auto first = std::make_unique<filelock::RunLock>(path);
    ASSERT_EQ(first->acquire(), filelock::RunLock::Result::Acquired);
    EXPECT_TRUE(first->write("/run/user/1000/zorvanik-reminder-1\n"));
    EXPECT_TRUE(first->write("/run/s\n")) << "a second write replaces the first";
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    filelock::RunLock second(path);
    EXPECT_EQ(second.acquire(), filelock::RunLock::Result::Taken);
    EXPECT_FALSE(second.held());
    EXPECT_FALSE(second.write("x"));
    EXPECT_EQ(second.read(), QByteArray("/run/s\n"));
    EXPECT_TRUE(filelock::RunLock::heldByAnother(path));
    EXPECT_EQ(second.acquire(), filelock::RunLock::Result::Taken) << "the probe took nothing";

    first.reset();
    EXPECT_FALSE(filelock::RunLock::heldByAnother(path));
    EXPECT_EQ(second.acquire(), filelock::RunLock::Result::Acquired);
}

// Each write leaves exactly its text, whatever was there before; the same text again leaves the file
// untouched (no change of its records on the disk at every start).
TEST(RunLock, AWriteLeavesExactlyItsTextAndTheSameTextLeavesTheFileAlone)
{
    const struct {
        const char* name;
        QByteArray before, after;
    } cases[] = {
        {"longer", "/run/a\n", "/run/user/1000/zorvanik-reminder-1\n"},
        {"shorter", "/run/user/1000/zorvanik-reminder-1\n", "/run/a\n"},
        {"longer with the same start", "/run/a\n", "/run/a\n/b\n"},
        {"shorter with the same start", "/run/a\n/b\n", "/run/a\n"},
        {"nothing", "/run/a\n", ""},
        {"the same", "/run/a\n", "/run/a\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reminder.lock"));
        filelock::RunLock lock(path);
        ASSERT_EQ(lock.acquire(), filelock::RunLock::Result::Acquired);
        ASSERT_TRUE(lock.write(c.before));
        const FileStamp written = stampOf(path);
        ASSERT_TRUE(lock.write(c.after));
        EXPECT_EQ(readFile(path), c.after);
        EXPECT_EQ(stampOf(path) == written, c.before == c.after) << "the file was written for nothing, or not at all";
    }
}

TEST(RunLock, ALockFileOfTheWrongShapeIsRefusedWithoutHarm)
{
    struct Row {
        const char* name;
        std::function<void(const QString& path, const QString& dir)> make;
    } rows[] = {
        {"a link to another file",
         [](const QString& path, const QString& dir) {
             writeFile(dir + QStringLiteral("/target"), "keep");
             ASSERT_TRUE(QFile::link(dir + QStringLiteral("/target"), path));
         }},
        {"a dangling link", [](const QString& path, const QString& dir) { ASSERT_TRUE(QFile::link(dir + QStringLiteral("/none"), path)); }},
        {"a FIFO", [](const QString& path, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"a folder", [](const QString& path, const QString&) { ASSERT_TRUE(QDir().mkdir(path)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reminder.lock"));
        row.make(path, dir.path());
        filelock::RunLock lock(path);
        EXPECT_EQ(lock.acquire(), filelock::RunLock::Result::Failed);
        EXPECT_NE(lock.error(), 0);
        EXPECT_TRUE(lock.read().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
        if (QFileInfo::exists(dir.filePath(QStringLiteral("target"))))
            EXPECT_EQ(readFile(dir.filePath(QStringLiteral("target"))), QByteArray("keep"));
    }
}

} // namespace
