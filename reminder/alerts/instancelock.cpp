// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/instancelock.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace reminder
{

QString instanceLockFor(const QString& alertsFile)
{
    return QFileInfo(alertsFile).absolutePath() + QStringLiteral("/reminder.lock");
}

bool instanceRunning(const QString& alertsFile)
{
    const QByteArray path = QFile::encodeName(instanceLockFor(alertsFile));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false; // no lock file: no reminder ever ran with these alerts
    // A shared lock is refused while the reminder holds its exclusive one.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace reminder
