// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file is at one moment, from one stat(2): enough to notice cheaply that another program has
// written it since (an atomic save puts a new file in its place, a plain write changes its size or its
// times). A program that keeps a file's contents in memory compares stamps on its timer and reads the
// file again only when the stamp differs.
#include <QDateTime>
#include <QString>
#include <cstdint>

struct FileStamp {
    bool exists = false;
    uint64_t device = 0, inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0; // st_mtim and st_ctim, in nanoseconds since the epoch

    // The file's last modification in local time.
    QDateTime modified() const;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of what the name leads to now (links followed); a missing file, or one that cannot be
// looked at, gives the stamp of no file.
FileStamp stampOf(const QString& path);
