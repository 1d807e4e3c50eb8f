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
    app.setApplicationDisplayName(QString::fromUtf16(core::kProgramTitle));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Zorvanik"));
    app.setWindowIcon(desktop::programIcon(QStringLiteral("sk.zorvanik.Zorvanik")));

    // Documents the rules library writes ("pamstat.rtf") go to the current folder: the data folder.
    const QString data = folders::dataDir();
    if (QDir().mkpath(data))
        QDir::setCurrent(data);

    SystemClock clock;
    TfrmMain window(clock, MainPaths::standard());
    window.show();
    return app.exec();
}
