// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record files and the atomic save share: a descriptor closed on every path out, the test for a
// regular file and the error of a failed system call. Private to platform/records.cpp and
// platform/atomicsave.cpp.
#include "platform/ioerror.h"

#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio
{

// Closes a descriptor once, on every path out.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    void reset(int f = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = f;
    }
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

inline bool isRegular(const struct stat& st)
{
    return S_ISREG(st.st_mode);
}

// A failure of the system call behind `action`: the system's reason, which the error box gives in the
// interface language where the platform has words for it.
inline IoError systemError(IoError::Action action, const QString& path, int error)
{
    return IoError(action, path, ioerror::reason(error, {}), error);
}

} // namespace fileio
