// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/programstarter.h"

#include "platform/paths.h"

#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace desktop
{

std::optional<Command> DateTimeSettingsCommand(const ExecutableFinder& find)
{
    struct Tool {
        const char* name;
        std::initializer_list<const char*> arguments;
    };
    static const Tool kTools[] = {
        {"gnome-control-center", {"datetime"}},
        {"cinnamon-settings", {"calendar"}},
        {"systemsettings", {"kcm_clock"}},
        {"kcmshell6", {"kcm_clock"}},
        {"kcmshell5", {"clock"}},
        {"time-admin", {}},
    };
    for (const Tool& tool : kTools) {
        const QString name = QString::fromLatin1(tool.name);
        const QString found = find ? find(name) : QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            continue;
        Command c{found, {}};
        for (const char* a : tool.arguments)
            c.arguments.append(QString::fromLatin1(a));
        return c;
    }
    return std::nullopt;
}

Command ReminderCommand(const QString& programDir)
{
    return {programDir + QStringLiteral("/reminder"), {}};
}

bool StartDetached(const Command& command)
{
    // The program's path with its bytes (QProcess would send the name through UTF-8 and start another
    // path, or none, for a folder whose name is not UTF-8). A child in a session of its own starts the
    // program as its own child and ends at once, so that the program runs on without a parent to wait
    // for it; a pipe closed by the program's exec tells whether it started.
    QList<QByteArray> words{paths::encode(command.program)};
    for (const QString& argument : command.arguments)
        words << paths::encode(argument);
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    // Between fork and exec only what is safe in the child of a program with threads.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(argv[0], argv.data());
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(program < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    bool started = child > 0;
    while (started && ::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            started = false;
    }
    started = started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    int error = 0;
    ssize_t n = 0;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return started && n == 0;
}

} // namespace desktop
