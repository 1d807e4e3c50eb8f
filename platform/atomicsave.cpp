// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one atomic save of the suite, and the exports' save beside it: a temporary file in the target's
// folder, written, synced and renamed over the old file, its leftovers, locks and attributes.
#include "platform/records.h"

#include "platform/fileio.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace records
{
namespace
{

using fileio::Descriptor;
using fileio::isRegular;
using fileio::systemError;

} // namespace

namespace
{

[[noreturn]] void throwSystemError(const QString& path, int error)
{
    throw systemError(IoError::Write, path, error);
}

QByteArray temporaryNamePrefix(const QByteArray& fileName)
{
    return '.' + fileName + ".saving-";
}

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '0');
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// A temporary file older than this, on a file system without locks, is no live save's.
constexpr qint64 kStaleSeconds = 3600;

// A save holds an exclusive lock on its temporary file from its creation to the rename; a save killed
// on the way leaves the file unlocked behind. The next save of the same file removes such leftovers,
// and only those: another save of the same file, in another process, may be writing beside it. Where
// the file system has no locks, a leftover is stale once it is an hour old. Only names of the exact form
// are touched: a wildcard filter would match without regard to case and read brackets in the file's
// name as a pattern, and so reach the leftovers of other files.
//
// `fileName` empty: the leftovers of every file in the folder (the suite's own folders at start).
void removeLeftovers(const QByteArray& folder, const QByteArray& fileName)
{
    const QByteArray prefix = fileName.isEmpty() ? QByteArray() : temporaryNamePrefix(fileName);
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArrayView name(entry->d_name);
        // ".NAME.saving-" and six letters or digits.
        const qsizetype marker = name.size() - 14;
        const bool ofFile = prefix.isEmpty() ? marker > 1 && name.startsWith('.') && name.sliced(marker, 8) == ".saving-"
                                             : name.size() == prefix.size() + 6 && name.startsWith(prefix);
        if (ofFile)
            names << name.toByteArray();
    }
    ::closedir(listing);
    for (const QByteArray& name : names) {
        const QByteArray path = folder + '/' + name;
        // Written to: a lock over NFS is a write lock.
        const Descriptor leftover(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (leftover.fd < 0)
            continue;
        struct stat held {
        }, named{};
        if (::fstat(leftover.fd, &held) != 0 || !isRegular(held))
            continue;
        if (::flock(leftover.fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK || errno == EINTR)
                continue; // a live save
            if (::time(nullptr) - held.st_mtime < kStaleSeconds)
                continue;
        }
        // Still the same file under that name.
        if (::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(path.constData());
    }
}

// Takes the save's lock on its temporary file (see removeLeftovers). A file system without locks goes
// without: its leftovers are then told by their age.
void lockTemporary(int fd)
{
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Keeps what the user can keep of the file being replaced: its group (and its owner, for root), its
// mode, and its extended attributes (access lists among them). What the system refuses (another
// owner, a security label) the new file goes without; only the mode is required.
// Returns 0, or the error of the mode.
int keepAttributes(int fd, const QByteArray& targetName, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither the owner nor the group can be kept: the new file has the saver's.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return errno;
    const ssize_t listSize = ::listxattr(targetName.constData(), nullptr, 0);
    if (listSize <= 0)
        return 0;
    QByteArray names(listSize, '\0');
    const ssize_t got = ::listxattr(targetName.constData(), names.data(), size_t(names.size()));
    if (got <= 0)
        return 0;
    names.truncate(got);
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t size = ::getxattr(targetName.constData(), attribute.constData(), nullptr, 0);
        if (size < 0)
            continue;
        QByteArray value(size, '\0');
        const ssize_t read = ::getxattr(targetName.constData(), attribute.constData(), value.data(), size_t(value.size()));
        if (read < 0)
            continue;
        (void)::fsetxattr(fd, attribute.constData(), value.constData(), size_t(read), 0);
    }
    return 0;
}

// The folder a save writes into, made when it is missing only where that cannot reach elsewhere: the
// suite's own folders (and the start-up entries' folder) with their parents (a fresh account may have no ~/.local/share), and otherwise
// only the file's own folder inside one that exists. A link's target is never given a folder: a save
// through a link into a folder that is gone must not make a chain of folders somewhere.
void ensureFolder(const QString& folder, const QString& target, bool throughLink)
{
    const auto kind = [](const QString& name) {
        struct stat st {
        };
        return ::stat(paths::encode(name).constData(), &st) != 0 ? 0 : S_ISDIR(st.st_mode) ? 1 : 2;
    };
    if (kind(folder) == 1)
        return;
    const QString clean = QDir::cleanPath(folder);
    const bool ours = clean == QDir::cleanPath(folders::settingsDir()) || clean == QDir::cleanPath(folders::dataDir()) ||
                      clean == QDir::cleanPath(folders::autostartDir());
    const qsizetype slash = clean.lastIndexOf(u'/');
    const QString parent = slash <= 0 ? QStringLiteral("/") : clean.left(slash);
    const bool exists = kind(clean) != 0;
    if (exists || (!ours && (throughLink || kind(parent) != 1)))
        throw systemError(IoError::Write, target, exists ? ENOTDIR : ENOENT);
    if (ours) {
        try {
            folders::makeFolder(clean);
        } catch (const IoError& e) {
            throw systemError(IoError::Write, target, e.systemError());
        }
    } else if (::mkdir(paths::encode(clean).constData(), 0777) != 0 && errno != EEXIST) {
        throw systemError(IoError::Write, target, errno);
    }
}

// Whether a file without a name can get one later: through /proc/self/fd, which is missing in some
// containers.
bool canNameUnnamedFiles()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

} // namespace

namespace
{

// The folder part and the name part of a path ("/a/b" and "c" of "/a/b/c"; "/" and "c" of "/c").
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The path from the root: a relative one is taken from the working folder, with its bytes.
QByteArray absoluteBytes(const QByteArray& path)
{
    if (path.startsWith('/'))
        return path;
    QByteArray folder(4096, '\0');
    while (::getcwd(folder.data(), size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return path;
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(std::strlen(folder.constData())));
    return folder + (folder.endsWith('/') ? "" : "/") + path;
}

// The folder with every link and "." or ".." resolved, or empty when it cannot be resolved.
QByteArray resolvedFolder(const QByteArray& folder)
{
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return {};
    QByteArray resolved(real);
    ::free(real);
    return resolved;
}

// Whether a save may follow the link `st` that stands in the folder `folder`: the system's own rule for
// links in a folder that everyone may write to and that keeps each user's files (fs.protected_symlinks:
// /tmp), which a save that reads the link itself would otherwise step round. Such a link is followed
// only when it is the user's own, root's or the folder owner's: any other user could have put it there
// to turn the save onto a file of the user's.
bool mayFollow(const struct stat& link, const QByteArray& folder)
{
    struct stat dir {
    };
    if (::stat(folder.constData(), &dir) != 0)
        return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == 0 || link.st_uid == dir.st_uid;
}

// What a save writes: the file at the end of the given path's links.
struct SaveTarget {
    QByteArray path;          // absolute, its bytes
    bool throughLink = false; // reached through at least one link
    bool exists = false;
    struct stat st {
    };
};

// Follows the links of the path itself (40 steps, as the system does) under mayFollow; the folders on
// the way are the system's to resolve. Throws IoError (reported under `shown`) when a link cannot be
// followed or read, or leads round in a loop.
SaveTarget saveTarget(const QString& shown, const QByteArray& given)
{
    SaveTarget target;
    target.path = absoluteBytes(given);
    for (int step = 0;; ++step) {
        if (::lstat(target.path.constData(), &target.st) != 0) {
            // Nothing there yet (or no folder yet: the folder check below tells which).
            if (errno == ENOENT)
                return target;
            throwSystemError(shown, errno);
        }
        if (!S_ISLNK(target.st.st_mode)) {
            target.exists = true;
            return target;
        }
        if (step == 40)
            throwSystemError(shown, ELOOP);
        const QByteArray folder = folderOf(target.path);
        if (!mayFollow(target.st, folder))
            throwSystemError(shown, EACCES);
        QByteArray link(qsizetype(target.st.st_size > 0 ? target.st.st_size : 255) + 1, '\0');
        ssize_t n = 0;
        while ((n = ::readlink(target.path.constData(), link.data(), size_t(link.size()))) == ssize_t(link.size()))
            link.resize(link.size() * 2);
        if (n <= 0)
            throwSystemError(shown, n < 0 ? errno : ENOENT);
        link.truncate(n);
        target.path = link.startsWith('/') ? link : folder + (folder.endsWith('/') ? "" : "/") + link;
        target.throughLink = true;
    }
}

// A save writes only where a regular file is or nothing is: a device, a pipe, a socket or a folder at
// the path is left as it is (a rename would replace a device node, and a reader on a pipe would get
// nothing), and so is a file the user may not write, as a shell's redirection leaves it. A file that
// has no write permission for anyone (0444) is kept also for root, who may write anywhere.
void checkReplaceable(const QString& shown, const SaveTarget& target)
{
    if (!target.exists)
        return;
    if (!isRegular(target.st))
        throwSystemError(shown, ioerror::kNotRegularFile);
    if ((target.st.st_mode & 0222) == 0)
        throwSystemError(shown, EACCES);
    if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        throwSystemError(shown, errno);
}

// Whether the target is the same file as `other`: the same device and inode when both exist; when
// neither does, the same name in the same resolved folder.
bool sameTarget(const SaveTarget& target, const QByteArray& other)
{
    struct stat st {
    };
    const bool otherExists = ::stat(other.constData(), &st) == 0;
    if (target.exists || otherExists)
        return target.exists && otherExists && st.st_dev == target.st.st_dev && st.st_ino == target.st.st_ino;
    const QByteArray first = resolvedFolder(folderOf(target.path));
    const QByteArray second = resolvedFolder(folderOf(other));
    return !first.isEmpty() && first == second && nameOf(target.path) == nameOf(other);
}

// An export or a "save as" never writes onto one of the suite's own files, whatever the spelling of
// its name (another folder spelling, "./", a link, a hard link).
void checkNotOwned(const QString& shown, const SaveTarget& target)
{
    for (const QString& owned : folders::ownedFiles())
        if (sameTarget(target, absoluteBytes(paths::encode(owned))))
            throwSystemError(shown, ioerror::kOwnedFile);
}

void save(const QString& path, const Producer& produce, bool isExport)
{
    const SaveTarget resolved = saveTarget(path, paths::encode(path));
    const QString target = QDir::cleanPath(paths::decode(resolved.path));
    const QByteArray fileName = nameOf(resolved.path);
    if (fileName.isEmpty() || fileName == "." || fileName == "..")
        throwSystemError(target, ioerror::kNotRegularFile);
    checkReplaceable(target, resolved);
    if (isExport)
        checkNotOwned(target, resolved);
    const QByteArray folderName = folderOf(resolved.path);
    ensureFolder(paths::decode(folderName), target, resolved.throughLink);
    const QByteArray& targetName = resolved.path;
    removeLeftovers(folderName, fileName);

    // The file being replaced gives its attributes; a new file gets the mode any new file gets (0666
    // less the umask, or the folder's default access list), which the system applies at creation.
    const bool replacing = resolved.exists;
    const struct stat& old = resolved.st;
    const mode_t creationMode = replacing ? 0600 : 0666;
    // The new contents go into an unnamed file in the same folder, which gets a name only once it is
    // complete and on the disk; the rename over the old file is then the one step that publishes it.
    // A crash at any point leaves the old file or the new one, never a torn one. Where the file system
    // has no unnamed files (NFS, FUSE) or /proc is missing, a named temporary file from the start.
    Descriptor file;
    QByteArray temporaryName;
    bool named = false;
    if (canNameUnnamedFiles()) {
        file.reset(::open(folderName.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode));
        if (file.fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throwSystemError(target, errno);
    }
    if (file.fd < 0) {
        for (int attempt = 0;; ++attempt) {
            temporaryName = folderName + '/' + temporaryNamePrefix(fileName) + randomSuffix();
            file.reset(::open(temporaryName.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC,
                              creationMode));
            if (file.fd < 0) {
                if (errno == EEXIST && attempt < 100)
                    continue;
                throwSystemError(target, errno);
            }
            lockTemporary(file.fd);
            // Another save may have taken the new file for a leftover between its creation and the
            // lock: it is then gone, and this save makes another.
            struct stat self {
            };
            if (::fstat(file.fd, &self) == 0 && self.st_nlink == 0 && attempt < 100)
                continue;
            break;
        }
        named = true;
    } else {
        lockTemporary(file.fd);
    }
    auto fail = [&](int error) {
        if (named)
            ::unlink(temporaryName.constData());
        throwSystemError(target, error);
    };

    if (replacing) {
        if (const int error = keepAttributes(file.fd, targetName, old))
            fail(error);
    }

    // The contents go in as they come. A write may take only part of the bytes (a full disk shows first
    // as a short write).
    const WriteBytes write = [&](QByteArrayView piece) {
        const char* bytes = piece.data();
        qsizetype left = piece.size();
        while (left > 0) {
            const ssize_t n = ::write(file.fd, bytes, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throwSystemError(target, n < 0 ? errno : ENOSPC);
            bytes += n;
            left -= n;
        }
    };
    // Whatever stops the contents (a failed write, an export the user cancelled) drops the new file; the
    // old one has not been touched.
    try {
        produce(write);
    } catch (...) {
        if (named)
            ::unlink(temporaryName.constData());
        throw;
    }
    if (::fdatasync(file.fd) != 0)
        fail(errno);

    if (!named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int attempt = 0;; ++attempt) {
            temporaryName = folderName + '/' + temporaryNamePrefix(fileName) + randomSuffix();
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporaryName.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST || attempt == 10)
                throwSystemError(target, errno);
        }
        named = true;
    }
    // The lock is held through the rename by a second descriptor of the same open file; closing the
    // first reports what a network file system could not write.
    const Descriptor lock(::dup(file.fd));
    if (::close(file.release()) != 0)
        fail(errno);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0)
        fail(errno);

    // The new name itself reaches the disk with the folder.
    const Descriptor dir(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

} // namespace

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    const QByteArray firstName = absoluteBytes(paths::encode(a));
    const QByteArray secondName = absoluteBytes(paths::encode(b));
    const bool firstExists = ::stat(firstName.constData(), &first) == 0;
    const bool secondExists = ::stat(secondName.constData(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (firstExists || secondExists)
        return false;
    auto place = [](const QByteArray& name) {
        const QByteArray folder = resolvedFolder(folderOf(name));
        return (folder.isEmpty() ? folderOf(name) : folder) + '/' + nameOf(name);
    };
    return place(firstName) == place(secondName);
}

void saveAtomically(const QString& path, const QByteArray& data)
{
    save(path, [&](const WriteBytes& write) { write(data); }, false);
}

void saveExport(const QString& path, const QByteArray& data)
{
    save(path, [&](const WriteBytes& write) { write(data); }, true);
}

void saveAtomically(const QString& path, const Producer& produce)
{
    save(path, produce, false);
}

void saveExport(const QString& path, const Producer& produce)
{
    save(path, produce, true);
}

void exportThroughTemporary(const QString& path, const std::function<void(const QString& temporary)>& write)
{
    const QTemporaryDir folder; // 0700, the user's own
    if (!folder.isValid())
        throwSystemError(path, errno ? errno : EACCES);
    const QString temporary = folder.filePath(QStringLiteral("export"));
    write(temporary);
    saveExport(path, readExistingFile(temporary, limits::kRecordFile));
}

void removeSaveLeftovers(const QString& folder)
{
    removeLeftovers(paths::encode(folder), {});
}

void removeSuiteLeftovers()
{
    removeSaveLeftovers(folders::settingsDir());
    removeSaveLeftovers(folders::dataDir());
}

void removeFile(const QString& path)
{
    if (::unlink(paths::encode(path).constData()) != 0 && errno != ENOENT)
        throw systemError(IoError::Write, path, errno);
}

} // namespace records
