// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// meniny: the greeter shown at log-in with today's and tomorrow's names.
#include "calendar/settings/settings.h"
#include "desktop/programicon.h"
#include "greeter/frmmeniny.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/fontwarmup.h"

#include <memory>

int main(int argc, char** argv)
{
    // Everything before the first frame is on the way of a greeter that shows itself at log-in:
    // fontconfig reads its files while the display is reached, the icon (and with it the image plugins
    // the group boxes' frames are drawn with) while the window goes on screen.
    FontWarmUp fonts;
    Application::requireDisplay(argc, argv, QStringLiteral("meniny"), [] {
        return core::SettingsStore(folders::settingsFile()).load().pSlovencina ? QStringLiteral("sk")
                                                                               : QStringLiteral("cs");
    });
    Application app(argc, argv);
    fonts.wait();
    // No display name: X11 would append it to the window's title.
    app.setApplicationName(QStringLiteral("meniny"));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Meniny"));

    SystemClock clock;
    TfrmMeniny window(clock, GreeterPaths::standard());
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    // Read while the window is shown and waits for the display server to expose it (begun before the
    // window is made, the first frame came later: the making loads plugins of its own meanwhile). The
    // window icon is given once the window has been drawn: handing every size to the window system
    // takes longer than the rest of the start.
    const auto icon = std::make_shared<desktop::ProgramIconRead>(QStringLiteral("sk.zorvanik.Zorvanik"));
    desktop::afterFirstPaint(&window, [icon] { QApplication::setWindowIcon(icon->icon()); });
    window.show();
    return app.exec();
}
