// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first sync of many notes to a local Radicale. In the suite: a note costs no more in a calendar
// five times as large (a server that looks through its collection for every new item makes one PUT
// per note quadratic), the calendar keeps its name and colour, and another home reads every note back.
// The full size is too slow for every run of the suite (a minute); run it by name:
//   tests/test_sync_server --gtest_also_run_disabled_tests --gtest_filter='SyncPerformance.*'
// ZORVANIK_SYNC_NOTES sets the number of notes (20000 by default).
#include "tests/calendar/sync/radicaleserver.h"

#include "calendar/model/poznamky.h"
#include "calendar/sync/caldavclient.h"
#include "calendar/sync/eventmapping.h"
#include "calendar/sync/syncrun.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>

using namespace calsync;

namespace
{

QString noteText(int i)
{
    return QStringLiteral("Poznámka č. %1: Ľ ď ř ů").arg(i);
}

struct FirstSync {
    QTemporaryDir dir;
    SyncPaths paths{dir.filePath(QStringLiteral("notes.dat")), dir.filePath(QStringLiteral("reminder.dat")),
                    dir.filePath(QStringLiteral("sync.json"))};
    RunOptions options;
    RunResult result;
    qint64 ms = 0;
    int requests = 0;
    int lastProgress = -1, progressTotal = 0;

    FirstSync(const QUrl& calendar, int count)
    {
        Poznamky notes;
        for (int i = 0; i < count; ++i)
            notes.SetNote(Poznamka{double(40000 + i / 2), uint8_t(i % 2), noteText(i)});
        notes.SaveToFile(paths.notes);
        options.collection = calendar.toString();
        options.stamp = QDateTime::currentDateTimeUtc();
        options.progress = [this](int done, int total) {
            lastProgress = done;
            progressTotal = total;
        };
    }
    void run(const Account& account)
    {
        QElapsedTimer timer;
        timer.start();
        CalDavClient client(account, QUrl(options.collection));
        result = runSync(client, paths, options);
        ms = timer.elapsed();
        requests = client.requests();
    }
};

struct Server {
    RadicaleServer radicale;
    Account account;
    bool start()
    {
        if (!radicale.start())
            return false;
        account.server = radicale.url();
        account.user = kTestUser;
        account.password = kTestPassword;
        return true;
    }
    QUrl makeCalendar(const QString& slug)
    {
        CalDavClient maker(account);
        Failure f = Failure::None;
        QString error;
        return maker.makeCalendar(maker.discover().home, slug, QStringLiteral("Zorvanik"), &f, &error);
    }
};

} // namespace

TEST(SyncPerformance, AFirstSyncCostsNoMorePerNoteInALargerCalendarAndKeepsTheCalendarsName)
{
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed";
    Server server;
    ASSERT_TRUE(server.start());
    constexpr int kSmall = 300, kLarge = 1500;
    const QUrl small = server.makeCalendar(QStringLiteral("small"));
    const QUrl large = server.makeCalendar(QStringLiteral("large"));
    ASSERT_TRUE(small.isValid() && large.isValid());
    // Another program gave the large calendar a colour.
    CalDavClient other(server.account, large);
    const QByteArray colour = "#3A7D44FF";
    const auto patched = other.send(CalDavClient::Request{
        "PROPPATCH", large,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propertyupdate xmlns:d=\"DAV:\" xmlns:a=\"http://apple.com/ns/ical/\">"
        "<d:set><d:prop><a:calendar-color>" + colour + "</a:calendar-color></d:prop></d:set></d:propertyupdate>",
        {}});
    ASSERT_EQ(patched.status, 207);

    FirstSync a(small, kSmall), b(large, kLarge);
    a.run(server.account);
    ASSERT_EQ(a.result.status, RunResult::Done) << a.result.error.toStdString();
    // One request per note would take a minute at the larger size: stop here.
    ASSERT_LT(a.requests, 20) << "the notes went one request each";
    b.run(server.account);
    ASSERT_EQ(b.result.status, RunResult::Done) << b.result.error.toStdString();
    EXPECT_EQ(b.result.sent, kLarge);
    EXPECT_EQ(b.lastProgress, kLarge);
    EXPECT_EQ(b.progressTotal, kLarge);
    const double perNoteSmall = double(a.ms) / kSmall, perNoteLarge = double(b.ms) / kLarge;
    std::cout << "first sync: " << kSmall << " notes " << a.ms << " ms, " << kLarge << " notes " << b.ms << " ms ("
              << perNoteLarge / perNoteSmall << " times the cost per note)\n";
    EXPECT_LT(perNoteLarge, 2.0 * perNoteSmall);

    // The calendar is still named and coloured as it was.
    const auto props = other.send(CalDavClient::Request{
        "PROPFIND", large,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" xmlns:a=\"http://apple.com/ns/ical/\">"
        "<d:prop><d:displayname/><a:calendar-color/></d:prop></d:propfind>",
        {{"Depth", "0"}}});
    EXPECT_TRUE(props.body.contains(">Zorvanik<")) << props.body.toStdString();
    EXPECT_TRUE(props.body.contains(colour)) << props.body.toStdString();

    // Another home reads every note back, letters intact; the first home's next sync sends nothing.
    FirstSync reader(large, 0);
    reader.run(server.account);
    ASSERT_EQ(reader.result.status, RunResult::Done) << reader.result.error.toStdString();
    Poznamky got;
    got.LoadFromFile(reader.paths.notes);
    ASSERT_EQ(got.Items().size(), kLarge);
    for (int i : {0, 1, kLarge / 2, kLarge - 1}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(got.NoteExists(uint8_t(i % 2), 40000 + i / 2));
        EXPECT_EQ(got.GetNote(uint8_t(i % 2), 40000 + i / 2), noteText(i));
    }
    b.run(server.account);
    EXPECT_EQ(b.result.status, RunResult::Done);
    EXPECT_EQ(b.result.sent, 0);
}

TEST(SyncPerformance, DISABLED_FirstSyncOfManyNotesAndANoChangeSync)
{
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed";
    const int count = qEnvironmentVariableIsSet("ZORVANIK_SYNC_NOTES") ? qEnvironmentVariableIntValue("ZORVANIK_SYNC_NOTES") : 20000;
    Server server;
    ASSERT_TRUE(server.start());
    const QUrl calendar = server.makeCalendar(QStringLiteral("zorvanik"));
    ASSERT_TRUE(calendar.isValid());

    FirstSync first(calendar, count);
    first.run(server.account);
    ASSERT_EQ(first.result.status, RunResult::Done) << first.result.error.toStdString();
    EXPECT_EQ(first.result.sent, count);
    const qint64 firstMs = first.ms;
    const int firstRequests = first.requests;
    first.run(server.account); // the first no-change sync takes the server's sync token
    const qint64 tokenMs = first.ms;
    first.run(server.account);
    ASSERT_EQ(first.result.status, RunResult::Done);
    EXPECT_EQ(first.result.sent, 0);
    std::cout << "first sync of " << count << " notes: " << firstMs << " ms, " << firstRequests
              << " requests; the next (a full listing): " << tokenMs << " ms; a no-change sync: " << first.ms << " ms, "
              << first.requests << " requests\n";
    EXPECT_LE(firstMs, 60000);
    EXPECT_LE(first.requests, 2);
}
