// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder for tests that put names into it which are not UTF-8. QTemporaryDir removes its
// folder through names it reads as QString: a name with other bytes comes back with U+FFFD, cannot be
// removed under that spelling, and it stays behind in /tmp with everything under it. This one removes
// its tree by the names' own bytes, without following links.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ftw.h>

// Removes the tree at `root` (itself included) by its names' bytes; what cannot be removed stays.
inline void removeTreeByBytes(const QByteArray& root)
{
    ::nftw(
        root.constData(), [](const char* path, const struct stat*, int, FTW*) { return std::remove(path), 0; }, 16,
        FTW_DEPTH | FTW_PHYS);
}

class ByteFolder : public QTemporaryDir
{
public:
    using QTemporaryDir::QTemporaryDir;
    ~ByteFolder()
    {
        if (isValid() && autoRemove())
            removeTreeByBytes(QFile::encodeName(path()));
    }
    ByteFolder(const ByteFolder&) = delete;
    ByteFolder& operator=(const ByteFolder&) = delete;
};
