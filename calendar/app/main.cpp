// zorvanik: the calendar program.
#include "calendar/app/bigform.h"
#include "calendar/app/captions.h"
#include "calendar/app/commandline.h"
#include "calendar/app/mainwindow.h"
#include "calendar/model/poznamky.h"
#include "desktop/programicon.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/paths.h"
#include "platform/records.h"

#include "calendar/sync/synccommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

namespace
{

// The command line takes over when an argument is one of its options ("--..." or "-h"); anything else
// (Qt's own "-platform ...", say) goes to the window program as before.
bool commandLineOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArrayView(argv[i]).startsWith("--") || QByteArrayView(argv[i]) == "-h")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // One sync with the calendar server, for a timer: the secret store and the network need an event
    // loop, but no window.
    if (argc == 2 && QByteArrayView(argv[1]) == "--sync") {
        QCoreApplication app(argc, argv);
        app.setApplicationName(QStringLiteral("zorvanik"));
        QTextStream out(stdout), err(stderr);
        return calsync::runSyncCommand(out, err, commandline::languageFromEnvironment() == Language::Slovak);
    }
    // Options print and end: no window, no application object, the settings neither read nor written.
    if (commandLineOptions(argc, argv)) {
        // Before any file is opened: a closed stream's number must not go to a file.
        console::guardStandardDescriptors();
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << paths::decode(argv[i]); // a file name keeps its bytes, UTF-8 or not
        SystemClock clock;
        return commandline::runOnDescriptors(STDOUT_FILENO, STDERR_FILENO, arguments, clock,
                                             commandline::languageFromEnvironment(), notes::FilePath());
    }

    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("zorvanik"));
    // The title of the error boxes. No application display name: Qt would append it to every window's
    // title, and the titles are exactly the windows' captions.
    Application::setProgramTitle(QString::fromUtf16(core::kProgramTitle));
    app.setDesktopFileName(QStringLiteral("sk.zorvanik.Zorvanik"));

    records::removeSuiteLeftovers();
    SystemClock clock;
    TfrmMain window(clock, MainPaths::standard());
    // Both windows live for the whole run; the settings choose the one shown at start, and closing the
    // shown one saves the settings and ends the program.
    TfrmBig big(window, clock, notes::FilePath());
    big.placeFromSettings();
    QWidget& shown = window.largeMode() ? static_cast<QWidget&>(big) : window;
    desktop::setProgramIconAfterFirstPaint(&shown, QStringLiteral("sk.zorvanik.Zorvanik"));
    shown.show();
    return app.exec();
}
