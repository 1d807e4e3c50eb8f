// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locks on the suite's files, taken with flock(2). The system drops a lock with its descriptor, so a
// program that ends in any way (also a crash or a kill) leaves no stale lock behind.
//
//   {
//       filelock::ChangeLock lock(path);   // waits a few seconds at most, else throws IoError
//       read the file, merge the change, save it atomically
//   }
#include <QByteArray>
#include <QString>

namespace filelock
{

// How long a change waits for another program's change of the same folder, in milliseconds: far
// above a real change (a read and a write of a few megabytes), short enough not to look hung.
inline constexpr int kChangeWait = 10000;

// The lock of one change of a record file: read it as it is on the disk, merge the change, write it.
// It is taken on the file's folder, so two programs (two instances of one, or a program and a tool)
// that change files of that folder take turns, and each starts from what the other wrote. Hold it for
// that one read-merge-write only, never across a question to the user. A lock this thread holds
// already is not taken twice (a nested change would wait on itself); another thread waits for it.
class ChangeLock
{
public:
    // Takes the lock of the file's folder, waiting at most `waitMs` for another holder. A folder that
    // does not exist yet is made first when it is one of the suite's own (the file's first save would
    // make it), otherwise no lock is needed: the save cannot make the folder either. Throws IoError
    // (IoError::Write, the file, EWOULDBLOCK) when another holder keeps it longer, and with the
    // system's reason when the folder cannot be opened.
    explicit ChangeLock(const QString& path, int waitMs = kChangeWait);
    ~ChangeLock();
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

private:
    int m_fd = -1;
    QByteArray m_folder;
};

// A lock held while a program runs: the lock file (created 0600 when missing, never through a link)
// stays locked as long as the object lives. The holder may leave a line in it for a later start to
// read (the reminder writes where its window can be asked for).
class RunLock
{
public:
    explicit RunLock(QString path) : m_path(std::move(path)) {}
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    enum class Result {
        Acquired, // this program holds it now
        Taken,    // another program holds it
        Failed,   // the lock file cannot be opened (no folder, no permission, not a regular file)
    };
    Result acquire();
    bool held() const { return m_fd >= 0; }
    // The system's reason of the last failure of acquire().
    int error() const { return m_error; }
    const QString& path() const { return m_path; }

    // Replaces what the lock file holds (only while held). False when it cannot be written.
    bool write(const QByteArray& contents);
    // What the lock file holds (at most 4 KiB); read without taking the lock, also by a later start.
    QByteArray read() const;
    // True when a program holds the lock at the path now (a probe that takes nothing: a program that
    // starts at that moment finds the lock free again at its next try).
    static bool heldByAnother(const QString& path);

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace filelock
