// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder on a desktop of today: each alert that fires also reaches the desktop's notification
// service (dunst on a private session bus, read back with dunstctl) within two seconds of its minute,
// critical and resident with the program's icon and desktop entry, and its action brings the pop-up;
// "Pokračovať..." takes the notification back; the menu item switches the notifications off and
// reminder.ini keeps that; a service that never answers holds nothing up; the end of a sleep announced
// by logind evaluates at once.
#include "desktop/shortcut.h"
#include "reminder/alerts/captions.h"
#include "reminder/alerts/options.h"
#include "reminder/frmmain.h"
#include "reminder/frmudalosti.h"
#include "reminder/notifier.h"
#include "reminder/sleepwatch.h"
#include "tests/support/alerts.h"
#include "tests/support/scopedenv.h"
#include "tests/support/session.h"
#include "tests/support/testfiles.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace reminder;

namespace
{

QPushButton* continueButton(QWidget* popup) { return popup->findChild<QPushButton*>(QStringLiteral("btnPokracovat")); }

class Notifications : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString missing = TestSession::missing({"dbus-daemon", "Xvfb", "dunst", "dunstctl"}); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString() << " is not installed: the notification tests need it";
        ASSERT_TRUE(session.startBus()) << session.error().toStdString();
        ASSERT_TRUE(session.startX()) << session.error().toStdString();
        ASSERT_TRUE(session.startDunst()) << session.error().toStdString();
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("notifications-test")));
        ASSERT_TRUE(bus->isConnected());
    }
    void TearDown() override
    {
        window.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications-test"));
    }

    void open(const Clock& clock, const std::vector<TEvent>& alerts, QString optionsPath = {})
    {
        TReminder list;
        for (const TEvent& E : alerts)
            list.AddEvent(E);
        QDir().mkpath(session.folder() + QStringLiteral("/data"));
        list.SaveToFile(dataPath);
        window = std::make_unique<TfrmMain>(
            clock, TfrmMain::Paths{dataPath, startupEntryPath(QStringLiteral("reminder")), QStringLiteral("/usr/bin/reminder"), optionsPath},
            Language::Slovak);
        window->setMessageSink([](QMessageBox::Icon, const QString& text) { ADD_FAILURE() << text.toStdString(); });
        window->notifier()->setConnection(*bus);
    }

    int displayed() const { return session.run(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")}).out.trimmed().toInt(); }
    // What dunst holds of its notifications once they are closed: its history, as JSON text.
    QString history() const
    {
        session.run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
        return session.run(QStringLiteral("dunstctl"), {QStringLiteral("history")}).out;
    }

    TestSession session;
    ScopedEnv home{"HOME", session.folder().toUtf8()};
    ScopedEnv config{"XDG_CONFIG_HOME", (session.folder() + QStringLiteral("/config")).toUtf8()};
    QString dataPath = session.folder() + QStringLiteral("/data/reminder.dat");
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(Notifications, AlertReachesTheServiceWithinTwoSecondsOfItsMinuteAndItsActionBringsThePopup)
{
    // dbus-monitor shows what the call carried: the hints that dunst does not tell back.
    QProcess* monitor = nullptr;
    if (!TestSession::missing({"dbus-monitor"}).isEmpty())
        std::cout << "dbus-monitor is not installed: the notification's hints are not looked at\n";
    else
        monitor = session.start(QStringLiteral("dbus-monitor"),
                                {QStringLiteral("--address"), session.busAddress(),
                                 QStringLiteral("interface='org.freedesktop.Notifications',member='Notify'")});
    RunningClock clock(QDate(2024, 3, 4), QTime(11, 59, 58, 500));
    open(clock, {alertAt(12, 0, QStringLiteral("Obed & <b>káva</b>"))});
    window->show();

    qint64 late = -1;
    bool popupSeen = false;
    QSignalSpy activated(window->notifier(), &TNotifier::activated);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activeModalWidget();
        if (!popup || !qobject_cast<TfrmUdalosti*>(popup) || popupSeen)
            return;
        popupSeen = true;
        poll.stop();
        ASSERT_TRUE(TestSession::waitFor([&] { return displayed() == 1; }));
        late = clock.elapsed() - clock.msUntil(QTime(12, 0));
        // The notification's action: the pop-up is asked for again.
        ASSERT_TRUE(TestSession::waitFor([&] { return window->notifier()->currentId() != 0; }));
        session.run(QStringLiteral("dunstctl"), {QStringLiteral("action"), QStringLiteral("0")});
        EXPECT_TRUE(TestSession::waitFor([&] { return activated.count() == 1; })) << "the action did not come back";
        QTest::mouseClick(continueButton(popup), Qt::LeftButton);
    });
    poll.start();
    ASSERT_TRUE(TestSession::waitFor([&] { return popupSeen && !QApplication::activeModalWidget(); }, 30000))
        << "the alert did not fire";
    EXPECT_GE(late, 0);
    EXPECT_LE(late, 2000) << "the notification came " << late << " ms after its minute";
    std::cout << "the notification was shown " << late << " ms after its minute began\n";
    // "Pokračovať..." took it back.
    EXPECT_TRUE(TestSession::waitFor([&] { return displayed() == 0; }));
    const QString told = history();
    EXPECT_TRUE(told.contains(QStringLiteral("\"data\" : \"Reminder\""))) << told.toStdString();
    // dunst reads markup: the message went escaped, to be shown as typed.
    EXPECT_TRUE(told.contains(QString::fromUtf8("\"data\" : \"Obed &amp; &lt;b&gt;káva&lt;/b&gt;\""))) << told.toStdString();
    if (monitor) {
        QByteArray seen;
        EXPECT_TRUE(TestSession::waitFor([&] {
            seen += monitor->readAllStandardOutput();
            return seen.contains("image-data");
        }));
        const QString call = QString::fromUtf8(seen);
        EXPECT_TRUE(call.contains(QStringLiteral("string \"sk.zorvanik.Reminder\""))) << "app icon and desktop entry";
        EXPECT_TRUE(call.contains(QStringLiteral("string \"desktop-entry\"\n         variant             string \"sk.zorvanik.Reminder\"")))
            << call.toStdString();
        EXPECT_TRUE(call.contains(QStringLiteral("string \"urgency\"\n         variant             byte 2"))) << call.toStdString();
        EXPECT_TRUE(call.contains(QStringLiteral("string \"resident\"\n         variant             boolean true"))) << call.toStdString();
        EXPECT_TRUE(call.contains(QStringLiteral("string \"default\"\n      string \"Zobraziť\""))) << call.toStdString();
    }
}

TEST_F(Notifications, SwitchedOffInTheMenuSendsNothingAndIsKeptInReminderIni)
{
    const QString optionsPath = session.folder() + QStringLiteral("/config/zorvanik/reminder.ini");
    FakeClock clock(QDate(2024, 3, 4), QTime(8, 0));
    open(clock, {alertAt(8, 1, QStringLiteral("prvé")), alertAt(8, 2, QStringLiteral("druhé"))}, optionsPath);
    window->timer()->stop();
    auto* item = window->findChild<QAction*>(QStringLiteral("pmiOznamenia"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked()) << "on by default";
    EXPECT_EQ(item->text(), QString::fromUtf8("Oznámenia na &ploche"));
    auto* listMenu = window->findChild<QMenu*>(QStringLiteral("ppmList"));
    auto* trayMenu = window->findChild<QMenu*>(QStringLiteral("ppmMain"));
    EXPECT_TRUE(listMenu->actions().contains(item) && trayMenu->actions().contains(item)) << "in the list's and the tray's menu";
    window->lngChange(1);
    EXPECT_EQ(item->text(), QString::fromUtf8("Oznámení na &ploše"));
    window->lngChange(2);
    EXPECT_EQ(item->text(), QStringLiteral("Desktop &notifications"));
    window->lngChange(0);

    item->trigger(); // off
    EXPECT_FALSE(LoadOptions(optionsPath).notifications);
    EXPECT_TRUE(readFile(optionsPath).contains("Oznamenia=0"));

    clock.set(QDate(2024, 3, 4), QTime(8, 1));
    bool popup = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        popup = true;
        // A notification of the test's own, after the moment the reminder's would have gone.
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
            QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        call << QStringLiteral("test") << uint(0) << QString() << QStringLiteral("sentinel") << QString() << QStringList()
             << QVariantMap() << -1;
        EXPECT_EQ(bus->call(call).type(), QDBusMessage::ReplyMessage);
        QTest::mouseClick(continueButton(modal), Qt::LeftButton);
    });
    window->tmrMainTimer();
    ASSERT_TRUE(popup);
    const QString told = history();
    EXPECT_TRUE(told.contains(QStringLiteral("sentinel")));
    EXPECT_FALSE(told.contains(QString::fromUtf8("prvé"))) << "a notification was sent although switched off";

    // A new start reads it back; switched on again, the next alert is sent.
    window.reset();
    open(clock, {alertAt(8, 1, QStringLiteral("prvé")), alertAt(8, 2, QStringLiteral("druhé"))}, optionsPath);
    window->timer()->stop();
    item = window->findChild<QAction*>(QStringLiteral("pmiOznamenia"));
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(LoadOptions(optionsPath).notifications);
    clock.set(QDate(2024, 3, 4), QTime(8, 2));
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(TestSession::waitFor([&] { return displayed() == 1; }));
        QTest::mouseClick(continueButton(modal), Qt::LeftButton);
    });
    window->tmrMainTimer();
    EXPECT_TRUE(history().contains(QString::fromUtf8("druhé")));
}

// A service that owns the name but never answers (a hung daemon): the pop-up comes at once all the same.
TEST(NotificationService, ThatNeverAnswersHoldsNothingUp)
{
    if (const QString missing = TestSession::missing({"dbus-daemon"}); !missing.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    TestSession session;
    ASSERT_TRUE(session.startBus()) << session.error().toStdString();
    // The name's owner is this very thread's connection: while the step runs it answers nothing.
    QDBusConnection hung = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("hung-service"));
    ASSERT_TRUE(hung.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QDBusConnection client = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("hung-client"));

    QTemporaryDir home;
    ScopedEnv homeVariable{"HOME", home.path().toUtf8()};
    ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    const QString dataPath = home.filePath(QStringLiteral("reminder.dat"));
    TReminder list;
    list.AddEvent(alertAt(9, 0, QStringLiteral("hned")));
    list.SaveToFile(dataPath);
    FakeClock clock(QDate(2024, 3, 4), QTime(9, 0));
    {
        TfrmMain window(clock, {dataPath, home.filePath(QStringLiteral("entry.desktop")), QStringLiteral("/usr/bin/reminder")},
                        Language::Slovak);
        window.timer()->stop();
        window.notifier()->setConnection(client);
        QElapsedTimer step;
        qint64 toPopup = -1;
        QTimer::singleShot(0, [&] {
            toPopup = step.elapsed();
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            QTest::mouseClick(continueButton(modal), Qt::LeftButton);
        });
        step.start();
        window.tmrMainTimer();
        EXPECT_GE(toPopup, 0);
        EXPECT_LT(toPopup, 1000) << "the pop-up waited " << toPopup << " ms for the service";
        EXPECT_LT(step.elapsed(), 1000);
    }
    // And no bus at all.
    {
        TfrmMain window(clock, {dataPath, home.filePath(QStringLiteral("entry.desktop")), QStringLiteral("/usr/bin/reminder")},
                        Language::Slovak);
        window.timer()->stop();
        window.notifier()->setConnection(QDBusConnection::connectToBus(QStringLiteral("disabled:"), QStringLiteral("no-bus")));
        TReminder later;
        later.AddEvent(alertAt(9, 1, QStringLiteral("potom")));
        later.SaveToFile(dataPath); // the window takes it up at its next step
        clock.set(QDate(2024, 3, 4), QTime(9, 1));
        bool popup = false;
        QTimer::singleShot(0, [&] {
            popup = QApplication::activeModalWidget() != nullptr;
            QTest::mouseClick(continueButton(QApplication::activeModalWidget()), Qt::LeftButton);
        });
        window.tmrMainTimer();
        EXPECT_TRUE(popup);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("hung-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("hung-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

// logind's PrepareForSleep(false) on waking: the alerts are evaluated at once, not at the next step.
TEST(SleepWatch, EndOfASleepEvaluatesAtOnce)
{
    if (const QString missing = TestSession::missing({"dbus-daemon"}); !missing.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    TestSession session;
    ASSERT_TRUE(session.startBus()) << session.error().toStdString();
    QDBusConnection logind = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("fake-logind"));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    QDBusConnection other = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("not-logind"));

    QTemporaryDir home;
    ScopedEnv homeVariable{"HOME", home.path().toUtf8()};
    const QString dataPath = home.filePath(QStringLiteral("reminder.dat"));
    TReminder list;
    list.AddEvent(alertAt(7, 0, QStringLiteral("budík")));
    list.SaveToFile(dataPath);
    FakeClock clock(QDate(2024, 3, 4), QTime(6, 30));
    TfrmMain window(clock, {dataPath, home.filePath(QStringLiteral("entry.desktop")), QStringLiteral("/usr/bin/reminder")},
                    Language::Slovak);
    window.tmrMainTimer();
    window.timer()->setInterval(3600 * 1000); // no step of its own during the test
    window.timer()->start();
    TSleepWatch watch(QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("reminder-system")));
    ASSERT_TRUE(watch.isListening());
    QObject::connect(&watch, &TSleepWatch::resumed, &window, &TfrmMain::resumeStep);

    auto announce = [](QDBusConnection& from, bool sleeping) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        from.send(signal);
    };
    QStringList seen;
    // The step opens the pop-up in its own event loop: a timer there reads and closes it.
    QTimer close;
    close.setInterval(5);
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<TfrmUdalosti*>(QApplication::activeModalWidget())) {
            seen = modal->messages();
            QTest::mouseClick(continueButton(modal), Qt::LeftButton);
        }
    });
    close.start();
    clock.set(QDate(2024, 3, 4), QTime(7, 20)); // slept through 7:00
    // Someone other than logind, and the start of a sleep, bring nothing.
    announce(other, false);
    announce(logind, true);
    QSignalSpy resumed(&watch, &TSleepWatch::resumed);
    announce(logind, false);
    ASSERT_TRUE(TestSession::waitFor([&] { return resumed.count() >= 1; }));
    EXPECT_EQ(resumed.count(), 1) << "only logind's end of a sleep counts";
    ASSERT_TRUE(TestSession::waitFor([&] { return !seen.isEmpty(); }, 10000)) << "no evaluation on waking";
    EXPECT_EQ(seen, QStringList{QString::fromUtf8("budík")});
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("not-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("reminder-system"));
}

TEST(NotificationBody, EscapedOnlyWhereTheServiceReadsMarkup)
{
    const QStringList messages{QStringLiteral("A & B"), QStringLiteral("<i>c</i>")};
    EXPECT_EQ(NotificationBody(messages, true), QStringLiteral("A &amp; B\n&lt;i&gt;c&lt;/i&gt;"));
    EXPECT_EQ(NotificationBody(messages, false), QStringLiteral("A & B\n<i>c</i>"));
}

} // namespace
