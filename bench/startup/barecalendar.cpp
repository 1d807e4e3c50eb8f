// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the main program's start-up figure: a bare Qt window holding a month calendar, shown
// and left running.
//
//     xvfb-run -s "-screen 0 1280x800x24" dbus-run-session -- \
//         build-test/bin/bench_startwatch 21 build-test/bin/bench_barecalendar build-test/bin/zorvanik
#include <QApplication>
#include <QCalendarWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window with a calendar"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QCalendarWidget(&window));
    window.show();
    return app.exec();
}
