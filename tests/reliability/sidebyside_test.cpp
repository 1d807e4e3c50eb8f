// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves where the platform is less kind than a local disk: two programs saving one file beside each
// other on a file system without unnamed temporary files (NFS, FUSE), a system without /proc (some
// containers), and a mode change that fails.
#include "platform/ioerror.h"
#include "platform/records.h"
#include "tests/reliability/child.h"
#include "tests/reliability/hooks.h"
#include "tests/reliability/scene.h"
#include "tests/reliability/tmpfs.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace
{

QStringList others(const QString& folder, const QString& except)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(except);
    return names;
}

// Each save used to remove the other's temporary file as a leftover of its own name: 299 of 300 failed.
TEST(SavesBesideEachOther, WithoutUnnamedFilesNeitherRemovesTheOthersFileInProgress)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    const QByteArray first(200000, 'a'), second(200000, 'b');
    records::saveAtomically(path, first);

    hooks::refuseUnnamedFiles(true);
    constexpr int kSaves = 300;
    std::atomic<int> failed = 0;
    std::string firstError;
    auto saver = [&](const QByteArray& bytes) {
        for (int i = 0; i < kSaves; ++i) {
            try {
                records::saveAtomically(path, bytes);
            } catch (const IoError& e) {
                if (failed++ == 0)
                    firstError = e.message().toStdString();
            }
        }
    };
    std::thread one(saver, std::cref(first)), two(saver, std::cref(second));
    one.join();
    two.join();
    hooks::refuseUnnamedFiles(false);

    EXPECT_EQ(failed, 0) << "of " << 2 * kSaves << " saves; the first: " << firstError;
    const QByteArray now = readFile(path);
    EXPECT_TRUE(now == first || now == second);
    EXPECT_EQ(others(dir.path(), QStringLiteral("notes.dat")), QStringList());
}

// Without /proc an unnamed file cannot be given its name; every save failed and said that the file does
// not exist. The save then writes a named temporary file, and a new file still gets the usual mode.
TEST(SavesWithoutProc, ANamedTemporaryFileTakesThePlaceOfTheUnnamedOne)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("reminder.dat"));
    const QString replaced = dir.filePath(QStringLiteral("notes.dat"));
    writeFile(replaced, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(replaced).constData(), 0604), 0);
    Child child([&]() -> QByteArray {
        const std::string why = tmpfs::enterPrivateMounts();
        if (!why.empty())
            return "skip: " + QByteArray::fromStdString(why);
        const std::string hidden = tmpfs::mount(QStringLiteral("/proc"), 1 << 20);
        if (!hidden.empty())
            return "skip: " + QByteArray::fromStdString(hidden);
        if (QFileInfo::exists(QStringLiteral("/proc/self/fd")))
            return "skip: /proc is still there";
        ::umask(022);
        QByteArray report;
        for (const QString& path : {fresh, replaced}) {
            try {
                records::saveAtomically(path, QByteArray("new"));
                report += "saved ";
            } catch (const IoError& e) {
                report += "IoError: " + e.message().toUtf8() + ' ';
            }
        }
        return report.trimmed();
    });
    const Child::Result result = child.wait();
    ASSERT_FALSE(result.killed);
    if (result.report.startsWith("skip: "))
        GTEST_SKIP() << result.report.constData();
    EXPECT_EQ(result.report, "saved saved");
    EXPECT_EQ(readFile(fresh), QByteArray("new"));
    EXPECT_EQ(readFile(replaced), QByteArray("new"));
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "0666 less the umask";
    ASSERT_EQ(::stat(QFile::encodeName(replaced).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u) << "the replaced file's mode";
    EXPECT_EQ(others(dir.path(), QString()).size(), 2);
}

// The new file must get the old one's mode: a save whose mode change fails (its result was ignored)
// would publish a file with the owner-only mode of the temporary file.
TEST(SaveWithFailingModeChange, FailsAndTheOldFileStays)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    Scene scene(FileKind::Notes, Size::Tiny, Start::Old);
    ASSERT_TRUE(scene.valid());
    const std::vector<hooks::Call> calls = traceOfSave(scene);
    int at = -1;
    for (int i = 0; i < int(calls.size()) && at < 0; ++i)
        if (calls[size_t(i)].name == "fchmod")
            at = i;
    ASSERT_GE(at, 0) << hooks::describe(calls);

    const QByteArray outcome = QByteArray::fromStdString(saveWithFailingCall(scene, at));
    EXPECT_TRUE(outcome.startsWith("IoError: ")) << outcome.constData();
    EXPECT_TRUE(outcome.contains(std::strerror(EIO))) << outcome.constData();
    EXPECT_STREQ(stateName(scene.state()), "old");
    const Scene::Leftovers left = scene.sweep();
    EXPECT_TRUE(left.complete.isEmpty() && left.partial.isEmpty());
}

} // namespace
