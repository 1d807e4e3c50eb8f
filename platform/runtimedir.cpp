// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtimedir.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtimedir
{
namespace
{

QString why(const QString& path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("%1 is a link").arg(path);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to user %2").arg(path).arg(st.st_uid);
    return QStringLiteral("%1 has mode %2, not 0700").arg(path).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// The fallback folder of the temporary folder: made 0700 when missing. A folder made here gets its
// mode set through a descriptor of the folder itself, never through a name that could become a link.
bool makeOwnFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0)
        return errno == EEXIST && isPrivateFolder(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0700) == 0; // the umask may have taken the owner's bits
    ::close(fd);
    return ok && isPrivateFolder(path);
}

} // namespace

Folder userFolder()
{
    Folder folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        const QString clean = QDir::cleanPath(runtime);
        if (isPrivateFolder(clean)) {
            folder.path = clean;
            return folder;
        }
        folder.refused = QStringLiteral("XDG_RUNTIME_DIR: ") + why(clean);
    }
    const QString base = QDir::tempPath() + QStringLiteral("/zorvanik-") + QString::number(::geteuid());
    if (makeOwnFolder(base)) {
        folder.path = base;
        return folder;
    }
    if (!folder.refused.isEmpty())
        folder.refused += QStringLiteral("; ");
    folder.refused += why(base);
    // Somebody else's folder (or a link) stands at the name: one of this run's own, made by mkdtemp.
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(pattern.data())) {
        folder.path = QFile::decodeName(pattern);
        folder.temporary = true;
    }
    return folder;
}


bool isPrivateFolder(const QString& path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

bool peerIsThisUser(qintptr socketDescriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}

} // namespace runtimedir
