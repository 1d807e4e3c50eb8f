// meniny: the greeter shown at log-in with today's and tomorrow's names.
#include "application.h"
#include "clock.h"
#include "frmmeniny.h"
#include "programicon.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // No display name: X11 would append it to the window's title.
    app.setApplicationName(QStringLiteral("meniny"));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Meniny"));
    app.setWindowIcon(desktop::programIcon(QStringLiteral("sk.zorvanik.Zorvanik")));

    SystemClock clock;
    TfrmMeniny window(clock, GreeterPaths::standard());
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    return app.exec();
}
