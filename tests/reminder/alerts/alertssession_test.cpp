// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The running reminder's alerts while another program (the calendar sync) writes reminder.dat too: each
// change of the reminder starts from the file as it is, so nothing the other wrote is undone; the list
// follows the file; fired flags follow their alerts, nothing fires twice, an alert that came in is due
// at its minute but not caught up for minutes before it came; a busy lock never holds a step up.
#include "reminder/alerts/alertssession.h"

#include "platform/filelock.h"
#include "tests/support/alerts.h"
#include "tests/support/testfiles.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>

using namespace reminder;

namespace
{

QStringList messagesOf(const TReminder& list)
{
    QStringList out;
    for (const TEvent& E : list.events())
        out << E.Message.text();
    return out;
}

QStringList messagesIn(const QString& path)
{
    TReminder list;
    list.LoadFromFile(path);
    return messagesOf(list);
}

// Another program's atomic save of the whole list (as the sync writes), dated `written`.
void writeAsAnotherProgram(const QString& path, const QList<TEvent>& events, const WallTime& written)
{
    TReminder other;
    for (const TEvent& E : events)
        other.AddEvent(E);
    other.SaveToFile(path);
    const qint64 ms = QDateTime(written.date, written.time).toMSecsSinceEpoch();
    const timespec times[2] = {{time_t(ms / 1000), long(ms % 1000) * 1000000}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Another program holding the folder's change lock (another thread takes it as another program would).
class LockHolder
{
public:
    explicit LockHolder(const QString& path)
    {
        m_thread = std::thread([this, path] {
            const filelock::ChangeLock lock(path);
            std::unique_lock<std::mutex> guard(m_mutex);
            m_held = true;
            m_changed.notify_all();
            m_changed.wait(guard, [this] { return m_release; });
        });
        std::unique_lock<std::mutex> guard(m_mutex);
        m_changed.wait(guard, [this] { return m_held; });
    }
    void release()
    {
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            m_release = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    ~LockHolder() { release(); }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false, m_release = false;
};

WallTime when(int hour, int minute, int second = 0) { return {QDate(2024, 3, 4), QTime(hour, minute, second)}; }

class Session : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("reminder.dat"));
    FakeClock clock{QDate(2024, 3, 4), QTime(9, 0)};
    std::unique_ptr<AlertsSession> session;

    void start(const QList<TEvent>& events)
    {
        writeAsAnotherProgram(path, events, when(8, 0));
        session = std::make_unique<AlertsSession>(clock, path, 300);
        session->load();
    }
    PendingMessages step(const WallTime& now, bool AtStart = false)
    {
        clock.set(now.date, now.time);
        session->refresh();
        return session->pass(now, AtStart);
    }
};

// The reminder's own change made while the sync's write lies on the disk, not yet read by the reminder.
struct ChangeRow {
    const char* name;
    QList<TEvent> synced; // what the sync wrote
    std::function<void(AlertsSession&)> userChange;
    QStringList expected; // the file afterwards
};

TEST_F(Session, AChangeStartsFromWhatTheFileHoldsNow)
{
    const TEvent a = alertAt(7, 0, QString::fromUtf8("a")), b = alertAt(8, 0, QString::fromUtf8("b")), c = alertAt(9, 30, QString::fromUtf8("c"));
    const TEvent fromSync = alertAt(10, 0, QString::fromUtf8("zo servera")), bChanged = alertAt(8, 15, QString::fromUtf8("b inak"));
    const ChangeRow rows[] = {
        {"the sync added one, the user adds one", {a, b, c, fromSync},
         [&](AlertsSession& s) { s.add(alertAt(11, 0, QString::fromUtf8("nové"))); }, {"a", "b", "c", "zo servera", "nové"}},
        {"the sync removed the first, the user changes the last",
         {b, c},
         [&](AlertsSession& s) { s.replace(c, 2, alertAt(9, 45, QString::fromUtf8("c neskôr"))); },
         {"b", "c neskôr"}},
        {"the sync removed the one the user changes: the user's version stays",
         {a, c},
         [&](AlertsSession& s) { s.replace(b, 1, alertAt(8, 30, QString::fromUtf8("b môj"))); },
         {"a", "c", "b môj"}},
        {"the sync changed the one the user changes: both stay",
         {a, bChanged, c},
         [&](AlertsSession& s) { s.replace(b, 1, alertAt(8, 30, QString::fromUtf8("b môj"))); },
         {"a", "b inak", "c", "b môj"}},
        {"the sync changed the one the user removes: the sync's version stays",
         {a, bChanged, c},
         [&](AlertsSession& s) { s.remove(1); },
         {"a", "b inak", "c"}},
        {"the sync moved the one the user removes", {c, b, a, fromSync},
         [&](AlertsSession& s) { s.remove(0); }, {"c", "b", "zo servera"}},
    };
    for (const ChangeRow& row : rows) {
        SCOPED_TRACE(row.name);
        start({a, b, c});
        writeAsAnotherProgram(path, row.synced, when(9, 0));
        row.userChange(*session);
        EXPECT_EQ(messagesIn(path), row.expected);
        EXPECT_EQ(messagesOf(session->list()), row.expected) << "the list shows what the file holds";
        EXPECT_FALSE(session->unsaved());
    }
}

TEST_F(Session, TheListFollowsTheFileAndFiredAlertsStayFired)
{
    const TEvent a = alertAt(9, 0, QString::fromUtf8("a")), b = alertAt(9, 1, QString::fromUtf8("b"));
    start({a, b});
    EXPECT_EQ(step(when(9, 0, 10)), QStringList{"a"});
    EXPECT_FALSE(session->refresh()) << "nothing changed: nothing read";

    // The sync puts a new alert before the fired one: its flag moves with it.
    writeAsAnotherProgram(path, {alertAt(12, 0, QString::fromUtf8("c")), a, b}, when(9, 0, 20));
    EXPECT_TRUE(session->refresh());
    EXPECT_EQ(messagesOf(session->list()), (QStringList{"c", "a", "b"}));
    EXPECT_TRUE(session->fired().isFired(1));
    EXPECT_FALSE(session->fired().isFired(0));
    EXPECT_TRUE(step(when(9, 0, 30)).isEmpty()) << "a fired already";

    // A reading that found the file cut short (another program still writing it) drops a, which then
    // comes back: it does not fire a second time.
    QByteArray whole = readFile(path);
    writeFile(path, whole.left(282 + 100));
    EXPECT_TRUE(session->refresh());
    EXPECT_EQ(messagesOf(session->list()), QStringList{"c"});
    writeAsAnotherProgram(path, {alertAt(12, 0, QString::fromUtf8("c")), a, b}, when(9, 0, 40));
    EXPECT_TRUE(session->refresh());
    EXPECT_TRUE(session->fired().isFired(1));
    EXPECT_EQ(step(when(9, 1, 5)), QStringList{"b"});
    EXPECT_TRUE(step(when(9, 1, 6)).isEmpty());

    // A changed alert is armed again.
    writeAsAnotherProgram(path, {alertAt(12, 0, QString::fromUtf8("c")), alertAt(9, 2, QString::fromUtf8("a inak")), b}, when(9, 1, 30));
    EXPECT_TRUE(session->refresh());
    EXPECT_FALSE(session->fired().isFired(1));
    EXPECT_TRUE(session->fired().isFired(2));
}

// An alert that comes in is due at its minute; minutes before it came are not caught up for it.
TEST_F(Session, AnAlertThatComesInIsDueAtItsMinuteOnly)
{
    start({alertAt(9, 40, QString::fromUtf8("skoršie"))});
    EXPECT_TRUE(step(when(9, 20)).isEmpty());
    // The step was held up from 9:20 (the pop-up was open) until 10:00. Meanwhile the sync brought at
    // 9:50 an alert of 9:30 (gone before it came), one of 9:55 (come since) and one of 10:00 (now).
    writeAsAnotherProgram(path, {alertAt(9, 40, QString::fromUtf8("skoršie")), alertAt(9, 30, QString::fromUtf8("prešlo")), alertAt(9, 55, QString::fromUtf8("medzitým")), alertAt(10, 0, QString::fromUtf8("teraz"))},
                          when(9, 50));
    EXPECT_EQ(step(when(10, 0, 5)), (QStringList{"skoršie", "medzitým", "teraz"}));

    // The sync writes at 10:00:20 an alert of 10:00: the next step in that minute brings it.
    writeAsAnotherProgram(path,
                          {alertAt(9, 40, QString::fromUtf8("skoršie")), alertAt(9, 30, QString::fromUtf8("prešlo")), alertAt(9, 55, QString::fromUtf8("medzitým")), alertAt(10, 0, QString::fromUtf8("teraz")),
                           alertAt(10, 0, QString::fromUtf8("v tej minúte"))},
                          when(10, 0, 20));
    EXPECT_EQ(step(when(10, 0, 21)), QStringList{"v tej minúte"});
    // One that comes at 10:01 for 10:00 is never due today.
    writeAsAnotherProgram(path, {alertAt(10, 0, QString::fromUtf8("neskoro"))}, when(10, 1, 3));
    EXPECT_TRUE(step(when(10, 1, 4)).isEmpty());
    EXPECT_TRUE(step(when(10, 2, 0)).isEmpty());
}

TEST_F(Session, ABusyLockNeverHoldsAStepUpAndAChangeWaitsForIt)
{
    start({alertAt(9, 0, QString::fromUtf8("a"))});
    writeAsAnotherProgram(path, {alertAt(9, 0, QString::fromUtf8("a")), alertAt(9, 5, QString::fromUtf8("zo servera"))}, when(9, 0));
    {
        LockHolder other(path);
        EXPECT_FALSE(session->refresh()) << "read at a later step, not waited for";
        EXPECT_EQ(session->list().Count(), 1);
        // A change waits for the lock (here 300 ms), then is refused and kept.
        EXPECT_THROW(session->add(alertAt(9, 10, QString::fromUtf8("moje"))), IoError);
        EXPECT_TRUE(session->unsaved());
        EXPECT_EQ(messagesIn(path), (QStringList{"a", "zo servera"})) << "nothing written without the lock";
    }
    // Released: the next step reads the file, with the change that waits made on it.
    const QDeadlineTimer deadline(60000);
    while (!session->refresh() && !deadline.hasExpired()) {
    }
    EXPECT_EQ(messagesOf(session->list()), (QStringList{"a", "zo servera", "moje"}));
    session->saveIfUnsaved();
    EXPECT_EQ(messagesIn(path), (QStringList{"a", "zo servera", "moje"}));
    EXPECT_FALSE(session->unsaved());
}

// The reminder's changes and another program's read-merge-writes (as the sync makes them) interleaved
// for real, in two threads: every alert of both ends up in the file once.
TEST_F(Session, InterleavedChangesOfTwoProgramsLoseNothing)
{
    start({});
    // The lock's own wait (a loaded machine's saves with fsync can take long), not the fixture's short one.
    session = std::make_unique<AlertsSession>(clock, path);
    session->load();
    constexpr int kEach = 40;
    std::atomic<int> failedThere = 0;
    std::thread other([&] {
        for (int i = 0; i < kEach; ++i) {
            try {
                const filelock::ChangeLock lock(path);
                TReminder list;
                list.LoadFromFile(path);
                list.AddEvent(alertAt(10, i % 60, QStringLiteral("sync %1").arg(i)));
                list.SaveToFile(path);
            } catch (const IoError&) {
                ++failedThere;
            }
        }
    });
    for (int i = 0; i < kEach; ++i) {
        session->refresh();
        EXPECT_NO_THROW(session->add(alertAt(11, i % 60, QStringLiteral("tu %1").arg(i))));
        if (i % 3 == 0 && session->list().Count() > 0) // OK without a change
            EXPECT_NO_THROW(session->replace(session->list().GetEvent(0), 0, session->list().GetEvent(0)));
    }
    other.join();
    EXPECT_EQ(failedThere, 0);
    session->refresh(); // nothing writes any more: the file as it stays
    QStringList expected;
    for (int i = 0; i < kEach; ++i)
        expected << QStringLiteral("sync %1").arg(i) << QStringLiteral("tu %1").arg(i);
    expected.sort();
    QStringList inFile = messagesIn(path);
    inFile.sort();
    EXPECT_EQ(inFile, expected);
    QStringList shown = messagesOf(session->list());
    shown.sort();
    EXPECT_EQ(shown, expected);
}

TEST_F(Session, AFileThatCannotBeReadIsToldOnceAndTheListKept)
{
    start({alertAt(9, 0, QString::fromUtf8("a"))});
    writeAsAnotherProgram(path, {alertAt(9, 0, QString::fromUtf8("a")), alertAt(9, 5, QString::fromUtf8("b"))}, when(9, 0));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    if (::geteuid() == 0) {
        ::chmod(QFile::encodeName(path).constData(), 0644);
        // Root reads any file: a folder in its place cannot be read by anyone.
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkdir(path));
    }
    std::optional<IoError> error;
    EXPECT_FALSE(session->refresh(&error));
    EXPECT_TRUE(error.has_value());
    error.reset();
    EXPECT_FALSE(session->refresh(&error));
    EXPECT_FALSE(error.has_value()) << "told once";
    EXPECT_EQ(messagesOf(session->list()), QStringList{"a"});
    EXPECT_THROW(session->add(alertAt(10, 0, QString::fromUtf8("c"))), IoError) << "never written over a file it cannot read";
    EXPECT_TRUE(session->unsaved());

    // The same file at start: the error of the first reading is told by the window, not again.
    AlertsSession later(clock, path, 300);
    EXPECT_THROW(later.load(), IoError);
    EXPECT_FALSE(later.refresh(&error));
    EXPECT_FALSE(error.has_value());
    // Readable again (another program put a good file in its place): both take it up.
    QFile::remove(path);
    QDir().rmdir(path);
    writeAsAnotherProgram(path, {alertAt(9, 0, QString::fromUtf8("a")), alertAt(9, 5, QString::fromUtf8("b"))}, when(9, 1));
    EXPECT_TRUE(later.refresh(&error));
    EXPECT_EQ(messagesOf(later.list()), (QStringList{"a", "b"}));
    EXPECT_TRUE(session->refresh(&error));
    EXPECT_EQ(messagesOf(session->list()), (QStringList{"a", "b", "c"})) << "with the change that waits";
    session->saveIfUnsaved();
    EXPECT_EQ(messagesIn(path), (QStringList{"a", "b", "c"}));
}

} // namespace
