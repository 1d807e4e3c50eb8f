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

#include <cstdio>
#include <string>
#include <dlfcn.h>
#include <unistd.h>

namespace
{

// The library from the program's own library folder, found from the program file itself: lib/ beside
// bin/ in the build tree, the suite's private folder once installed. (dlopen searches the run path of
// the object that calls it, and under a sanitizer that is the sanitizer's runtime, which has none.)
void* openBesideTheProgram(const char* name)
{
    char exe[4096];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0)
        return nullptr;
    std::string folder(exe, std::size_t(length));
    folder.resize(folder.rfind('/') + 1);
    for (const char* libraries : {"../lib/", "../" ZORVANIK_PRIVATE_LIBDIR "/"}) {
        if (void* library = dlopen((folder + libraries + name).c_str(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

// Loads one of the program's private libraries from its library folder (the program's run path: lib/ in
// the build tree, lib/zorvanik/ once installed) and runs its entry. A library that cannot be loaded is
// said on the error output, with the loader's reason.
int runLibrary(const char* name, const char* entryName, int argc, char** argv)
{
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        library = openBesideTheProgram(name);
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
