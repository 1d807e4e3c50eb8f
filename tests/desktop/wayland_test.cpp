// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' windows on Qt's Wayland platform, under Weston headless (which leaves the title bars to
// the program: Qt draws them): the main window and the greeter are wide enough for their whole titles between the title bar's buttons; the main window's and the
// large view's stored places are neither read nor overwritten (Wayland reports no place), so that an X11
// session finds them again. A screenshot of each language is left in ZORVANIK_SHOTS when it is set.
// Skipped where weston or Qt's Wayland platform is missing.
#include "calendar/app/mainwindow.h"
#include "greeter/frmmeniny.h"
#include "platform/application.h"
#include "tests/support/session.h"
#include "tests/support/testfiles.h"

#include <QFontMetrics>
#include <QLibraryInfo>
#include <QGroupBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

TestSession* g_session = nullptr;
QString g_skip;  // a program the test needs is missing
QString g_error; // the session did not start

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

void shoot(const QString& name)
{
    const QString folder = qEnvironmentVariable("ZORVANIK_SHOTS");
    if (folder.isEmpty())
        return;
    TestSession::Result shot = g_session->run(QStringLiteral("weston-screenshooter"), {});
    QDir dir(g_session->folder());
    for (const QString& file : dir.entryList({QStringLiteral("wayland-screenshot*.png")}))
        QFile::rename(dir.filePath(file), folder + u'/' + name + QStringLiteral(".png"));
}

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
            shoot(slovak ? QStringLiteral("weston-main-sk") : QStringLiteral("weston-main-cz"));
            window.close();
        }
        const QByteArray saved = readFile(ini);
        EXPECT_TRUE(saved.contains("Left=300\r\n") && saved.contains("Top=200\r\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("BigLeft=120\r\n") && saved.contains("BigTop=90\r\n")) << saved.toStdString();
    }
}

TEST_F(Wayland, GreeterShowsItsWholeTitle)
{
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        writeFile(ini, QByteArray("[Moznosti]\r\nPSlovencina=") + (slovak ? "1" : "0") + "\r\n");
        TfrmMeniny greeter(clock, {ini, home.filePath(QStringLiteral("inf.dat"))});
        greeter.show();
        ASSERT_TRUE(exposed(&greeter));
        ASSERT_TRUE(ownTitleBar(&greeter));
        EXPECT_TRUE(TestSession::waitFor([&] { return greeter.width() >= titleNeeds(greeter.windowTitle()); }, 10000))
            << "width " << greeter.width() << " for the title's " << titleNeeds(greeter.windowTitle());
        QCoreApplication::processEvents();
        shoot(slovak ? QStringLiteral("weston-greeter-sk") : QStringLiteral("weston-greeter-cz"));
        greeter.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestSession session;
    g_session = &session;
    if (::testing::GTEST_FLAG(list_tests))
        g_skip = QStringLiteral("only listed");
    else if (const QString missing = TestSession::missing({"weston"}); !missing.isEmpty())
        g_skip = missing + QStringLiteral(" is not installed");
    else if (!session.startWeston())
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
