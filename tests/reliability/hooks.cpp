// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/hooks.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RELIABILITY_NO_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define RELIABILITY_NO_HOOKS 1
#endif
#endif

namespace hooks
{
namespace
{
// Only the child process that armed them touches these, from its one thread.
bool g_armed = false;
std::atomic<bool> g_noUnnamedFiles = false;
Plan g_plan;
int g_next = 0;
std::vector<Call> g_calls;

template <typename F> F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void die()
{
    ::kill(::getpid(), SIGKILL);
}

// Runs `real` for the call `name`, dying where the plan says.
template <typename Real> long around(const char* name, Real real)
{
    if (!g_armed)
        return real();
    const int index = g_next++;
    if (index == g_plan.call && g_plan.phase == Phase::Before)
        die();
    const bool fail = index == g_plan.call && g_plan.phase == Phase::Fail;
    const long result = fail ? -1 : real();
    const int error = fail ? EIO : result < 0 ? errno : 0;
    g_armed = false; // recording allocates; nothing it calls must come back here
    g_calls.push_back(Call{name, result, error});
    g_armed = true;
    if (index == g_plan.call && g_plan.phase == Phase::After)
        die();
    errno = error;
    return result;
}
} // namespace

#ifdef RELIABILITY_NO_HOOKS
bool available()
{
    return false;
}
#else
bool available()
{
    return true;
}
#endif

void arm(Plan plan)
{
    g_plan = plan;
    g_next = 0;
    g_calls.clear();
    g_calls.reserve(64);
    g_armed = true;
}

void refuseUnnamedFiles(bool on)
{
    g_noUnnamedFiles = on;
}

void disarm()
{
    g_armed = false;
}

std::vector<Call> calls()
{
    return g_calls;
}

std::string describe(const std::vector<Call>& calls)
{
    std::string line;
    for (const Call& call : calls) {
        if (!line.empty())
            line += ' ';
        line += call.name;
        if (call.name == "write")
            line += '(' + std::to_string(call.result) + ')';
        else if (call.result < 0)
            line += std::string("(") + strerrorname_np(call.error) + ')';
    }
    return line;
}

std::string serialise(const std::vector<Call>& calls)
{
    std::ostringstream out;
    for (const Call& call : calls)
        out << call.name << ' ' << call.result << ' ' << call.error << '\n';
    return out.str();
}

std::vector<Call> deserialise(const std::string& bytes)
{
    std::vector<Call> calls;
    std::istringstream in(bytes);
    Call call;
    while (in >> call.name >> call.result >> call.error)
        calls.push_back(call);
    return calls;
}

} // namespace hooks

#ifndef RELIABILITY_NO_HOOKS
using hooks::around;
using hooks::g_armed;
using hooks::g_plan;

extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    using Real = ssize_t (*)(int, const void*, size_t);
    static const Real real = hooks::next<Real>("write");
    if (g_armed && g_plan.phase == hooks::Phase::Midway && hooks::g_next == g_plan.call) {
        // Half of the bytes reach the file, then the process dies in the middle of its write.
        real(fd, buffer, count / 2);
        hooks::die();
    }
    return around("write", [&] { return long(real(fd, buffer, count)); });
}

extern "C" int fchmod(int fd, mode_t mode) __THROW
{
    using Real = int (*)(int, mode_t);
    static const Real real = hooks::next<Real>("fchmod");
    return int(around("fchmod", [&] { return long(real(fd, mode)); }));
}

namespace
{
// open() and open64() (the same call where files are 64-bit): the mode is there when the flags ask
// for one.
int openAs(const char* name, const char* path, int flags, va_list arguments)
{
    using Real = int (*)(const char*, int, ...);
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && hooks::g_noUnnamedFiles) {
        errno = EOPNOTSUPP;
        return -1;
    }
    static const Real real = hooks::next<Real>("open");
    static const Real real64 = hooks::next<Real>("open64");
    return (name[4] == '6' ? real64 : real)(path, flags, mode);
}
} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openAs("open", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = openAs("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}

extern "C" int fdatasync(int fd)
{
    using Real = int (*)(int);
    static const Real real = hooks::next<Real>("fdatasync");
    return int(around("fdatasync", [&] { return long(real(fd)); }));
}

extern "C" int fsync(int fd)
{
    using Real = int (*)(int);
    static const Real real = hooks::next<Real>("fsync");
    return int(around("fsync", [&] { return long(real(fd)); }));
}

extern "C" int close(int fd)
{
    using Real = int (*)(int);
    static const Real real = hooks::next<Real>("close");
    return int(around("close", [&] { return long(real(fd)); }));
}

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) __THROW
{
    using Real = int (*)(int, const char*, int, const char*, int);
    static const Real real = hooks::next<Real>("linkat");
    return int(around("linkat", [&] { return long(real(fromDir, from, toDir, to, flags)); }));
}

extern "C" int rename(const char* from, const char* to) __THROW
{
    using Real = int (*)(const char*, const char*);
    static const Real real = hooks::next<Real>("rename");
    return int(around("rename", [&] { return long(real(from, to)); }));
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) __THROW
{
    using Real = int (*)(int, const char*, int, const char*);
    static const Real real = hooks::next<Real>("renameat");
    return int(around("renameat", [&] { return long(real(fromDir, from, toDir, to)); }));
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) __THROW
{
    using Real = int (*)(int, const char*, int, const char*, unsigned);
    static const Real real = hooks::next<Real>("renameat2");
    return int(around("renameat2", [&] { return long(real(fromDir, from, toDir, to, flags)); }));
}
#endif
