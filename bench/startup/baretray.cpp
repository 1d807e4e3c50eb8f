// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the reminder's start: a bare Qt window with one default button which, when
// pressed, hides the window and shows a tray icon, as "Začať..." does. bench/startup/startup.sh starts
// both programs the same way (bench_startwatch --tray) and compares the time to the tray icon drawn and the
// peak memory.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* button = new QPushButton(QStringLiteral("&Start..."));
    button->setDefault(true);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    QPixmap picture(22, 22);
    picture.fill(Qt::darkYellow);
    {
        // Two colours, as any icon has, so that its drawing is told from the tray's plain background.
        QPainter frame(&picture);
        frame.drawRect(0, 0, 21, 21);
    }
    QSystemTrayIcon tray{QIcon(picture)};
    QObject::connect(button, &QPushButton::clicked, [&] {
        tray.show();
        window.hide();
    });
    QObject::connect(&tray, &QSystemTrayIcon::activated, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
