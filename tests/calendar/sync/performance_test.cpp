// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first sync of a large notes.dat to a local Radicale, and the next one with nothing changed. Too
// slow for every run of the suite (a minute); run it by name:
//   tests/test_sync_server --gtest_also_run_disabled_tests --gtest_filter='SyncPerformance.*'
// ZORVANIK_SYNC_NOTES sets the number of notes (20000 by default).
#include "tests/calendar/sync/radicaleserver.h"

#include "calendar/model/poznamky.h"
#include "calendar/sync/caldavclient.h"
#include "calendar/sync/syncrun.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>

using namespace calsync;

TEST(SyncPerformance, DISABLED_FirstSyncOfManyNotesAndANoChangeSync)
{
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed";
    const int count = qEnvironmentVariableIsSet("ZORVANIK_SYNC_NOTES") ? qEnvironmentVariableIntValue("ZORVANIK_SYNC_NOTES") : 20000;
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    Account account;
    account.server = server.url();
    account.user = kTestUser;
    account.password = kTestPassword;
    CalDavClient maker(account);
    Failure f = Failure::None;
    QString error;
    const QUrl calendar = maker.makeCalendar(maker.discover().home, QStringLiteral("zorvanik"), QStringLiteral("Zorvanik"), &f, &error);
    ASSERT_TRUE(calendar.isValid());

    QTemporaryDir dir;
    const SyncPaths paths{dir.filePath(QStringLiteral("notes.dat")), dir.filePath(QStringLiteral("reminder.dat")),
                          dir.filePath(QStringLiteral("sync.json"))};
    Poznamky notes;
    for (int i = 0; i < count; ++i)
        notes.SetNote(Poznamka{double(40000 + i / 2), uint8_t(i % 2), QStringLiteral("Poznámka č. %1: Ľ ď ř ů").arg(i)});
    notes.SaveToFile(paths.notes);
    RunOptions options;
    options.collection = calendar.toString();
    options.stamp = QDateTime::currentDateTimeUtc();

    QElapsedTimer timer;
    timer.start();
    CalDavClient first(account, calendar);
    const RunResult r = runSync(first, paths, options);
    const qint64 firstMs = timer.elapsed();
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    EXPECT_EQ(r.sent, count);
    CalDavClient second(account, calendar);
    timer.restart();
    const RunResult again = runSync(second, paths, options);
    const qint64 againMs = timer.elapsed();
    ASSERT_EQ(again.status, RunResult::Done);
    EXPECT_EQ(again.sent, 0);
    std::cout << "first sync of " << count << " notes: " << firstMs << " ms, " << first.requests()
              << " requests; no-change sync: " << againMs << " ms, " << second.requests() << " requests\n";
    EXPECT_LE(firstMs, 60000);
    EXPECT_LE(second.requests(), 2);
}
