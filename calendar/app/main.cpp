// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvanik: the calendar program. The command line's options run here with Qt Core alone; the windows
// live in a private library loaded only when a window opens, so that `zorvanik --names` starts like a
// plain console program (no Qt Widgets, Gui, X11 or fonts: about 18 libraries instead of 51), and
// `zorvanik --sync` in another, with the secret store and the network.
#include "calendar/app/commandline.h"
#include "calendar/app/syncmain.h"
#include "calendar/app/windowsmain.h"
#include "calendar/model/poznamky.h"
#include "platform/arguments.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/privatelibrary.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{

// Loads one of the program's private libraries and runs its entry. A library that cannot be loaded is
// said on the error output, with the loader's reason.
int runLibrary(const char* name, const char* entryName, int argc, char** argv)
{
    std::string error;
    using Entry = int (*)(int, char**);
    auto* entry = reinterpret_cast<Entry>(privatelibrary::entry(name, entryName, &error));
    if (!entry) {
        const bool slovak = commandline::languageFromEnvironment() != Language::Czech;
        std::fprintf(stderr, "zorvanik: %s\n",
                     privatelibrary::failureText(slovak, QString::fromLocal8Bit(error)).toLocal8Bit().constData());
        return commandline::kFailure;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    // One sync with the calendar server, for a timer.
    if (argc == 2 && QByteArrayView(argv[1]) == "--sync")
        return runLibrary(kSyncLibrary, kSyncEntry, argc, argv);
    // Every argument that is not one of Qt's own options (-platform NAME...) is the command line's: it
    // prints and ends, or refuses what it does not know; no window, no application object, the settings
    // neither read nor written. The output is in the locale's character set.
    if (const QStringList options = arguments::programArguments(argc, argv); !options.isEmpty()) {
        // Before any file is opened: a closed stream's number must not go to a file.
        console::guardStandardDescriptors();
        SystemClock clock;
        return commandline::runOnDescriptors(STDOUT_FILENO, STDERR_FILENO, options, clock,
                                             commandline::languageFromEnvironment(), notes::FilePath());
    }
    return runLibrary(kWindowsLibrary, kWindowsEntry, argc, argv);
}
