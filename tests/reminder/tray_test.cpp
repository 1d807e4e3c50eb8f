// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's tray icon where the panel speaks StatusNotifierItem (KDE, waybar) and no XEmbed tray
// exists: under Xvfb with a StatusNotifierItem watcher on a private session bus, "to tray" hides the
// window and the icon is registered with the watcher, with its menu, and an alert's blinking reaches
// the panel as new icons. Skipped where dbus-daemon or Xvfb is missing.
#include "platform/application.h"
#include "platform/clock.h"
#include "reminder/frmmain.h"
#include "reminder/trayicon.h"
#include "tests/support/session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace
{

TestSession* g_session = nullptr;
QString g_skip;  // a program the test needs is missing
QString g_error; // the session did not start

// What the watcher saw, as "items=1 menu=/MenuBar newicons=4".
QString report()
{
    QDBusConnection bus = QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("tray-test"));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                                       QStringLiteral("/StatusNotifierWatcher"),
                                                       QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("Report"));
    QDBusPendingCall pending = bus.asyncCall(call);
    // The watcher asks this process about the icon meanwhile: events go on while the answer comes.
    TestSession::waitFor([&] { return pending.isFinished(); });
    const QDBusReply<QString> reply = pending.reply();
    return reply.isValid() ? reply.value() : QString();
}

int field(const QString& report, const QString& name)
{
    for (const QString& part : report.split(u' '))
        if (part.startsWith(name + u'='))
            return part.mid(name.size() + 1).toInt();
    return -1;
}

TEST(StatusNotifierTray, ToTrayRegistersTheIconWithItsMenuAndTheBlinkingReachesThePanel)
{
    if (!g_skip.isEmpty())
        GTEST_SKIP() << g_skip.toStdString();
    ASSERT_TRUE(g_error.isEmpty()) << g_error.toStdString();
    QTemporaryDir home;
    FakeClock clock(QDate(2024, 3, 4), QTime(9, 0));
    reminder::TfrmMain window(clock,
                              {home.filePath(QStringLiteral("reminder.dat")), home.filePath(QStringLiteral("entry.desktop")),
                               QStringLiteral("/usr/bin/reminder")},
                              reminder::Language::Slovak);
    window.timer()->stop();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSession::kDeadline));
    EXPECT_TRUE(window.trayIcon()->available()) << "a StatusNotifierItem watcher is a tray";
    window.btnZacatClick();
    EXPECT_FALSE(window.isVisible()) << "in the tray, not minimised";
    QString seen;
    EXPECT_TRUE(TestSession::waitFor([&] {
        seen = report();
        return field(seen, QStringLiteral("items")) == 1 && seen.contains(QStringLiteral("menu=/"));
    })) << seen.toStdString();
    // The pop-up's blinking: every 500 ms a new picture.
    window.trayIcon()->setCycling(true);
    const int before = field(report(), QStringLiteral("newicons"));
    EXPECT_TRUE(TestSession::waitFor([&] {
        seen = report();
        return field(seen, QStringLiteral("newicons")) >= before + 2;
    }, 20000)) << seen.toStdString();
    window.trayIcon()->setCycling(false);
    window.pmiHlavneOknoClick();
    EXPECT_TRUE(window.isVisible());
    window.close();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestSession session;
    g_session = &session;
    if (::testing::GTEST_FLAG(list_tests))
        g_skip = QStringLiteral("only listed");
    else if (const QString missing = TestSession::missing({"dbus-daemon", "Xvfb"}); !missing.isEmpty())
        g_skip = missing + QStringLiteral(" is not installed");
    else if (!session.startBus() || !session.startX() || !session.start(QStringLiteral(SNI_WATCHER), {}))
        g_error = session.error();
    if (g_skip.isEmpty() && g_error.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.busAddress().toUtf8());
        qputenv("DISPLAY", session.display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
        if (!TestSession::waitFor([&] {
                return session.run(QStringLiteral("dbus-send"),
                                   {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
                                    QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.GetNameOwner"),
                                    QStringLiteral("string:org.kde.StatusNotifierWatcher")})
                    .ok;
            }))
            g_error = QStringLiteral("the watcher did not start");
    }
    if (!g_skip.isEmpty() || !g_error.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        std::cout << "skipping the StatusNotifierItem tray: " << g_skip.toStdString() << "\n";
    }
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
