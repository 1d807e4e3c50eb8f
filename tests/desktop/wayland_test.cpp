// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' windows on Qt's Wayland platform, under Weston headless (which leaves the title bars to
// the program: Qt draws them): the main window, the large view, a tool dialog, the greeter and the
// reminder with its alert's pop-up are wide enough for their whole titles between the title bar's
// buttons, and their texts are whole; the main window's and the large view's stored places are neither
// read nor overwritten (Wayland reports no place), so that an X11 session finds them again. Screenshots
// of each language are left in ZORVANIK_SHOTS when it is set. --output-scale=2 puts weston's output at
// scale 2 (a HiDPI screen). Skipped where weston or Qt's Wayland platform is missing.
#include "tests/desktop/windowtour.h"

#include "reminder/frmmain.h"
#include "reminder/frmudalosti.h"
#include "tests/support/alerts.h"

#include <QFontMetrics>
#include <QLibraryInfo>
#include <QGroupBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

TestSession* g_session = nullptr;
QString g_skip;  // a program the test needs is missing
QString g_error; // the session did not start
QString g_prefix; // of the screenshots' names
int g_scale = 1;  // of weston's output

#define SKIP_WITHOUT_WAYLAND()                                                                                         \
    if (!g_skip.isEmpty())                                                                                             \
    GTEST_SKIP() << g_skip.toStdString()

// The width Qt's own title bar needs for a title: the text in its 14-pixel font, centred, clipped 5
// pixels before the three buttons (18 pixels each, 5 apart, 8 from the edge), so as much room on the
// left (measured on weston's screenshots: 264 pixels cut "Zorvanik Pro 2.0", 281 show it whole).
int titleNeeds(const QString& title)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return QFontMetrics(font).horizontalAdvance(title) + 2 * (3 * 18 + 3 * 5 + 8);
}

// weston-screenshooter leaves its picture in the working folder under a name of its own.
tour::Screenshots g_shots([](const QString& file) {
    QDir dir(g_session->folder());
    for (const QString& old : dir.entryList({QStringLiteral("wayland-screenshot*.png")}))
        dir.remove(old);
    if (!g_session->run(QStringLiteral("weston-screenshooter"), {}).ok)
        return false;
    const QStringList taken = dir.entryList({QStringLiteral("wayland-screenshot*.png")});
    QFile::remove(file);
    return !taken.isEmpty() && QFile::rename(dir.filePath(taken.first()), file);
});
void shoot(QWidget* window, const QString& name) { g_shots.shoot(window, name); }

bool exposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, TestSession::kDeadline); }

// Qt draws the title bar: the window has a frame of its own.
bool ownTitleBar(QWidget* window)
{
    return TestSession::waitFor([&] { return window->windowHandle()->frameMargins().top() > 0; }, 10000);
}

class Wayland : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_WAYLAND();
        ASSERT_TRUE(g_error.isEmpty()) << g_error.toStdString();
    }
    QTemporaryDir home;
    QString ini = home.filePath(QStringLiteral("zorvanik.ini"));
    FakeClock clock{QDate(2026, 12, 24), QTime(10, 0)};
};

TEST_F(Wayland, MainWindowShowsItsWholeTitleAndLeavesTheStoredPlacesAlone)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const QByteArray stored = QByteArray("[Moznosti]\r\nPSlovencina=") + (slovak ? "1" : "0") +
                                  "\r\n[Program]\r\nLeft=300\r\nTop=200\r\n[Design]\r\nBigLeft=120\r\nBigTop=90\r\n";
        writeFile(ini, stored);
        {
            TfrmMain window(clock, {ini, home.filePath(QStringLiteral("inf.dat")), QString(), QString()});
            window.show();
            ASSERT_TRUE(exposed(&window));
            ASSERT_TRUE(ownTitleBar(&window)) << "weston leaves the title bar to Qt";
            EXPECT_TRUE(TestSession::waitFor([&] { return window.width() >= titleNeeds(window.windowTitle()); }, 10000))
                << "width " << window.width() << " for the title's " << titleNeeds(window.windowTitle());
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvanik Pro 2.0"));
            QCoreApplication::processEvents();
            shoot(&window, slovak ? QStringLiteral("weston-main-sk") : QStringLiteral("weston-main-cz"));
            window.close();
        }
        const QByteArray saved = readFile(ini);
        EXPECT_TRUE(saved.contains("Left=300\r\n") && saved.contains("Top=200\r\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("BigLeft=120\r\n") && saved.contains("BigTop=90\r\n")) << saved.toStdString();
    }
}

// A window of the tour: Qt draws its title bar, the whole title fits between its buttons.
void lookAtTitle(QWidget* window, const QString& name)
{
    ASSERT_TRUE(ownTitleBar(window)) << name.toStdString() << ": weston leaves the title bar to Qt";
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), g_scale) << name.toStdString();
    EXPECT_TRUE(TestSession::waitFor([&] { return window->width() >= titleNeeds(window->windowTitle()); }, 10000))
        << name.toStdString() << ": width " << window->width() << " for the title's " << titleNeeds(window->windowTitle());
    QCoreApplication::processEvents();
    shoot(window, g_prefix + name);
}

TEST_F(Wayland, CalendarWindowsShowTheirTitlesAndTextsWhole)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const QString language = slovak ? QStringLiteral("-sk") : QStringLiteral("-cz");
        tour::calendarWindows(home, clock, slovak, [&](QWidget* w, const QString& what) { lookAtTitle(w, what + language); });
    }
}

TEST_F(Wayland, GreeterShowsItsWholeTitle)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const QString language = slovak ? QStringLiteral("-sk") : QStringLiteral("-cz");
        tour::greeter(home, clock, slovak, [&](QWidget* w, const QString& what) { lookAtTitle(w, what + language); });
    }
}

TEST_F(Wayland, ReminderAndItsAlertShowTheirTitlesAndTextsWhole)
{
    const struct {
        const char* name;
        reminder::Language language;
        const char* message;
    } rows[] = {
        {"sk", reminder::Language::Slovak, "Ranná káva"},
        {"cz", reminder::Language::Czech, "Ranní káva"},
        {"en", reminder::Language::English, "Morning coffee"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString dataPath = home.filePath(QStringLiteral("reminder.dat"));
        reminder::TReminder list;
        list.AddEvent(alertAt(8, 1, QString::fromUtf8(row.message)));
        list.SaveToFile(dataPath);
        FakeClock at(QDate(2024, 3, 4), QTime(8, 0));
        reminder::TfrmMain window(at, {dataPath, home.filePath(QStringLiteral("entry.desktop")), QStringLiteral("/usr/bin/reminder")},
                                  row.language);
        window.timer()->stop();
        window.show();
        ASSERT_TRUE(exposed(&window));
        tour::expectTextsWhole(&window);
        lookAtTitle(&window, QStringLiteral("reminder-") + QString::fromLatin1(row.name));
        at.set(QDate(2024, 3, 4), QTime(8, 1));
        bool popupSeen = false;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<reminder::TfrmUdalosti*>(QApplication::activeModalWidget());
            ASSERT_NE(popup, nullptr);
            popupSeen = true;
            if (exposed(popup)) {
                tour::expectTextsWhole(popup);
                lookAtTitle(popup, QStringLiteral("alert-") + QString::fromLatin1(row.name));
            }
            QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("btnPokracovat")), Qt::LeftButton);
        });
        window.tmrMainTimer();
        EXPECT_TRUE(popupSeen) << "the alert did not fire";
        window.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // --output-scale=2: weston's output at scale 2 (a HiDPI screen).
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--output-scale=2") == 0)
            g_scale = 2;
    g_prefix = g_scale == 2 ? QStringLiteral("weston-scale2-") : QStringLiteral("weston-");
    TestSession session;
    g_session = &session;
    if (::testing::GTEST_FLAG(list_tests))
        g_skip = QStringLiteral("only listed");
    else if (const QString missing = TestSession::missing({"weston"}); !missing.isEmpty())
        g_skip = missing + QStringLiteral(" is not installed");
    else if (!session.startWeston(QStringLiteral("1280x800"), g_scale))
        g_error = session.error();
    std::unique_ptr<Application> app;
    if (g_skip.isEmpty() && g_error.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", session.runtimeDir().toUtf8());
        qputenv("WAYLAND_DISPLAY", session.waylandDisplay().toUtf8());
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "0");
        qunsetenv("DISPLAY");
        // Without the plugin Qt would stop the program: ask first.
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFile::exists(plugins))
            g_skip = QStringLiteral("Qt's Wayland platform (qt6-wayland) is not installed");
    }
    if (!g_skip.isEmpty() || !g_error.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        std::cout << "skipping the Wayland windows: " << g_skip.toStdString() << "\n";
    }
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's driver, which Qt's Wayland platform loads for its EGL integration, keeps allocations and is
    // unloaded before the leak check, so no suppression can name it: leaks made on this thread are not
    // reported here (the address checks stay on).
    __lsan::ScopedDisabler mesaKeepsItsAllocations;
#endif
    app = std::make_unique<Application>(argc, argv);
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
