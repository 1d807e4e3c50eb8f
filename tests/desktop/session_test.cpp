// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs in a desktop session as a user has it, started by the test on a private session bus with
// dunst as the notification daemon:
//   sway (default): sway headless with waybar's tray as the panel (the StatusNotifierItem watcher and
//     host), the programs on Qt's Wayland platform; --output-scale=2 puts the output at scale 2;
//   --session=x11: Xvfb with openbox and trayer (an XEmbed tray), the programs on xcb.
// The main window, the large view, a tool dialog and the greeter show in both languages with their texts
// whole; the reminder's alert reaches dunst within two seconds of its minute while its icon is in the
// panel's tray, in the three languages. Screenshots (grim, import) are left in ZORVANIK_SHOTS when it is
// set. Skipped where a program of the session or Qt's platform plugin is missing.
#include "tests/desktop/windowtour.h"

#include "reminder/frmmain.h"
#include "reminder/frmudalosti.h"
#include "reminder/trayicon.h"
#include "tests/support/alerts.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>

#include <iostream>

namespace
{

TestSession* g_session = nullptr;
QString g_skip;  // a program the test needs is missing
QString g_error; // the session did not start
bool g_x11 = false;                         // --session=x11
QString g_prefix = QStringLiteral("sway-"); // of the screenshots' names
int g_scale = 1;                            // of the output

tour::Screenshots g_shots([](const QString& file) {
    return g_x11 ? g_session->run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}).ok
                 : g_session->run(QStringLiteral("grim"), {file}).ok;
});
void shoot(QWidget* window, const QString& name) { g_shots.shoot(window, name); }

// A window of the tour: drawn at the output's scale, and a picture of it.
void look(QWidget* window, const QString& name)
{
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), g_scale) << name.toStdString();
    shoot(window, g_prefix + name);
}

// The items that waybar's watcher holds (sway).
QStringList registeredItems()
{
    QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                           QStringLiteral("org.kde.StatusNotifierWatcher"), QDBusConnection::sessionBus());
    return watcher.property("RegisteredStatusNotifierItems").toStringList();
}

class DesktopSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << g_skip.toStdString();
        ASSERT_TRUE(g_error.isEmpty()) << g_error.toStdString();
    }
    QTemporaryDir home;
    FakeClock clock{QDate(2026, 12, 24), QTime(10, 0)};
};

TEST_F(DesktopSession, CalendarWindowsShowTheirTextsWhole)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const QString language = slovak ? QStringLiteral("sk") : QStringLiteral("cz");
        tour::calendarWindows(home, clock, slovak, [&](QWidget* w, const QString& what) { look(w, what + u'-' + language); });
    }
}

TEST_F(DesktopSession, GreeterShowsItsTextsWhole)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const QString language = slovak ? QStringLiteral("sk") : QStringLiteral("cz");
        tour::greeter(home, clock, slovak, [&](QWidget* w, const QString& what) { look(w, what + u'-' + language); });
    }
}

// Qt's XEmbed tray icon is a window of its own; the tray docks it, taking it from the root window.
bool dockedInTheXTray()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0 && w->isVisible()) {
            const QString tree = g_session->run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("-tree")}).out;
            for (const QString& line : tree.split(u'\n'))
                if (line.contains(QStringLiteral("Parent window id:")))
                    return !line.contains(QStringLiteral("(the root window)"));
            return false;
        }
    return false;
}

// The icon is in the panel's tray: registered with waybar's watcher, or docked in trayer.
bool inTheTray() { return g_x11 ? dockedInTheXTray() : registeredItems().size() == 1; }

TEST_F(DesktopSession, AlertReachesDunstWithinTwoSecondsWhileTheIconIsInTheTray)
{
    const struct {
        const char* name;
        reminder::Language language;
        const char* message;
        const char* action; // the notification's action as the monitor shows it
    } rows[] = {
        {"sk", reminder::Language::Slovak, "Ranná káva", "Zobraziť"},
        {"cz", reminder::Language::Czech, "Ranní káva", "Zobrazit"},
        {"en", reminder::Language::English, "Morning coffee", "Show"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir data;
        const QString dataPath = data.filePath(QStringLiteral("reminder.dat"));
        reminder::TReminder list;
        list.AddEvent(alertAt(12, 0, QString::fromUtf8(row.message)));
        list.SaveToFile(dataPath);
        RunningClock running(QDate(2024, 3, 4), QTime(11, 59, 58, 0));
        reminder::TfrmMain window(running, {dataPath, data.filePath(QStringLiteral("entry.desktop")), QStringLiteral("/usr/bin/reminder")},
                                  row.language);
        window.timer()->stop(); // until the icon is in the tray
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSession::kDeadline));
        tour::expectTextsWhole(&window);
        EXPECT_TRUE(TestSession::waitFor([&] { return window.trayIcon()->available(); })) << "the panel has a tray";
        window.btnZacatClick();
        EXPECT_FALSE(window.isVisible()) << "in the tray";
        EXPECT_TRUE(TestSession::waitFor([&] { return inTheTray(); })) << "the icon is not in the panel's tray";
        running.restart();
        window.timer()->start();

        qint64 late = -1;
        bool popupSeen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<reminder::TfrmUdalosti*>(QApplication::activeModalWidget());
            if (!popup || popupSeen)
                return;
            popupSeen = true;
            poll.stop();
            const bool shown = TestSession::waitFor([&] {
                return g_session->run(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")}).out.trimmed() == u'1';
            });
            late = running.elapsed() - running.msUntil(QTime(12, 0));
            EXPECT_TRUE(shown) << "dunst shows no notification";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, TestSession::kDeadline));
            tour::expectTextsWhole(popup);
            shoot(popup, g_prefix + QStringLiteral("reminder-") + QString::fromLatin1(row.name));
            QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("btnPokracovat")), Qt::LeftButton);
        });
        poll.start();
        ASSERT_TRUE(TestSession::waitFor([&] { return popupSeen && !QApplication::activeModalWidget(); }, 30000)) << "the alert did not fire";
        EXPECT_GE(late, 0);
        EXPECT_LE(late, 2000) << "dunst showed the notification " << late << " ms after its minute";
        std::cout << row.name << ": dunst showed the notification " << late << " ms after its minute began\n";
        g_session->run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
        const QString history = g_session->run(QStringLiteral("dunstctl"), {QStringLiteral("history")}).out;
        EXPECT_TRUE(history.contains(QStringLiteral("\"data\" : \"") + QString::fromUtf8(row.message) + u'"')) << history.toStdString();
        window.close();
        if (!g_x11)
            EXPECT_TRUE(TestSession::waitFor([] { return registeredItems().isEmpty(); })) << "the icon stays after the program ended";
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--output-scale=2") == 0)
            g_scale = 2;
        if (qstrcmp(argv[i], "--session=x11") == 0)
            g_x11 = true;
    }
    g_prefix = g_x11 ? QStringLiteral("x11-") : g_scale == 2 ? QStringLiteral("sway-scale2-") : QStringLiteral("sway-");
    TestSession session;
    g_session = &session;
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    const QString plugin = plugins + (g_x11 ? QStringLiteral("libqxcb.so") : QStringLiteral("libqwayland-generic.so"));
    const QStringList programs = g_x11 ? QStringList{"Xvfb", "openbox", "trayer", "xprop", "xwininfo", "import", "dunst", "dunstctl", "dbus-daemon", "dbus-send"}
                                       : QStringList{"sway", "waybar", "dunst", "dunstctl", "grim", "dbus-daemon", "dbus-send"};
    if (::testing::GTEST_FLAG(list_tests))
        g_skip = QStringLiteral("only listed");
    else if (const QString missing = TestSession::missing(programs); !missing.isEmpty())
        g_skip = missing + QStringLiteral(" is not installed");
    else if (!g_x11 && geteuid() == 0 && TestSession::missing({"setpriv"}).size())
        g_skip = QStringLiteral("setpriv is not installed (sway will not run as root)");
    else if (!QFile::exists(plugin))
        g_skip = QStringLiteral("Qt's platform plugin %1 is not installed").arg(plugin);
    else if (g_x11 ? !session.startBus() || !session.startX() || !session.startWindowManager() || !session.start(QStringLiteral("trayer"), {}) ||
                         !session.startDunst()
                   : !session.startBus() || !session.startSway(QStringLiteral("1280x800"), g_scale) || !session.startWaybar() ||
                         !session.startDunst())
        g_error = session.error();
    if (g_skip.isEmpty() && g_error.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.busAddress().toUtf8());
        if (g_x11) {
            qputenv("DISPLAY", session.display().toUtf8());
            qputenv("QT_QPA_PLATFORM", "xcb");
            qunsetenv("WAYLAND_DISPLAY");
        } else {
            qputenv("XDG_RUNTIME_DIR", session.runtimeDir().toUtf8());
            qputenv("WAYLAND_DISPLAY", session.waylandDisplay().toUtf8());
            qputenv("QT_QPA_PLATFORM", "wayland");
            qunsetenv("DISPLAY");
        }
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (g_skip.isEmpty())
            std::cout << "the session did not start: " << g_error.toStdString() << "\n";
        else
            std::cout << "skipping the session: " << g_skip.toStdString() << "\n";
    }
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's driver, loaded by Qt's Wayland platform, keeps allocations and is unloaded before the leak
    // check (see wayland_test.cpp).
    __lsan::ScopedDisabler mesaKeepsItsAllocations;
#endif
    std::unique_ptr<Application> app = std::make_unique<Application>(argc, argv);
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
