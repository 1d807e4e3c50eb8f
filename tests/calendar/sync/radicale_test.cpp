// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sync against a real Radicale on the loopback: discovery, two homes and another client
// (python3-caldav) on one calendar, TLS with the test's own certificate authority, and the faults a
// network and a server bring: nothing lost or doubled, a clear failure, the next sync finishes; the
// running reminder's window taking up and sending alerts through the sync.
#include "tests/calendar/sync/radicaleserver.h"

#include "calendar/sync/caldavclient.h"
#include "calendar/sync/eventmapping.h"
#include "calendar/sync/syncrun.h"

#include "calendar/model/poznamky.h"
#include "platform/civil.h"
#include "reminder/alerts/remind.h"
#include "reminder/frmmain.h"
#include "reminder/frmudalosti.h"
#include "reminder/trayicon.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using namespace calsync;

namespace
{

const QDateTime kStamp(QDate(2026, 12, 24), QTime(10, 0), Qt::UTC);

// One zorvanik home: its own notes.dat, reminder.dat and sync.json.
struct Home {
    QTemporaryDir dir;
    SyncPaths paths{dir.filePath(QStringLiteral("notes.dat")), dir.filePath(QStringLiteral("reminder.dat")),
                    dir.filePath(QStringLiteral("sync.json"))};

    void setNote(int day, bool isPrivate, const QString& text)
    {
        Poznamky p;
        p.LoadFromFile(paths.notes);
        p.SetNote(Poznamka{double(day), isPrivate ? notes::kPrivate : notes::kBusiness, text});
        p.SaveToFile(paths.notes);
    }
    std::map<QString, QString> notes() const
    {
        Poznamky p;
        p.LoadFromFile(paths.notes);
        std::map<QString, QString> out;
        for (const Poznamka& n : p.Items())
            out[noteUid({int32_t(n.Datum), n.Sukromna == notes::kPrivate})] = n.Text;
        return out;
    }
    void addAlert(const QString& message)
    {
        reminder::TReminder r;
        r.LoadFromFile(paths.alerts);
        AlertFields f;
        f.dayKind = reminder::dkWeek;
        f.day = 4;
        f.timeKind = reminder::tkTime;
        f.hour = 7;
        f.minute = 30;
        f.message = message;
        reminder::TEvent e;
        applyAlertFields(e, f);
        r.AddEvent(e);
        r.SaveToFile(paths.alerts);
    }
    QStringList alertMessages() const
    {
        reminder::TReminder r;
        r.LoadFromFile(paths.alerts);
        QStringList out;
        for (const auto& e : r.events())
            out << e.Message.text();
        out.sort();
        return out;
    }
};

Account accountFor(const QUrl& url, const QString& password = kTestPassword)
{
    Account a;
    a.server = url;
    a.user = kTestUser;
    a.password = password;
    a.timeoutMs = 60000;
    return a;
}

// The user's calendar "Zorvanik", made at the first call.
QUrl calendarOf(const Account& account)
{
    CalDavClient client(account);
    const Discovery d = client.discover();
    EXPECT_EQ(d.failure, Failure::None) << d.error.toStdString();
    for (const Calendar& c : d.calendars)
        if (c.name == u"Zorvanik")
            return c.url;
    Failure failure = Failure::None;
    QString error;
    const QUrl url = client.makeCalendar(d.home, QStringLiteral("zorvanik"), QStringLiteral("Zorvanik"), &failure, &error);
    EXPECT_EQ(failure, Failure::None) << error.toStdString();
    return url;
}

RunResult syncHome(Home& home, const Account& account, const QUrl& calendar, RunOptions options = {})
{
    CalDavClient client(account, calendar);
    options.collection = calendar.toString();
    options.stamp = kStamp;
    return runSync(client, home.paths, options);
}

QString thirdParty(const QUrl& server, const QUrl& calendar, const QStringList& action)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(SYNC_TEST_FOLDER "/thirdparty.py"), server.toString(), kTestUser, kTestPassword,
                        calendar.toString()} +
                action);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool haveThirdParty()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import caldav")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The events on the server by UID, straight from the server.
std::map<QString, QString> serverEvents(const Account& account, const QUrl& calendar)
{
    CalDavClient client(account, calendar);
    const Remote::Listing l = client.list({});
    QStringList hrefs;
    for (const auto& e : l.changed)
        hrefs << e.href;
    Failure f = Failure::None;
    QString error;
    std::map<QString, QString> out;
    for (const auto& got : client.fetch(hrefs, &f, &error)) {
        const ReadEvent ev = readEvent(got.ics);
        EXPECT_EQ(out.count(ev.uid), 0u) << "a second event of " << ev.uid.toStdString();
        out[ev.uid] = ev.taken ? ev.value : ev.summary;
    }
    return out;
}

const int kDay = civil::dayNumber(2026, 12, 24);

#define NEED_RADICALE()                                                                                          \
    if (!RadicaleServer::available())                                                                            \
        GTEST_SKIP() << "radicale is not installed (scripts/deps.sh installs it)";

} // namespace

TEST(SyncRadicale, TwoHomesAndAnotherClientAgree)
{
    NEED_RADICALE();
    if (!haveThirdParty())
        GTEST_SKIP() << "python3-caldav is not installed (scripts/deps.sh installs it)";
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    const Account account = accountFor(server.url());
    const QUrl calendar = calendarOf(account);
    ASSERT_TRUE(calendar.isValid());

    Home a, b;
    a.setNote(kDay, true, QStringLiteral("Ľubica príde o ďalšej"));
    a.setNote(kDay, false, QStringLiteral("řeřicha, kůň"));
    a.addAlert(QStringLiteral("Porada Ľ ď ř ů"));
    RunResult r = syncHome(a, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    EXPECT_EQ(r.sent, 3);

    r = syncHome(b, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    EXPECT_EQ(b.notes(), a.notes());
    EXPECT_EQ(b.alertMessages(), a.alertMessages());

    // The other client sees the letters as they are, changes a note and adds a weekday alert.
    const QString listed = thirdParty(server.url(), calendar, {QStringLiteral("list")});
    EXPECT_TRUE(listed.contains(QStringLiteral("Ľubica príde o ďalšej"))) << listed.toStdString();
    thirdParty(server.url(), calendar,
               {QStringLiteral("rename"), noteUid({kDay, true}), QStringLiteral("Ľubica už bola, ď ř ů")});
    thirdParty(server.url(), calendar, {QStringLiteral("add-alert"), QStringLiteral("phone-1"), QStringLiteral("Vstávať, ůterý")});
    thirdParty(server.url(), calendar, {QStringLiteral("add-unsupported"), QStringLiteral("phone-2"), QStringLiteral("Druhý utorok")});
    b.setNote(kDay + 1, true, QStringLiteral("z druhého domu"));

    ASSERT_EQ(syncHome(b, account, calendar).status, RunResult::Done);
    r = syncHome(a, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    ASSERT_EQ(r.notTaken.size(), 1);
    EXPECT_EQ(r.notTaken[0].summary, QStringLiteral("Druhý utorok"));
    ASSERT_EQ(syncHome(b, account, calendar).status, RunResult::Done);
    EXPECT_EQ(a.notes()[noteUid({kDay, true})], QStringLiteral("Ľubica už bola, ď ř ů"));
    EXPECT_EQ(a.notes()[noteUid({kDay + 1, true})], QStringLiteral("z druhého domu"));
    EXPECT_EQ(a.notes(), b.notes());
    EXPECT_EQ(a.alertMessages(), (QStringList{QStringLiteral("Porada Ľ ď ř ů"), QStringLiteral("Vstávať, ůterý")}));
    EXPECT_EQ(a.alertMessages(), b.alertMessages());
    // The event the alerts cannot hold is still there, untouched.
    EXPECT_EQ(serverEvents(account, calendar)[QStringLiteral("phone-2")], QStringLiteral("Druhý utorok"));

    // Nothing changed: no write, and at most two requests.
    CalDavClient client(account, calendar);
    RunOptions options;
    options.collection = calendar.toString();
    options.stamp = kStamp;
    r = runSync(client, a.paths, options);
    ASSERT_EQ(r.status, RunResult::Done);
    EXPECT_EQ(r.sent, 0);
    EXPECT_LE(client.requests(), 2);
}

TEST(SyncRadicale, TlsWithTheTestsOwnAuthorityAndNoOther)
{
    NEED_RADICALE();
    RadicaleServer server(true);
    ASSERT_TRUE(server.start()) << "openssl or radicale failed";
    Account account = accountFor(server.url());

    // Not trusted: refused, with the certificate named as the reason; nothing changes here.
    Home home;
    home.setNote(kDay, true, QStringLiteral("tajné ř"));
    {
        CalDavClient client(account);
        const Discovery d = client.discover();
        EXPECT_EQ(d.failure, Failure::Certificate) << d.error.toStdString();
        const RunResult r = syncHome(home, account, server.url().resolved(QUrl(QStringLiteral("/anna/zorvanik/"))));
        EXPECT_EQ(r.status, RunResult::Failed);
        EXPECT_EQ(r.failure, Failure::Certificate);
        EXPECT_FALSE(r.error.contains(kTestPassword));
    }
    account.caFile = server.caFile();
    const QUrl calendar = calendarOf(account);
    ASSERT_TRUE(calendar.isValid());
    EXPECT_EQ(calendar.scheme(), QStringLiteral("https"));
    const RunResult r = syncHome(home, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    EXPECT_EQ(serverEvents(account, calendar)[noteUid({kDay, true})], QStringLiteral("tajné ř"));
}

TEST(SyncRadicale, WrongPasswordIsToldAndChangesNothing)
{
    NEED_RADICALE();
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    const QUrl calendar = calendarOf(accountFor(server.url()));
    Home home;
    home.setNote(kDay, true, QStringLiteral("ostáva"));
    const RunResult r = syncHome(home, accountFor(server.url(), QStringLiteral("zlé-heslo")), calendar);
    EXPECT_EQ(r.status, RunResult::Failed);
    EXPECT_EQ(r.failure, Failure::Unauthorized);
    EXPECT_FALSE(r.error.contains(u"zlé-heslo"_qs));
    EXPECT_EQ(home.notes().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(home.paths.state));
}

TEST(SyncRadicale, FaultsLoseNothingAndTheNextSyncFinishes)
{
    NEED_RADICALE();
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    FaultProxy proxy(server.port());
    const Account account = accountFor(proxy.url());
    const QUrl calendar = calendarOf(account);
    ASSERT_TRUE(calendar.isValid());
    Home home;
    for (int i = 0; i < 8; ++i)
        home.setNote(kDay + i, true, QStringLiteral("poznámka ř%1").arg(i));

    struct Row {
        const char* name;
        int status;      // answered instead of the request
        QByteArray method; // every request of this method gets it (Qt sends a dropped request again)
        Failure failure;
    };
    const Row rows[] = {
        {"503 on the listing", 503, "REPORT", Failure::Server},
        {"500 on a write", 500, "PUT", Failure::Server},
        {"connection dropped on a write", -1, "PUT", Failure::Network},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        home.setNote(kDay + 20, false, QString::fromUtf8(row.name));
        proxy.requests = 0;
        proxy.onRequest = [&](int, const QByteArray& method) { return method == row.method ? row.status : 0; };
        const RunResult broken = syncHome(home, account, calendar);
        EXPECT_EQ(broken.status, RunResult::Failed);
        EXPECT_EQ(broken.failure, row.failure) << broken.error.toStdString();
        proxy.onRequest = nullptr;
        const RunResult next = syncHome(home, account, calendar);
        ASSERT_EQ(next.status, RunResult::Done) << next.error.toStdString();
        std::map<QString, QString> expected = home.notes();
        EXPECT_EQ(serverEvents(account, calendar), expected);
    }

    // The server killed in the middle of the writes, then started again.
    for (int i = 0; i < 8; ++i)
        home.setNote(kDay + i, true, QStringLiteral("zmena ů%1").arg(i));
    proxy.onRequest = [&](int n, const QByteArray& method) {
        if (method == "PUT" && n > 4)
            server.stop();
        return 0;
    };
    proxy.requests = 0;
    const RunResult killed = syncHome(home, account, calendar);
    EXPECT_EQ(killed.status, RunResult::Failed);
    EXPECT_EQ(killed.failure, Failure::Network) << killed.error.toStdString();
    proxy.onRequest = nullptr;
    ASSERT_TRUE(server.start());
    const RunResult after = syncHome(home, account, calendar);
    ASSERT_EQ(after.status, RunResult::Done) << after.error.toStdString();
    EXPECT_EQ(serverEvents(account, calendar), home.notes());

    // A slow server: every answer a second and a half late; the sync waits and finishes.
    home.setNote(kDay + 30, true, QStringLiteral("pomaly"));
    proxy.delayMs = 1500;
    const RunResult slow = syncHome(home, account, calendar);
    proxy.delayMs = 0;
    ASSERT_EQ(slow.status, RunResult::Done) << slow.error.toStdString();
    EXPECT_EQ(serverEvents(account, calendar), home.notes());
}

TEST(SyncRadicale, AChangeOnTheServerDuringTheSyncIsNotOverwritten)
{
    NEED_RADICALE();
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    FaultProxy proxy(server.port());
    const Account account = accountFor(proxy.url());
    const QUrl calendar = calendarOf(account);
    Home home;
    home.setNote(kDay, true, QStringLiteral("prvá"));
    ASSERT_EQ(syncHome(home, account, calendar).status, RunResult::Done);

    // Between the listing and our write another client changes the same note: our write meets 412,
    // the sync reads the server again and keeps both texts.
    home.setNote(kDay, true, QStringLiteral("doma"));
    Home other;
    ASSERT_EQ(syncHome(other, accountFor(server.url()), calendar).status, RunResult::Done);
    bool done = false;
    proxy.onRequest = [&](int, const QByteArray& method) {
        if (method == "PUT" && !done) {
            done = true;
            other.setNote(kDay, true, QStringLiteral("v práci"));
            EXPECT_EQ(syncHome(other, accountFor(server.url()), calendar).status, RunResult::Done);
        }
        return 0;
    };
    const RunResult r = syncHome(home, account, calendar);
    proxy.onRequest = nullptr;
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    ASSERT_EQ(r.conflicts.size(), 1);
    EXPECT_EQ(home.notes()[noteUid({kDay, true})], QStringLiteral("doma / v práci"));
    EXPECT_EQ(serverEvents(account, calendar)[noteUid({kDay, true})], QStringLiteral("doma / v práci"));
}

TEST(SyncRadicale, AnEmptiedCalendarAsksFirst)
{
    NEED_RADICALE();
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    const Account account = accountFor(server.url());
    QUrl calendar = calendarOf(account);
    Home home;
    home.setNote(kDay, true, QStringLiteral("nestratiť"));
    home.addAlert(QStringLiteral("ani toto"));
    ASSERT_EQ(syncHome(home, account, calendar).status, RunResult::Done);

    // Someone empties the calendar (deleted and made again).
    CalDavClient client(account);
    const int deleted = client.send(CalDavClient::Request{"DELETE", calendar, {}, {}}).status;
    ASSERT_TRUE(deleted >= 200 && deleted < 300) << deleted;
    calendar = calendarOf(account);
    RunResult r = syncHome(home, account, calendar);
    EXPECT_EQ(r.status, RunResult::Asked);
    EXPECT_EQ(r.ask, RunResult::Ask::ServerEmptied);
    EXPECT_EQ(home.notes().size(), 1u);
    EXPECT_EQ(home.alertMessages().size(), 1);
    // The user says: the server is right.
    RunOptions agree;
    agree.allowServerEmptied = true;
    r = syncHome(home, account, calendar, agree);
    ASSERT_EQ(r.status, RunResult::Done);
    EXPECT_TRUE(home.notes().empty());

    // A changed address merges as a first sync: nothing is deleted on either side.
    home.setNote(kDay, false, QStringLiteral("nová adresa"));
    ASSERT_EQ(syncHome(home, account, calendar).status, RunResult::Done);
    CalDavClient maker(account);
    Failure f = Failure::None;
    QString error;
    const QUrl second = maker.makeCalendar(maker.discover().home, QStringLiteral("druhy"), QStringLiteral("Druhý"), &f, &error);
    r = syncHome(home, account, second);
    EXPECT_EQ(r.status, RunResult::Asked);
    EXPECT_EQ(r.ask, RunResult::Ask::NewAddress);
    RunOptions moveOn;
    moveOn.allowNewAddress = true;
    ASSERT_EQ(syncHome(home, account, second, moveOn).status, RunResult::Done);
    EXPECT_EQ(serverEvents(account, second).size(), 1u);
    EXPECT_EQ(serverEvents(account, calendar).size(), 1u);
}

// The reminder runs (its window, in this process) while the sync brings another client's alert and
// then sends the user's removal made in the window: the alert shows at once and comes up at its minute.
TEST(SyncRadicale, TheRunningReminderTakesUpAndSendsAlerts)
{
    NEED_RADICALE();
    if (!haveThirdParty())
        GTEST_SKIP() << "python3-caldav is not installed (scripts/deps.sh installs it)";
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    const Account account = accountFor(server.url());
    const QUrl calendar = calendarOf(account);
    ASSERT_TRUE(calendar.isValid());
    Home home;
    home.addAlert(QStringLiteral("Porada Ľ ď ř ů"));
    ASSERT_EQ(syncHome(home, account, calendar).status, RunResult::Done);

    FakeClock clock(QDate(2026, 1, 5), QTime(6, 59)); // a Monday
    reminder::TfrmMain window(clock, {home.paths.alerts, home.dir.filePath(QStringLiteral("reminder.desktop")),
                                      QStringLiteral("/usr/bin/reminder")},
                              reminder::Language::Slovak);
    window.setMessageSink([](QMessageBox::Icon, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    window.trayIcon()->setAvailability([] { return true; });
    window.timer()->stop(); // the test runs the steps
    auto stepAt = [&](const QTime& time) {
        clock.set(QDate(2026, 1, 5), time);
        QStringList popped;
        QTimer::singleShot(0, [&] {
            if (auto* popup = qobject_cast<reminder::TfrmUdalosti*>(QApplication::activeModalWidget())) {
                popped = popup->messages();
                QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("btnPokracovat")), Qt::LeftButton);
            }
        });
        window.tmrMainTimer();
        QCoreApplication::processEvents();
        return popped;
    };
    EXPECT_TRUE(stepAt(QTime(6, 59, 0)).isEmpty());

    // Monday to Friday at 7:00, from the other client.
    thirdParty(server.url(), calendar, {QStringLiteral("add-alert"), QStringLiteral("phone-1"), QStringLiteral("Vstávať, ůterý")});
    RunResult r = syncHome(home, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    EXPECT_TRUE(stepAt(QTime(6, 59, 30)).isEmpty());
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lstvMain"));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("Vstávať, ůterý"));
    EXPECT_EQ(stepAt(QTime(7, 0, 1)), QStringList{QStringLiteral("Vstávať, ůterý")});

    // The user removes the first alert; the next sync takes the removal to the server.
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOdobrat")), Qt::LeftButton);
    r = syncHome(home, account, calendar);
    ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
    const QString listed = thirdParty(server.url(), calendar, {QStringLiteral("list")});
    EXPECT_TRUE(listed.contains(QStringLiteral("Vstávať, ůterý"))) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("Porada"))) << listed.toStdString();
    EXPECT_EQ(home.alertMessages(), QStringList{QStringLiteral("Vstávať, ůterý")});
}
