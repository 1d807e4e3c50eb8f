// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alerts read at the program's start on a thread of their own are taken only while the file is as
// it was before that reading; the session given them then follows the file as after its own reading.
#include "reminder/alerts/alertsprefetch.h"

#include "platform/clock.h"
#include "reminder/alerts/alertssession.h"
#include "reminder/alerts/texts.h"
#include "tests/support/alerts.h"
#include "tests/support/nothreads.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace reminder;

namespace
{

void save(const QString& path, const QList<TEvent>& events)
{
    TReminder list;
    for (const TEvent& E : events)
        list.AddEvent(E);
    list.SaveToFile(path);
}

TEST(AlertsPrefetch, WithoutAThreadTheWindowReadsTheAlertsItself)
{
    // A user at the process limit: nothing is read ahead, and the reminder starts all the same.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("reminder.dat"));
    save(path, {alertAt(7, 30, QStringLiteral("Ranná káva"))});
    const WithoutThreads result = runWithoutThreads([&path] {
        AlertsPrefetch early(path, Language::Slovak);
        return !early.take().has_value();
    });
    if (result == WithoutThreads::NotPossibleHere)
        GTEST_SKIP() << "the process limit does not hold here";
    EXPECT_EQ(result, WithoutThreads::Passed);
}

TEST(AlertsPrefetch, TheEarlyReadingIsTakenOnlyWhileTheFileIsAsItWas)
{
    const TEvent coffee = alertAt(7, 30, QStringLiteral("Ranná káva")), call = alertAt(9, 5, QStringLiteral("Zavolať Ľudovi"));
    const struct {
        const char* name;
        std::function<void(const QString&)> before;          // the file when the program starts
        std::function<void(const QString&)> afterReading;    // what another program does meanwhile
        std::optional<QStringList> taken;                     // the messages taken; none: read again
    } cases[] = {
        {"unchanged", [&](const QString& p) { save(p, {coffee, call}); }, [](const QString&) {},
         QStringList{QStringLiteral("Ranná káva"), QStringLiteral("Zavolať Ľudovi")}},
        {"saved again, the same size", [&](const QString& p) { save(p, {coffee, call}); },
         [&](const QString& p) { save(p, {call, coffee}); }, std::nullopt},
        {"no file, then one", [](const QString&) {}, [&](const QString& p) { save(p, {coffee}); }, std::nullopt},
        {"no file, and still none", [](const QString&) {}, [](const QString&) {}, QStringList{}},
        {"not readable (a folder in its place)", [](const QString& p) { QDir().mkpath(p); }, [](const QString&) {},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reminder.dat"));
        c.before(path);
        AlertsPrefetch prefetch(path, Language::Czech);
        prefetch.wait();
        c.afterReading(path);
        const std::optional<AlertsPrefetch::Read> read = prefetch.take();
        ASSERT_EQ(read.has_value(), c.taken.has_value());
        if (!read)
            continue;
        QStringList messages;
        for (const TEvent& E : read->list.events())
            messages << E.Message.text();
        EXPECT_EQ(messages, *c.taken);
        ASSERT_EQ(read->rows.size(), read->list.events().size());
        for (size_t i = 0; i < read->rows.size(); ++i)
            EXPECT_EQ(read->rows[i], RowTexts(read->list.events()[i], Language::Czech));
        EXPECT_FALSE(prefetch.take()) << "taken once";
    }
}

TEST(AlertsPrefetch, ASessionGivenTheReadingFollowsTheFileFromBeforeIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    save(path, {alertAt(7, 30, QStringLiteral("Ranná káva"))});
    AlertsPrefetch prefetch(path, Language::Slovak);
    std::optional<AlertsPrefetch::Read> read = prefetch.take();
    ASSERT_TRUE(read);
    const FakeClock clock{QDate(2024, 3, 4), QTime(9, 0)};
    AlertsSession session(clock, path);
    session.load(std::move(read->list), read->stamp);
    EXPECT_EQ(session.list().Count(), 1);
    EXPECT_EQ(session.fired().size(), 1);
    EXPECT_FALSE(session.refresh()) << "the file is what was read";
    save(path, {alertAt(7, 30, QStringLiteral("Ranná káva")), alertAt(8, 0, QStringLiteral("Vlak"))});
    EXPECT_TRUE(session.refresh()) << "another program's save after the reading is taken up";
    EXPECT_EQ(session.list().Count(), 2);
}

} // namespace
