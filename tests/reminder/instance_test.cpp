// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One reminder per data folder, whatever runtime folder each start is given: the guard in-process (two
// guards as two starts would make them) and with real reminder processes on the offscreen platform.
#include "reminder/singleinstance.h"

#include "reminder/alerts/captions.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using reminder::SingleInstance;

namespace
{

// A minute at most for anything that crosses to another process (a sanitizer build on a busy machine).
constexpr int kCrossing = 60000;

QString privateFolder(const QTemporaryDir& root, const char* name)
{
    const QString path = root.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
    return path;
}

TEST(ReminderInstance, ASecondStartWithAnotherRuntimeFolderShowsTheFirstsWindow)
{
    QTemporaryDir root;
    const QString lock = root.filePath(QStringLiteral("data/zorvanik/reminder.lock"));
    const QString run1 = privateFolder(root, "run1");
    const QString run2 = privateFolder(root, "run2");
    std::unique_ptr<SingleInstance> first;
    {
        ScopedEnv variable("XDG_RUNTIME_DIR", QFile::encodeName(run1));
        first = std::make_unique<SingleInstance>(QStringLiteral("zorvanik-reminder"), lock);
        ASSERT_EQ(first->start(), SingleInstance::Start::First);
    }
    EXPECT_TRUE(first->socketPath().startsWith(run1 + u'/'));
    EXPECT_EQ(readFile(lock), QFile::encodeName(first->socketPath()) + '\n');
    QSignalSpy shows(first.get(), &SingleInstance::showRequested);
    for (const std::optional<QByteArray>& runtime : {std::optional(QFile::encodeName(run2)), std::optional<QByteArray>()}) {
        SCOPED_TRACE(runtime ? "another runtime folder" : "no runtime folder");
        QTemporaryDir tmp;
        ScopedEnv variable("XDG_RUNTIME_DIR", runtime);
        ScopedEnv tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        const int before = shows.count();
        SingleInstance second(QStringLiteral("zorvanik-reminder"), lock);
        EXPECT_EQ(second.start(), SingleInstance::Start::Shown);
        EXPECT_TRUE(shows.count() > before || shows.wait(kCrossing));
    }
    // The first one ends: the next start is the first again.
    first.reset();
    ScopedEnv variable("XDG_RUNTIME_DIR", QFile::encodeName(run2));
    SingleInstance next(QStringLiteral("zorvanik-reminder"), lock);
    EXPECT_EQ(next.start(), SingleInstance::Start::First);
    EXPECT_TRUE(next.socketPath().startsWith(run2 + u'/'));
}

TEST(ReminderInstance, ARunningOneThatCannotBeReachedIsSaidSo)
{
    QTemporaryDir root;
    const QString lock = root.filePath(QStringLiteral("reminder.lock"));
    ScopedEnv variable("XDG_RUNTIME_DIR", QFile::encodeName(privateFolder(root, "run")));
    SingleInstance first(QStringLiteral("zorvanik-reminder"), lock);
    ASSERT_EQ(first.start(), SingleInstance::Start::First);
    // Its socket is gone (a runtime folder cleaned under it): the lock still says it runs.
    ASSERT_TRUE(QFile::remove(first.socketPath()));
    SingleInstance second(QStringLiteral("zorvanik-reminder"), lock);
    EXPECT_EQ(second.start(), SingleInstance::Start::Unreachable);
    EXPECT_TRUE(second.socketPath().isEmpty()) << "it listens on nothing";
}

// The lock file names a socket on which another user listens (root only: a child gives up root). The
// second start sends it nothing.
TEST(ReminderInstance, ASocketOfAnotherUserIsNeverSpokenTo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a process as another user";
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0777), 0);
    const QString lock = root.filePath(QStringLiteral("reminder.lock"));
    filelock::RunLock holder(lock);
    ASSERT_EQ(holder.acquire(), filelock::RunLock::Result::Acquired);
    const QByteArray socketPath = QFile::encodeName(root.filePath(QStringLiteral("theirs")));
    ASSERT_TRUE(holder.write(socketPath + '\n'));

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other user: listens, and reports how many bytes the one connection brought.
        ::close(report[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::chmod(socketPath.constData(), 0777) != 0 ||
            ::listen(server, 1) != 0)
            ::_exit(3);
        (void)!::write(report[1], "L", 1);
        const int s = ::accept(server, nullptr, nullptr);
        char buffer[16];
        ssize_t total = 0, n;
        while ((n = ::read(s, buffer, sizeof buffer)) > 0)
            total += n;
        const char got = char('0' + std::min<ssize_t>(total, 9));
        (void)!::write(report[1], &got, 1);
        ::_exit(0);
    }
    ::close(report[1]);
    char listening = 0;
    ASSERT_EQ(::read(report[0], &listening, 1), 1);
    ASSERT_EQ(listening, 'L');
    {
        SingleInstance second(QStringLiteral("zorvanik-reminder"), lock);
        EXPECT_EQ(second.start(), SingleInstance::Start::Unreachable);
    }
    char got = 0;
    ASSERT_EQ(::read(report[0], &got, 1), 1);
    EXPECT_EQ(got, '0') << "bytes were sent to another user's socket";
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

// Real reminders on one data folder: the first under one runtime folder, the second under another (or
// none). The second ends at once after the first was asked for its window; where the first cannot be
// reached, the second says so on stderr (and in a box) and never runs as a second reminder.
class ReminderProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("home"))));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("tmp"))));
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            p->kill();
            p->waitForFinished(kCrossing);
            delete p;
        }
    }
    QProcess* start(const std::optional<QString>& runtime)
    {
        auto* p = new QProcess;
        started.append(p);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        if (runtime)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), *runtime);
        else
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(REMINDER_PROGRAM), {});
        EXPECT_TRUE(p->waitForStarted(kCrossing));
        return p;
    }
    QString lockFile() const { return root.filePath(QStringLiteral("data/zorvanik/reminder.lock")); }
    // Waits until the running reminder has named its socket in the lock file.
    QString waitForSocket()
    {
        QByteArray named;
        QTest::qWaitFor([&] { return (named = readFile(lockFile())).endsWith('\n'); }, kCrossing);
        return named.endsWith('\n') ? QFile::decodeName(named.chopped(1)) : QString();
    }

    QTemporaryDir root;
    QList<QProcess*> started;
};

TEST_F(ReminderProcesses, TwoStartsUnderDifferentRuntimeFoldersGiveOneReminder)
{
    QProcess* first = start(privateFolder(root, "run1"));
    const QString socket = waitForSocket();
    ASSERT_TRUE(socket.startsWith(root.filePath(QStringLiteral("run1/")))) << socket.toStdString();
    for (const std::optional<QString>& runtime : {std::optional(privateFolder(root, "run2")), std::optional<QString>()}) {
        SCOPED_TRACE(runtime ? "another runtime folder" : "no runtime folder");
        QProcess* second = start(runtime);
        ASSERT_TRUE(second->waitForFinished(kCrossing)) << "a second reminder runs";
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    }
    EXPECT_EQ(first->state(), QProcess::Running);

    // The first's socket is gone (its runtime folder cleaned): the next start cannot reach it.
    ASSERT_TRUE(QFile::remove(socket));
    QProcess* third = start(std::nullopt);
    const QString expected = reminder::pick(reminder::kAnotherReminderRuns, reminder::Language::Slovak).arg(lockFile());
    QByteArray said;
    const QDeadlineTimer deadline(kCrossing);
    while (!said.contains(expected.toUtf8()) && third->state() == QProcess::Running && !deadline.hasExpired()) {
        third->waitForReadyRead(100);
        said += third->readAllStandardError();
    }
    said += third->readAllStandardError();
    EXPECT_TRUE(said.contains(expected.toUtf8())) << said.toStdString();
    // It waits in its message box; it never became a reminder of its own.
    EXPECT_EQ(third->state(), QProcess::Running);
    EXPECT_EQ(readFile(lockFile()), QFile::encodeName(socket) + '\n');
    EXPECT_EQ(first->state(), QProcess::Running);
}

// The guard's socket is a plain local socket: a running reminder has not loaded Qt's network library
// (nor Kerberos and the proxy library it brings), which cost every start a few milliseconds.
TEST_F(ReminderProcesses, ARunningReminderHasNoNetworkLibraryLoaded)
{
    QProcess* reminder = start(privateFolder(root, "run"));
    ASSERT_FALSE(waitForSocket().isEmpty()) << "the reminder did not come up";
    QFile maps(QStringLiteral("/proc/%1/maps").arg(reminder->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    ASSERT_TRUE(mapped.contains("libQt6Widgets")) << "not the reminder's map";
    for (const char* library : {"libQt6Network", "libgssapi_krb5", "libproxy"}) {
        SCOPED_TRACE(library);
        EXPECT_FALSE(mapped.contains(library));
    }
}

} // namespace
