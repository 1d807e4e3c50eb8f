// zorvanik: the calendar program.
#include "application.h"
#include "captions.h"
#include "clock.h"
#include "folders.h"
#include "mainwindow.h"
#include "programicon.h"

#include <QDir>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("zorvanik"));
    // The title of the error boxes. No application display name: Qt would append it to every window's
    // title, and the titles are exactly the windows' captions.
    Application::setProgramTitle(QString::fromUtf16(core::kProgramTitle));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Zorvanik"));
    app.setWindowIcon(desktop::programIcon(QStringLiteral("sk.zorvanik.Zorvanik")));

    // The folder of the program's data files (inf.dat, notes.dat) is there from the start.
    QDir().mkpath(folders::dataDir());

    SystemClock clock;
    TfrmMain window(clock, MainPaths::standard());
    window.show();
    return app.exec();
}
