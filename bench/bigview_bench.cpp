// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view with 20,000 notes (a private and a business note on every day of 27 years): a key that
// switches the shown month, from the window system's key event to the window's last repaint, and opening
// the note editor, must each stay within one screen frame (16 ms). Runs on the platform of
// QT_QPA_PLATFORM (offscreen by default, xcb under Xvfb).
#include "calendar/app/bigform.h"
#include "calendar/app/mainwindow.h"
#include "calendar/model/poznamky.h"
#include "calendar/notes/setnote.h"
#include "platform/application.h"
#include "platform/civil.h"
#include "platform/clock.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/guimain.h"

namespace
{

struct Scene {
    QTemporaryDir dir;
    FakeClock clock{QDate(2015, 6, 15)};
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<TfrmBig> big;

    Scene()
    {
        Poznamky store;
        const double first = civil::dayNumber(2001, 1, 1);
        for (int d = 0; d < 10000; ++d) {
            store.SetNote({first + d, notes::kPrivate, QStringLiteral("Súkromná poznámka číslo %1: zubár o 8:00").arg(d)});
            store.SetNote({first + d, notes::kBusiness, QStringLiteral("Služobná poznámka číslo %1: porada").arg(d)});
        }
        store.SaveToFile(dir.filePath("notes.dat"));
        main = std::make_unique<TfrmMain>(clock, MainPaths{dir.filePath("zorvanik.ini"), dir.filePath("inf.dat")});
        big = std::make_unique<TfrmBig>(*main, clock, dir.filePath("notes.dat"));
        big->resize(800, 700);
        big->show();
        // Painting counts only on a window that is on the screen.
        QElapsedTimer waited;
        waited.start();
        while (!(big->windowHandle() && big->windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

// Counts the paints of every widget of the window, so that a figure without painting cannot pass for one.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// From the key's press and release as the window system delivers them (QTest's key click on the window:
// the platform's event path to the focused list, through the application's event handling) to the last repaint of the window: the events are run until a pass of
// the event loop paints nothing more.
void BM_KeyToLastRepaint(benchmark::State& state)
{
    Scene& s = scene();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    s.big->activateWindow();
    s.big->lbCal->setFocus();
    QCoreApplication::processEvents();
    bool forward = true;
    int64_t switches = 0;
    const QDate start = s.big->CurrentDate();
    for (auto _ : state) {
        const QDate before = s.big->CurrentDate();
        const int key = forward ? Qt::Key_Right : Qt::Key_Left;
        QTest::keyClick(s.big->windowHandle(), Qt::Key(key));
        for (int quiet = 0; quiet < 2;) {
            const int painted = counter.paints;
            QCoreApplication::processEvents();
            quiet = counter.paints == painted ? quiet + 1 : 0;
        }
        switches += s.big->CurrentDate() != before;
        forward = !forward;
    }
    qApp->removeEventFilter(&counter);
    if (s.big->session().store().Count() != 20000)
        state.SkipWithError("the store does not hold 20,000 notes");
    if (switches < int64_t(state.iterations()))
        state.SkipWithError("a key did not switch the month (the list had no focus)");
    if (counter.paints < int64_t(state.iterations()))
        state.SkipWithError("the window was not painted at every switch");
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["exposed"] = s.big->windowHandle() && s.big->windowHandle()->isExposed();
    state.counters["rows"] = s.big->model()->rowCount();
    benchmark::DoNotOptimize(start);
}
BENCHMARK(BM_KeyToLastRepaint)->Unit(benchmark::kMillisecond);

void BM_OpenEditor(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        // The editor is on the screen once its first paint has run; it is then closed unchanged.
        QTimer::singleShot(0, s.big.get(), [&] {
            if (auto* editor = s.big->frmSetNote())
                editor->reject();
        });
        s.big->ppmiUpravit->trigger();
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return guiBenchmarkMain<Application>(argc, argv);
}
