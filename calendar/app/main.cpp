// zorvanik: the calendar program. The command line's options run here with Qt Core alone; the windows
// live in a private library loaded only when a window opens, so that `zorvanik --names` starts like a
// plain console program (no Qt Widgets, Gui, X11 or fonts: about 18 libraries instead of 51), and
// `zorvanik --sync` in another, with the secret store and the network.
#include "calendar/app/commandline.h"
#include "calendar/app/syncmain.h"
#include "calendar/app/windowsmain.h"
#include "calendar/model/poznamky.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/paths.h"

#include <cstdio>
#include <dlfcn.h>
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

// Loads one of the program's private libraries from its library folder (the program's run path: lib/ in
// the build tree, lib/zorvanik/ once installed) and runs its entry. A library that cannot be loaded is
// said on the error output, with the loader's reason.
int runLibrary(const char* name, const char* entryName, int argc, char** argv)
{
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char**);
    auto* entry = library ? reinterpret_cast<Entry>(dlsym(library, entryName)) : nullptr;
    if (!entry) {
        const bool czech = commandline::languageFromEnvironment() == Language::Czech;
        std::fprintf(stderr, czech ? "zorvanik: část programu nelze načíst: %s\n"
                                   : "zorvanik: časť programu sa nedá načítať: %s\n",
                     dlerror());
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
    return runLibrary(kWindowsLibrary, kWindowsEntry, argc, argv);
}
