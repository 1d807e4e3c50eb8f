// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A forked child process for a test: it runs one function and ends with _exit, and what it reports
// comes back through a pipe. The child must use only QtCore (no windows, no event loop), since it is a
// copy of the test process at the instant of the fork.
#include <QByteArray>
#include <functional>
#include <sys/types.h>

class Child
{
public:
    struct Result {
        bool killed = false; // ended by a signal
        int signal = 0;
        int exitCode = -1;
        QByteArray report; // what the function returned, empty when it did not return
    };

    // Forks. The child tells the parent when it starts `body` (see waitUntilStarted), then sends back
    // what `body` returns and exits; an exception escaping `body` is reported as "exception: ...".
    explicit Child(std::function<QByteArray()> body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool forked() const { return m_pid > 0; }
    // Blocks until the child is about to run `body`; false when it died before.
    bool waitUntilStarted();
    // Kills the child with SIGKILL (unless it has ended already) and waits for it.
    Result kill();
    // Waits for the child to end by itself.
    Result wait();

private:
    Result collect();
    pid_t m_pid = -1;
    int m_fd = -1;
    bool m_started = false;
};
