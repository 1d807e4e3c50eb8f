// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime folder is used only where no other user can reach it, and a local socket's peer is
// checked; the shapes a hostile local user can leave (a folder open to all, a link, a folder of their
// own) are a table.
#include "platform/runtimedir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr uid_t kNobody = 65534;

mode_t modeOf(const QString& path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool mkdirMode(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0;
}

struct Place {
    QTemporaryDir root;
    QString runtime() const { return root.filePath(QStringLiteral("run")); }
    QString tmp() const { return root.filePath(QStringLiteral("tmp")); }
    QString victim() const { return root.filePath(QStringLiteral("victim")); }
    QString fallback() const { return tmp() + QStringLiteral("/zorvanik-") + QString::number(::geteuid()); }
};

TEST(RuntimeFolder, UsedOnlyWhenItIsTheUsersOwnAndPrivate)
{
    const bool root = ::geteuid() == 0;
    struct Row {
        const char* name;
        std::function<bool(const Place&)> make; // false: the row cannot be built here
        bool runtimeUsed;
    } rows[] = {
        {"private, 0700", [](const Place& p) { return mkdirMode(p.runtime(), 0700); }, true},
        {"unset", [](const Place&) { return true; }, false},
        {"open to everybody, 0777", [](const Place& p) { return mkdirMode(p.runtime(), 0777); }, false},
        {"readable by the group, 0750", [](const Place& p) { return mkdirMode(p.runtime(), 0750); }, false},
        {"sticky and open, 01777", [](const Place& p) { return mkdirMode(p.runtime(), 01777); }, false},
        {"a link to the user's own private folder",
         [](const Place& p) {
             return mkdirMode(p.victim(), 0700) && QFile::link(p.victim(), p.runtime());
         },
         false},
        {"a file", [](const Place& p) { writeFile(p.runtime(), "x"); return true; }, false},
        {"missing", [](const Place&) { return true; }, false},
        {"another user's, 0700",
         [root](const Place& p) {
             return root && mkdirMode(p.runtime(), 0700) &&
                    ::chown(QFile::encodeName(p.runtime()).constData(), kNobody, kNobody) == 0;
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Place p;
        ASSERT_TRUE(QDir().mkpath(p.tmp()));
        if (!row.make(p)) {
            std::printf("skipped row '%s': needs root to give a folder to another user\n", row.name);
            continue;
        }
        const bool unset = std::string(row.name) == "unset";
        ScopedEnv runtime("XDG_RUNTIME_DIR", unset ? std::nullopt : std::optional(QFile::encodeName(p.runtime())));
        ScopedEnv tmp("TMPDIR", QFile::encodeName(p.tmp()));
        const mode_t runtimeMode = modeOf(p.runtime());
        const mode_t victimMode = modeOf(p.victim());

        const runtimedir::Folder folder = runtimedir::userFolder();
        EXPECT_EQ(folder.path, row.runtimeUsed ? p.runtime() : p.fallback());
        EXPECT_FALSE(folder.temporary);
        EXPECT_TRUE(runtimedir::isPrivateFolder(folder.path));
        EXPECT_EQ(folder.refused.isEmpty(), row.runtimeUsed || unset) << folder.refused.toStdString();
        // What was passed over is left exactly as it was: no mode changed, no link followed.
        EXPECT_EQ(modeOf(p.runtime()), runtimeMode);
        EXPECT_EQ(modeOf(p.victim()), victimMode);
        EXPECT_FALSE(QFile::exists(p.victim() + QStringLiteral("/zorvanik-reminder")));
    }
}

TEST(RuntimeFolder, ASquattedFallbackGivesAFolderOfThisRunsOwn)
{
    // XDG_RUNTIME_DIR unset (su, cron): another local user made zorvanik-<uid> in the temporary folder
    // first, or put a link there to one of the victim's folders.
    const bool root = ::geteuid() == 0;
    struct Row {
        const char* name;
        std::function<bool(const Place&)> make;
    } rows[] = {
        {"open to everybody, 0777", [](const Place& p) { return mkdirMode(p.fallback(), 0777); }},
        {"a link to the victim's folder",
         [](const Place& p) { return mkdirMode(p.victim(), 0755) && QFile::link(p.victim(), p.fallback()); }},
        {"a dangling link", [](const Place& p) { return QFile::link(p.victim(), p.fallback()); }},
        {"another user's, 0700",
         [root](const Place& p) {
             return root && mkdirMode(p.fallback(), 0700) &&
                    ::chown(QFile::encodeName(p.fallback()).constData(), kNobody, kNobody) == 0;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Place p;
        ASSERT_TRUE(QDir().mkpath(p.tmp()));
        if (!row.make(p)) {
            std::printf("skipped row '%s': needs root to give a folder to another user\n", row.name);
            continue;
        }
        ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
        ScopedEnv tmp("TMPDIR", QFile::encodeName(p.tmp()));
        const mode_t fallbackMode = modeOf(p.fallback());
        const mode_t victimMode = modeOf(p.victim());

        const runtimedir::Folder folder = runtimedir::userFolder();
        ASSERT_FALSE(folder.path.isEmpty());
        EXPECT_TRUE(folder.temporary);
        EXPECT_TRUE(folder.path.startsWith(p.fallback() + u'-')) << folder.path.toStdString();
        EXPECT_TRUE(runtimedir::isPrivateFolder(folder.path));
        EXPECT_FALSE(folder.refused.isEmpty());
        EXPECT_EQ(modeOf(p.fallback()), fallbackMode);
        EXPECT_EQ(modeOf(p.victim()), victimMode) << "the link was followed";
        EXPECT_FALSE(QFile::exists(p.victim() + QStringLiteral("/zorvanik-reminder")));
        ::rmdir(QFile::encodeName(folder.path).constData());
    }
}

TEST(RuntimeFolder, AFallbackMadeHereIsPrivateWhateverTheUmask)
{
    Place p;
    ASSERT_TRUE(QDir().mkpath(p.tmp()));
    ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    ScopedEnv tmp("TMPDIR", QFile::encodeName(p.tmp()));
    const mode_t old = ::umask(0277);
    const runtimedir::Folder folder = runtimedir::userFolder();
    ::umask(old);
    EXPECT_EQ(folder.path, p.fallback());
    EXPECT_EQ(modeOf(p.fallback()), 0700u);
}

// The peer of a local socket: this user at the other end of a socket pair; another user (a child that
// gave up root) at the other end of a listening socket.
TEST(LocalPeer, OnlyAProcessOfThisUserCounts)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(runtimedir::peerIsThisUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    EXPECT_FALSE(runtimedir::peerIsThisUser(pipeFd[0])) << "not a socket";
    ::close(pipeFd[0]);
    ::close(pipeFd[1]);

    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("s")));
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::_exit(s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : 3);
    }
    const int accepted = ::accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_FALSE(runtimedir::peerIsThisUser(accepted));
    ::close(accepted);
    ::close(server);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
