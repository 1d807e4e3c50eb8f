// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one atomic save: whole or not at all, through links as the system follows them, keeping the
// replaced file's mode, group and attributes, the leftovers of killed saves, the streamed save.
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/bytefolder.h"
#include "tests/support/errorof.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <functional>
#include <iostream>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

TEST(Records, AtomicSaveReplacesWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/notes.dat"));
    records::saveAtomically(path, QByteArray("old contents"));
    EXPECT_EQ(records::readWholeFile(path), QByteArray("old contents"));

    // A save into a folder that cannot be written fails with the system's message and leaves the old file.
    QFile::setPermissions(dir.filePath(QStringLiteral("sub")), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(dir.filePath(QStringLiteral("sub"))).isWritable()) {
        GTEST_SKIP() << "running as a user that may write anywhere";
    }
    EXPECT_THROW(records::saveAtomically(path, QByteArray("new")), IoError);
    EXPECT_EQ(records::readWholeFile(path), QByteArray("old contents"));
}

TEST(Records, AtomicSaveThroughALinkReplacesTheFileItPointsTo)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("elsewhere/notes.dat"));
    records::saveAtomically(real, QByteArray("old"));
    const QString link = dir.filePath(QStringLiteral("notes.dat"));
    ASSERT_TRUE(QFile::link(real, link));
    records::saveAtomically(link, QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(records::readWholeFile(real), QByteArray("new"));
    // Nothing else is left in either folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Records, AtomicSaveThroughAChainOfLinksReplacesTheFileAtItsEnd)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString middle = dir.filePath(QStringLiteral("middle.ini"));
    const QString link = dir.filePath(QStringLiteral("zorvanik.ini"));
    records::saveAtomically(real, QByteArray("old"));
    ASSERT_TRUE(QFile::link(real, middle));
    ASSERT_TRUE(QFile::link(middle, link));
    records::saveAtomically(link, QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(middle).isSymLink());
    EXPECT_EQ(records::readWholeFile(real), QByteArray("new"));
}

TEST(Records, AtomicSaveKeepsTheFilesPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    records::saveAtomically(path, QByteArray("a"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    records::saveAtomically(path, QByteArray("b"));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFile::ReadGroup);
}

// A save removes what a killed save of the same file left behind, and nothing of another file's.
TEST(Records, AtomicSaveRemovesOnlyItsOwnLeftovers)
{
    struct Row {
        const char* name;
        const char* file;
        const char* leftover;
        bool removed;
    };
    const Row rows[] = {
        {"its own leftover", "notes.dat", ".notes.dat.saving-Ab12Cd", true},
        {"a name that differs in case only", "Notes.dat", ".notes.dat.saving-Ab12Cd", false},
        {"brackets in the name are no pattern", "notes[1].dat", ".notes1.dat.saving-Ab12Cd", false},
        {"a longer suffix", "notes.dat", ".notes.dat.saving-Ab12Cd7", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString leftover = dir.filePath(QString::fromLatin1(row.leftover));
        records::saveAtomically(leftover, QByteArray("left"));
        records::saveAtomically(dir.filePath(QString::fromLatin1(row.file)), QByteArray("new"));
        EXPECT_EQ(QFile::exists(leftover), !row.removed);
    }
}

// A file the program creates (an export, a first settings file) gets the mode of any new file, not the
// owner-only mode of the temporary file it is written as.
TEST(Records, AtomicSaveGivesANewFileTheUsualMode)
{
    QTemporaryDir dir;
    const mode_t before = ::umask(022);
    const QString path = dir.filePath(QStringLiteral("export.html"));
    records::saveAtomically(path, QByteArray("a"));
    ::umask(before);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
}

// A settings file that is a link into a folder of the user's (dotfiles) that does not hold the file yet
// is created there, and the link stays; a link into a folder that is gone is an error, and no folder
// is made for it.
TEST(Records, ASaveThroughADanglingLinkWritesItsTargetButMakesNoFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dotfiles")));
    const QString target = dir.filePath(QStringLiteral("dotfiles/zorvanik.ini"));
    const QString link = dir.filePath(QStringLiteral("zorvanik.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/zorvanik.ini"), link)); // relative, as users make them
    EXPECT_TRUE(records::readWholeFile(link).isEmpty());
    records::saveAtomically(link, QByteArray("[Program]\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(records::readWholeFile(target), QByteArray("[Program]\n"));
    EXPECT_EQ(records::readWholeFile(link), QByteArray("[Program]\n"));

    const QString nowhere = dir.filePath(QStringLiteral("notes.dat"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/deeper/notes.dat")), nowhere));
    EXPECT_EQ(errorOf([&] { records::saveAtomically(nowhere, QByteArray("x")); }), ENOENT);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    // A path given directly gets its own folder, but not a chain of them.
    EXPECT_EQ(errorOf([&] { records::saveAtomically(dir.filePath(QStringLiteral("a/b/c.dat")), QByteArray("x")); }),
              ENOENT);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a"))));
}

// A save killed on the way leaves its temporary file; the next save removes it, but never the
// temporary file of a save that is still writing (it holds a lock on it), as two programs saving the
// same file beside each other on a file system without unnamed files do.
TEST(Records, ASaveRemovesStaleLeftoversButNotAnotherSavesFileInProgress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    records::saveAtomically(path, QByteArray("old"));
    const QString stale = dir.filePath(QStringLiteral(".notes.dat.saving-AbC123"));
    const QString live = dir.filePath(QStringLiteral(".notes.dat.saving-XyZ789"));
    writeFile(stale, "killed");
    writeFile(live, "in progress");
    const int held = ::open(QFile::encodeName(live).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    records::saveAtomically(path, QByteArray("new"));
    EXPECT_EQ(records::readWholeFile(path), QByteArray("new"));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(live));
    ::close(held); // the other save ended without its rename: now its file is stale too
    records::saveAtomically(path, QByteArray("newer"));
    EXPECT_FALSE(QFileInfo::exists(live));
}

// The replaced file's group, mode and extended attributes stay (a user may keep a file in a group
// they share, or tag it).
TEST(Records, AtomicSaveKeepsGroupModeAndExtendedAttributes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    records::saveAtomically(path, QByteArray("old"));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const bool tagged = ::setxattr(name.constData(), "user.zorvanik.test", "tag", 3, 0) == 0;
    // Root may give the file to anyone; another user only to a group of their own.
    const gid_t group = ::getuid() == 0 ? gid_t(4242) : ::getgid();
    const uid_t owner = ::getuid() == 0 ? uid_t(4343) : ::getuid();
    ASSERT_EQ(::chown(name.constData(), owner, group), 0);

    records::saveAtomically(path, QByteArray("new"));
    struct stat st {
    };
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_uid, owner);
    if (tagged) {
        char value[8] = {};
        EXPECT_EQ(::getxattr(name.constData(), "user.zorvanik.test", value, sizeof value), 3);
        EXPECT_STREQ(value, "tag");
    }
}

// A file given piece by piece (a large export): the pieces go into the new file as they come; whatever
// stops them (the producer's own exception, a disk that refuses a piece) leaves the old file whole and no
// temporary file behind.
TEST(Records, AStreamedSaveIsAtomicToo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.ics"));
    writeFile(path, "old");
    const auto onlyTheFile = [&] {
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("export.ics")});
    };

    records::saveExport(path, [](const records::WriteBytes& write) {
        for (int i = 0; i < 1000; ++i)
            write(QByteArray(1000, char('a' + i % 26)));
    });
    const QByteArray written = readFile(path);
    ASSERT_EQ(written.size(), 1000 * 1000);
    EXPECT_EQ(written.mid(999 * 1000), QByteArray(1000, char('a' + 999 % 26)));
    onlyTheFile();

    struct Stopped {
    };
    EXPECT_THROW(records::saveExport(path,
                                     [](const records::WriteBytes& write) {
                                         write("half of");
                                         throw Stopped{};
                                     }),
                 Stopped);
    EXPECT_EQ(readFile(path), written);
    onlyTheFile();

    // A piece the disk does not take: the write's error, and the old file as it was.
    struct FileSizeLimit {
        rlimit saved{};
        FileSizeLimit()
        {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    };
    try {
        const FileSizeLimit limit;
        records::saveAtomically(path, [](const records::WriteBytes& write) {
            for (int i = 0; i < 100; ++i)
                write(QByteArray(1000, 'x'));
        });
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.systemError(), EFBIG);
        EXPECT_EQ(e.action(), IoError::Write);
    }
    EXPECT_EQ(readFile(path), written);
    onlyTheFile();
}

// A save reads a link itself to replace the file at its end; in a folder that everyone may write to and
// that keeps each user's files (/tmp), the system follows only a link of the follower's, of the
// folder's owner or of root (fs.protected_symlinks), and a save must not follow more than that: another
// user's link there would turn the save onto a file of the user's.
TEST(Records, ASaveFollowsALinkInASharedStickyFolderOnlyAsTheSystemWould)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link of another user's needs root";
    struct Row {
        const char* name;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        int error; // 0: followed, the file at its end replaced
    };
    const uid_t me = ::geteuid();
    const Row rows[] = {
        {"another user's link in a shared sticky folder", 01777, me, 4242, EACCES},
        {"the user's own link there", 01777, me, me, 0},
        {"the folder owner's link there", 01777, 4343, 4343, 0},
        {"another user's link in a folder that keeps no one's files apart", 0777, me, 4242, 0},
        {"another user's link in a sticky folder only its owner writes", 01755, me, 4242, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QByteArray shared = QFile::encodeName(dir.filePath(QStringLiteral("shared")));
        const QString victim = dir.filePath(QStringLiteral("victim.txt"));
        writeFile(victim, "the user's own");
        ASSERT_EQ(::mkdir(shared.constData(), 0700), 0);
        ASSERT_EQ(::chmod(shared.constData(), row.folderMode), 0);
        ASSERT_EQ(::chown(shared.constData(), row.folderOwner, row.folderOwner), 0);
        const QByteArray link = shared + "/export.ics";
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), row.linkOwner, row.linkOwner), 0);
        EXPECT_EQ(errorOf([&] { records::saveExport(QFile::decodeName(link), "exported"); }), row.error);
        EXPECT_EQ(readFile(victim), row.error ? QByteArray("the user's own") : QByteArray("exported"));
        struct stat st {
        };
        EXPECT_EQ(::lstat(link.constData(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    }
}

// What a save must not replace is refused with its reason and left as it stands.
TEST(Records, ASaveReplacesOnlyARegularFileItMayWrite)
{
    QTemporaryDir dir;
    struct Row {
        const char* name;
        std::function<bool(const QByteArray& path)> make;
        int error;
    };
    const Row rows[] = {
        {"a character device", [](const QByteArray& p) { return ::mknod(p.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
         ioerror::kNotRegularFile},
        {"a FIFO", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0666) == 0; }, ioerror::kNotRegularFile},
        {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0777) == 0; }, ioerror::kNotRegularFile},
        {"a link loop", [](const QByteArray& p) { return ::symlink(p.constData(), p.constData()) == 0; }, ELOOP},
        {"a read-only file", [](const QByteArray& p) {
             const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
             return fd >= 0 && ::write(fd, "keep", 4) == 4 && ::close(fd) == 0;
         },
         EACCES},
        {"a link to a read-only file", [&](const QByteArray& p) {
             return ::symlink(QFile::encodeName(dir.filePath(QStringLiteral("a read-only file"))).constData(),
                              p.constData()) == 0;
         },
         EACCES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromLatin1(row.name));
        const QByteArray name = QFile::encodeName(path);
        if (!row.make(name)) {
            std::cout << "[  SKIPPED ] " << row.name << " cannot be made here\n";
            continue;
        }
        struct stat before {
        }, after{};
        ASSERT_EQ(::lstat(name.constData(), &before), 0);
        EXPECT_EQ(errorOf([&] { records::saveAtomically(path, "new"); }), row.error);
        ASSERT_EQ(::lstat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("a read-only file"))), QByteArray("keep"));
    // A file of /proc, which exists: refused for the reason that holds, also for root (a temporary file
    // in /proc got "does not exist" for it).
    if (QFileInfo(QStringLiteral("/proc/version")).isFile())
        EXPECT_EQ(errorOf([&] { records::saveExport(QStringLiteral("/proc/version"), "new"); }), EACCES);
    // Only the made things: no temporary file stays behind.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".*saving*")}, QDir::Hidden | QDir::Files).isEmpty());
    // The reasons in the interface language.
    EXPECT_EQ(ioerror::reason(ELOOP, u"sk"), QStringLiteral("príliš veľa odkazov (odkaz v kruhu)"));
    EXPECT_EQ(ioerror::reason(ioerror::kOwnedFile, u"cs"),
              QStringLiteral("do tohoto souboru si program ukládá svá data, nepřepíše ho"));
}

// At start the programs clear what killed saves left in the suite's folders; a save still writing (its
// temporary file locked) keeps its file, and names of another form are not touched.
TEST(Records, TheSuitesLeftoversGoAtStart)
{
    QTemporaryDir dir;
    ScopedEnv home{"HOME", dir.path().toUtf8()};
    ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv data{"XDG_DATA_HOME", std::nullopt};
    const QString settings = dir.filePath(QStringLiteral(".config/zorvanik"));
    const QString files = dir.filePath(QStringLiteral(".local/share/zorvanik"));
    ASSERT_TRUE(QDir().mkpath(settings) && QDir().mkpath(files));
    struct Row {
        QString path;
        bool locked;
        bool removed;
    };
    const Row rows[] = {
        {files + QStringLiteral("/.notes.dat.saving-Ab12Cd"), false, true},
        {files + QStringLiteral("/.reminder.dat.saving-zzzzzz"), false, true},
        {settings + QStringLiteral("/.zorvanik.ini.saving-X1y2Z3"), false, true},
        {files + QStringLiteral("/.inf.dat.saving-Live00"), true, false},
        {files + QStringLiteral("/.notes.dat.saving-Ab12Cd7"), false, false},
        {files + QStringLiteral("/notes.dat.saving-Ab12Cd"), false, false},
        {files + QStringLiteral("/notes.dat"), false, false},
    };
    std::vector<int> held;
    for (const Row& row : rows) {
        writeFile(row.path, QByteArray(1000, 'x'));
        if (row.locked) {
            held.push_back(::open(QFile::encodeName(row.path).constData(), O_WRONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(held.back(), LOCK_EX), 0);
        }
    }
    records::removeSuiteLeftovers();
    for (const Row& row : rows)
        EXPECT_EQ(QFile::exists(row.path), !row.removed) << row.path.toStdString();
    for (int fd : held)
        ::close(fd);
}

// A file kept in a folder whose name is not UTF-8 (a home folder restored from an old disk) is the
// same file to every step of a save: one that could not be read whole is still kept beside itself
// before it is replaced.
TEST(Records, AFileUnderANameThatIsNotUtf8IsKeptBeforeItIsReplaced)
{
    ByteFolder dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/Zorvan\xedk";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString path = paths::decode(folder + "/inf.dat");
    records::saveAtomically(path, QByteArray("abcdefg")); // one record of 4 and a broken tail
    records::RecordFile file(4);
    EXPECT_EQ(file.read(path).tail, 3);
    EXPECT_EQ(file.save(path, QByteArray("wxyz")), path + QStringLiteral(".damaged"));
    EXPECT_EQ(records::readWholeFile(path), QByteArray("wxyz"));
    EXPECT_EQ(records::readWholeFile(path + QStringLiteral(".damaged")), QByteArray("abcdefg"));
}

} // namespace
