// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filelock.h"

#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filelock
{
namespace
{

// The folders whose change lock this thread holds (device and inode): flock locks belong to an open
// file, so a second one taken on the folder inside the first change would wait on it. Another thread
// of the process (a sync in the background) takes the lock of its own and waits as another program.
QSet<QByteArray>& heldFolders()
{
    thread_local QSet<QByteArray> held;
    return held;
}

QByteArray identity(const struct stat& st)
{
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

bool isSuiteFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean == folders::dataDir() || clean == folders::settingsDir();
}

void pause()
{
    const timespec step{0, 5 * 1000 * 1000};
    ::nanosleep(&step, nullptr);
}

} // namespace

ChangeLock::ChangeLock(const QString& path, int waitMs)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray name = paths::encode(folder); // the folder's own bytes, UTF-8 or not
    int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && isSuiteFolder(folder)) {
        folders::makeFolder(folder);
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        const int error = errno;
        // A folder that is not there: the save that follows reports it, or makes the file's folder.
        if (error == ENOENT || error == ENOTDIR)
            return;
        throw IoError(IoError::Write, path, ioerror::reason(error, {}), error);
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        throw IoError(IoError::Write, path, ioerror::reason(error, {}), error);
    }
    const QByteArray id = identity(st);
    if (heldFolders().contains(id)) {
        ::close(fd); // the change this one is part of holds the folder already
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK || waited.elapsed() >= waitMs) {
            ::close(fd);
            throw IoError(IoError::Write, path, ioerror::reason(error, {}), error);
        }
        pause();
    }
    heldFolders().insert(id);
    m_fd = fd;
    m_folder = id;
}

ChangeLock::~ChangeLock()
{
    if (m_fd < 0)
        return;
    heldFolders().remove(m_folder);
    ::close(m_fd); // releases the lock
}

RunLock::~RunLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

RunLock::Result RunLock::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_error = errno;
        return Result::Failed;
    }
    struct stat st {
    };
    if (::fstat(fd, &st) != 0) {
        m_error = errno;
        ::close(fd);
        return Result::Failed;
    }
    // Another user's file (in a folder that is not the user's own) is nobody's lock of this user.
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        m_error = S_ISREG(st.st_mode) ? EACCES : ioerror::kNotRegularFile;
        ::close(fd);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        m_error = errno;
        ::close(fd);
        return m_error == EWOULDBLOCK ? Result::Taken : Result::Failed;
    }
    m_fd = fd;
    m_error = 0;
    return Result::Acquired;
}

bool RunLock::write(const QByteArray& contents)
{
    if (m_fd < 0)
        return false;
    // What the file holds already (the same socket as at the last start, as a rule) stays untouched: a
    // truncation is a change of the file system's records, milliseconds at a start on a busy disk.
    QByteArray held(contents.size() + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        const ssize_t n = ::pread(m_fd, held.data() + got, size_t(held.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
        if (got == held.size())
            break;
    }
    if (got == contents.size() && QByteArrayView(held.constData(), got) == contents)
        return true;
    // The new text first, then the end cut: a later start that reads meanwhile finds the new text up to
    // its end of line, never an empty file.
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::pwrite(m_fd, contents.constData() + done, size_t(contents.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return got <= contents.size() || ::ftruncate(m_fd, off_t(contents.size())) == 0;
}

QByteArray RunLock::read() const
{
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray contents;
    struct stat st {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[4096];
        qsizetype done = 0;
        for (;;) {
            const ssize_t n = ::pread(fd, buffer + done, sizeof buffer - size_t(done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
            if (done == qsizetype(sizeof buffer))
                break;
        }
        contents = QByteArray(buffer, done);
    }
    ::close(fd);
    return contents;
}

bool RunLock::heldByAnother(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        held = errno == EWOULDBLOCK;
        break;
    }
    ::close(fd);
    return held;
}

} // namespace filelock
