// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace console
{
namespace
{

bool closedAtStart[3] = {false, false, false};

bool descriptorOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

void guardStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (descriptorOpen(fd))
            continue;
        // open() gives the lowest free number: this one, as the lower ones are open by now.
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
        closedAtStart[fd] = true;
    }
}

bool wasClosed(int fd)
{
    return fd >= 0 && fd <= 2 && closedAtStart[fd];
}

OutputDevice::OutputDevice(int fd) : m_fd(fd)
{
    if (wasClosed(fd) || !descriptorOpen(fd))
        m_error = EBADF;
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

OutputDevice::~OutputDevice() = default;

qint64 OutputDevice::readData(char*, qint64)
{
    return -1;
}

qint64 OutputDevice::writeData(const char* data, qint64 size)
{
    // After a failure the rest is dropped but taken, so that the stream goes on and the failure is
    // told once at the end.
    if (m_error != 0 || m_finished)
        return size;
    qint64 left = size;
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = n < 0 ? errno : ENOSPC;
            break;
        }
        data += n;
        left -= n;
    }
    return size;
}

int OutputDevice::finish()
{
    if (m_finished)
        return m_error;
    m_finished = true;
    if (m_error == 0 && ::close(m_fd) != 0 && errno != EINTR)
        m_error = errno;
    return m_error;
}

} // namespace console
