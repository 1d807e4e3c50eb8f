// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/tmpfs.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tmpfs
{
namespace
{
std::string failure(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeText(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}
} // namespace

std::string enterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return failure("unshare");
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return failure("user namespace map");
    }
    // Mounts made from here on stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failure("private mounts");
    return {};
}

std::string mount(const QString& folder, qint64 bytes)
{
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
        0)
        return failure("mount tmpfs");
    return {};
}

void unmount(const QString& folder)
{
    ::umount2(folder.toLocal8Bit().constData(), MNT_DETACH);
}

qint64 fill(const QString& file)
{
    const int fd = ::open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    static const char block[4096] = {};
    qint64 total = 0;
    int error = 0;
    for (size_t chunk = sizeof block; chunk > 0 && total < (qint64(64) << 20);) {
        const ssize_t n = ::write(fd, block, chunk);
        if (n > 0) {
            total += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        error = n < 0 ? errno : ENOSPC;
        chunk = chunk > 1 ? 1 : 0; // the last bytes one by one
    }
    ::close(fd);
    return error == ENOSPC ? total : -1;
}

} // namespace tmpfs
