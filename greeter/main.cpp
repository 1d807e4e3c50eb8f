// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// meniny: the greeter shown at log-in with today's and tomorrow's names.
#include "calendar/settings/settings.h"
#include "desktop/programicon.h"
#include "greeter/frmmeniny.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/folders.h"

#include <QEvent>
#include <QTimer>

namespace
{

// Gives the program its window icon once the window has been drawn: reading the icon from the theme and
// handing every size to the window system takes longer than the rest of the start.
class IconAfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                QApplication::setWindowIcon(desktop::programIcon(QStringLiteral("sk.zorvanik.Zorvanik")));
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    Application::requireDisplay(argc, argv, QStringLiteral("meniny"), [] {
        return core::SettingsStore(folders::settingsFile()).load().pSlovencina ? QStringLiteral("sk")
                                                                               : QStringLiteral("cs");
    });
    Application app(argc, argv);
    // No display name: X11 would append it to the window's title.
    app.setApplicationName(QStringLiteral("meniny"));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Meniny"));

    SystemClock clock;
    TfrmMeniny window(clock, GreeterPaths::standard());
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    IconAfterFirstPaint icon;
    window.installEventFilter(&icon);
    window.show();
    return app.exec();
}
