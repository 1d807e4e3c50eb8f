// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The running reminder and the calendar sync on the same reminder.dat: the user's change in the window
// and the sync's write at the same moment both stay (in either order), an alert the sync brings shows
// in the list and comes up at its minute, and no save of the window drops what the sync wrote.
#include "calendar/sync/eventmapping.h"
#include "calendar/sync/syncrun.h"
#include "tests/calendar/sync/fakeremote.h"
#include "tests/reminder/windows_fixture.h"
#include "tests/support/alerts.h"

namespace
{

const QString kCollection = QStringLiteral("/u/zorvanik/");
const QDateTime kStamp(QDate(2024, 3, 4), QTime(8, 0), Qt::UTC);

// A server that lets the test act at the moment the sync has read the files and asks for the listing.
class Server : public FakeRemote
{
public:
    std::function<void()> onListing;
    Listing list(const QString& token) override
    {
        if (auto act = std::exchange(onListing, nullptr))
            act();
        return FakeRemote::list(token);
    }
};

QStringList messagesOf(const TReminder& list)
{
    QStringList out;
    for (const TEvent& E : list.events())
        out << E.Message.text();
    return out;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The reminder's window and the sync on the same data folder.
class ReminderAndSync : public ReminderWindow
{
protected:
    QString folder = QFileInfo(dataPath).absolutePath();
    calsync::SyncPaths paths{folder + QStringLiteral("/notes.dat"), dataPath, folder + QStringLiteral("/sync.json")};
    Server server;

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }
    void TearDown() override
    {
        for (const Shown& s : shown)
            ADD_FAILURE() << "told: " << s.text.toStdString();
    }

    void writeAlerts(const QList<TEvent>& events)
    {
        TReminder list;
        for (const TEvent& E : events)
            list.AddEvent(E);
        list.SaveToFile(dataPath);
    }
    // Another device's alert on the server.
    void putFromThePhone(const char* uid, const TEvent& E)
    {
        server.putRaw(kCollection + QLatin1String(uid) + QStringLiteral(".ics"),
                      calsync::alertEvent(QLatin1String(uid), *calsync::alertFields(E), kStamp));
    }
    calsync::RunResult sync()
    {
        calsync::RunOptions options;
        options.collection = kCollection;
        options.stamp = kStamp;
        return calsync::runSync(server, paths, options);
    }

    QStringList inFile() const
    {
        TReminder list;
        list.LoadFromFile(dataPath);
        return messagesOf(list);
    }
    QStringList inWindow() const { return messagesOf(window->reminder()); }
    QStringList onServer() const
    {
        QStringList out;
        for (const auto& item : server.items)
            if (const calsync::ReadEvent ev = calsync::readEvent(item.ics); ev.taken && ev.group == calsync::Group::Alert)
                out << calsync::parseAlertValue(ev.value)->message;
        return sorted(out);
    }

    // One evaluation step at that time; the messages of the pop-up it brought up, if any.
    QStringList stepAt(const QTime& time)
    {
        clock.set(QDate(2024, 3, 4), time);
        QStringList popped;
        QTimer::singleShot(0, [&] {
            if (auto* popup = qobject_cast<TfrmUdalosti*>(QApplication::activeModalWidget())) {
                popped = popup->messages();
                QTest::mouseClick(child<QPushButton>(popup, "btnPokracovat"), Qt::LeftButton);
            }
        });
        window->tmrMainTimer();
        QCoreApplication::processEvents();
        return popped;
    }
};

// The user changes an alert in the editor while the sync writes the file, and adds one while the sync
// talks to the server (between its reading of the files and its write): both sides' alerts stay, in
// the file, in the window and, after the next sync, on the server.
TEST_F(ReminderAndSync, TheUsersChangeAndTheSyncsWriteAtTheSameMomentBothStay)
{
    writeAlerts({alertAt(7, 30, QString::fromUtf8("Porada"))});
    putFromThePhone("phone-1", alertAt(18, 0, QString::fromUtf8("Ľudmila: kúpiť chlieb")));
    open();
    stepAt(QTime(9, 0));

    // The sync writes while the editor is open; the window's step takes it up behind the editor.
    select(0);
    edit("btnUpravit", [&](TfrmEvent* editor) {
        EXPECT_EQ(sync().status, calsync::RunResult::Done);
        EXPECT_EQ(inFile(), (QStringList{"Porada", "Ľudmila: kúpiť chlieb"}));
        stepAt(QTime(9, 0, 30));
        EXPECT_EQ(list()->topLevelItemCount(), 2) << "the list shows what the sync brought";
        typeMessage(editor, QString::fromUtf8("Porada o ôsmej"));
    });
    EXPECT_EQ(inFile(), (QStringList{"Porada o ôsmej", "Ľudmila: kúpiť chlieb"}));
    EXPECT_EQ(inWindow(), inFile());

    // The user adds an alert after the sync has read the files, before it writes them: the sync starts
    // its round again from what the file holds then.
    putFromThePhone("phone-2", alertAt(20, 0, QString::fromUtf8("Ďuro volá")));
    server.onListing = [&] {
        edit("btnPridat", [&](TfrmEvent* editor) {
            setTimeByUser(editor, QTime(21, 0));
            typeMessage(editor, QString::fromUtf8("Zavolať Řehořovi"));
        });
    };
    const calsync::RunResult result = sync();
    EXPECT_EQ(result.status, calsync::RunResult::Done);
    EXPECT_EQ(sorted(inFile()), sorted({"Porada o ôsmej", "Ľudmila: kúpiť chlieb", "Zavolať Řehořovi", "Ďuro volá"}));
    stepAt(QTime(9, 1));
    EXPECT_EQ(inWindow(), inFile());

    EXPECT_EQ(sync().status, calsync::RunResult::Done);
    EXPECT_EQ(onServer(), sorted(inFile())) << "the server has the user's alerts, and the old text is gone";
    closeWindow();
    EXPECT_EQ(sorted(inFile()), sorted({"Porada o ôsmej", "Ľudmila: kúpiť chlieb", "Zavolať Řehořovi", "Ďuro volá"}));
}

// The sync brings an alert of 9:05 while the reminder runs; the user removes another alert before the
// window has read the file again: the save keeps the sync's alert, which comes up at 9:05, once.
TEST_F(ReminderAndSync, AnAlertFromTheServerComesUpAtItsMinuteAndNoSaveDropsIt)
{
    writeAlerts({alertAt(7, 30, QString::fromUtf8("Porada")), alertAt(12, 0, QString::fromUtf8("Obed"))});
    open();
    EXPECT_TRUE(stepAt(QTime(9, 0)).isEmpty());
    putFromThePhone("phone-1", alertAt(9, 5, QString::fromUtf8("Lieky")));
    ASSERT_EQ(sync().status, calsync::RunResult::Done);

    select(0);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
    EXPECT_EQ(inFile(), (QStringList{"Obed", "Lieky"}));
    EXPECT_EQ(inWindow(), inFile());

    EXPECT_TRUE(stepAt(QTime(9, 4, 59)).isEmpty());
    EXPECT_EQ(stepAt(QTime(9, 5)), QStringList{"Lieky"});
    EXPECT_TRUE(stepAt(QTime(9, 5, 30)).isEmpty()) << "once";

    // The sync reads the removal back to the server; the window's list stays, nothing fires again.
    ASSERT_EQ(sync().status, calsync::RunResult::Done);
    EXPECT_EQ(onServer(), sorted({"Obed", "Lieky"}));
    EXPECT_TRUE(stepAt(QTime(9, 5, 45)).isEmpty());
    EXPECT_EQ(inWindow(), (QStringList{"Obed", "Lieky"}));
}

} // namespace
