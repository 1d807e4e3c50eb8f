// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window while a large first sync runs in the background, on a real X server and window manager
// (x11_sync_frames.sh runs it under Xvfb and openbox; under the offscreen platform it is skipped): the
// window's thread stays free to draw every frame, and the status bar counts the sync's items.
#include "tests/calendar/sync/radicaleserver.h"

#include "calendar/model/poznamky.h"
#include "calendar/sync/caldavclient.h"
#include "calendar/sync/syncwiring.h"

#include "platform/inifile.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <algorithm>
#include <iostream>
#include <vector>

using namespace calsync;

namespace
{

// Asks for a frame every 16 ms and notes when each was drawn.
class Animated : public QWidget
{
public:
    Animated()
    {
        m_clock.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { update(); });
        m_tick.start(16);
    }
    std::vector<qint64> paints; // ns since start

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromHsv(int(paints.size() * 7 % 360), 200, 220));
        paints.push_back(m_clock.nsecsElapsed());
    }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
};

double percentile(std::vector<double> v, int p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * size_t(p) / 100)];
}

} // namespace

TEST(SyncFrames, TheWindowDrawsEveryFrameWhileALargeFirstSyncRuns)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb" && platform != u"wayland")
        GTEST_SKIP() << "measured on a real display (x11_sync_frames.sh), not under " << platform.toStdString();
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed";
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

    constexpr int kNotes = 3000;
    QTemporaryDir dir;
    const CommandPaths paths{dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("notes.dat")),
                             dir.filePath(QStringLiteral("reminder.dat")), dir.filePath(QStringLiteral("sync.json"))};
    Poznamky notes;
    for (int i = 0; i < kNotes; ++i)
        notes.SetNote(Poznamka{double(40000 + i / 2), uint8_t(i % 2), QStringLiteral("Poznámka č. %1: Ľ ď ř ů").arg(i)});
    notes.SaveToFile(paths.notes);
    SyncSettings settings;
    settings.server = server.url().toString();
    settings.calendar = calendar.toString();
    settings.user = kTestUser;
    settings.enabled = true;
    IniFile ini(paths.settings);
    writeSyncSettings(ini, settings);
    ini.save();

    QMainWindow window;
    window.resize(640, 400);
    auto* animated = new Animated;
    window.setCentralWidget(animated);
    QAction setUp(QStringLiteral("Synchronizácia s kalendárom na serveri..."));
    SyncWiring wiring(&setUp, {window.statusBar()}, &window, [] { return true; }, paths);
    wiring.service().setPasswordSource([](const QString&) { return std::optional<QString>(kTestPassword); });
    QStringList shown;
    QObject::connect(&wiring.service(), &SyncService::progressed, [&] { shown << wiring.statusText(); });
    std::optional<RunResult> result;
    QObject::connect(&wiring.service(), &SyncService::finished, [&](const RunResult& r) { result = r; });

    window.show();
    QElapsedTimer total;
    total.start();
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 120000));
    const qint64 syncMs = total.elapsed();
    ASSERT_EQ(result->status, RunResult::Done) << result->error.toStdString();
    EXPECT_EQ(result->sent, kNotes);

    std::vector<double> intervals;
    for (size_t i = 1; i < animated->paints.size(); ++i)
        intervals.push_back(double(animated->paints[i] - animated->paints[i - 1]) / 1e6);
    std::cout << "on " << platform.toStdString() << ", a first sync of " << kNotes << " notes in " << syncMs
              << " ms: " << animated->paints.size() << " frames drawn, interval median " << percentile(intervals, 50)
              << " ms, 99th percentile " << percentile(intervals, 99) << " ms, longest "
              << (intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end()))
              << " ms\n";
    ASSERT_GT(intervals.size(), 10u);
    // A frame asked for every 16 ms comes every 16 ms: the window's thread never holds one back by a
    // frame (99 in 100; the rest is the machine's own scheduling under a parallel test run).
    EXPECT_LT(percentile(intervals, 50), 20.0);
    EXPECT_LT(percentile(intervals, 99), 33.0);
    // The status bar counted the items.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("Synchronizujem… "))) << shown.last().toStdString();
    EXPECT_TRUE(shown.last().contains(QStringLiteral(" z 3\u00a0000"))) << shown.last().toStdString();
}
