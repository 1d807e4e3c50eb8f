// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view with 20,000 notes (a private and a business note on every day of 27 years): switching
// the shown month and painting the list, and opening the note editor, must each stay within one screen
// frame (16 ms). Runs on the platform of QT_QPA_PLATFORM (offscreen by default, xcb under Xvfb).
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

// Counts the list's paints, so that a figure without painting cannot pass for one.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

void BM_SwitchMonthAndPaint(benchmark::State& state)
{
    Scene& s = scene();
    PaintCounter counter;
    s.big->lbCal->viewport()->installEventFilter(&counter);
    const QDate start = s.big->CurrentDate();
    bool forward = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(s.big->lbCal, &press);
        s.big->lbCal->viewport()->repaint();
        forward = !forward;
    }
    s.big->lbCal->viewport()->removeEventFilter(&counter);
    if (s.big->session().store().Count() != 20000)
        state.SkipWithError("the store does not hold 20,000 notes");
    if (counter.paints < int64_t(state.iterations()))
        state.SkipWithError("the list was not painted at every switch");
    state.counters["paints"] = counter.paints;
    state.counters["exposed"] = s.big->windowHandle() && s.big->windowHandle()->isExposed();
    state.counters["rows"] = s.big->model()->rowCount();
    benchmark::DoNotOptimize(start);
}
BENCHMARK(BM_SwitchMonthAndPaint)->Unit(benchmark::kMillisecond);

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
