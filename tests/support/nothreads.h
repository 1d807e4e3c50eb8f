// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a check in a child process that can start no thread: the user's process limit is set below what
// the user runs already (root, whom the limit does not bind, becomes nobody first). The child ends with
// _exit, so nothing of the test program runs there after the check (no sanitizer's exit work either).
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

enum class WithoutThreads { Passed, Failed, NotPossibleHere };

inline WithoutThreads runWithoutThreads(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child < 0)
        return WithoutThreads::NotPossibleHere;
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(77);
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(77);
        try {
            std::thread probe([] {});
            probe.join();
            _exit(77); // the limit does not hold here
        } catch (const std::system_error&) {
        }
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return WithoutThreads::NotPossibleHere;
    // An abort (an exception nobody caught) or a signal is a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? WithoutThreads::Passed : WithoutThreads::Failed;
}
