// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/child.h"

#include <cerrno>
#include <exception>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}
} // namespace

Child::Child(std::function<QByteArray()> body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    m_pid = ::fork();
    if (m_pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (m_pid == 0) {
        ::close(fds[0]);
        writeAll(fds[1], "R", 1);
        QByteArray report;
        int code = 0;
        try {
            report = body();
        } catch (const std::exception& e) {
            report = QByteArray("exception: ") + e.what();
            code = 3;
        } catch (...) {
            report = "exception: unknown";
            code = 3;
        }
        writeAll(fds[1], report.constData(), size_t(report.size()));
        ::_exit(code);
    }
    ::close(fds[1]);
    m_fd = fds[0];
}

Child::~Child()
{
    if (m_pid > 0)
        kill();
}

bool Child::waitUntilStarted()
{
    if (m_started)
        return true;
    if (m_fd < 0)
        return false;
    char byte = 0;
    ssize_t n;
    do
        n = ::read(m_fd, &byte, 1);
    while (n < 0 && errno == EINTR);
    m_started = n == 1 && byte == 'R';
    return m_started;
}

Child::Result Child::kill()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
    return collect();
}

Child::Result Child::wait()
{
    return collect();
}

Child::Result Child::collect()
{
    Result result;
    if (m_pid <= 0)
        return result;
    waitUntilStarted();
    // The pipe ends when the child ends, whichever way.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.report.append(buffer, n);
    }
    ::close(m_fd);
    m_fd = -1;
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    if (WIFSIGNALED(status)) {
        result.killed = true;
        result.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}
