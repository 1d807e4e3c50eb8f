// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fileversion.h"

#include "desktop/versionrecord.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

void TrsFileVersion::Clear()
{
    VersionText.clear();
    Major = Minor = Release = Build = 0;
}

bool TrsFileVersion::Load(const QString& fileName)
{
    Clear();
    // Only a regular file: a device or a pipe could block or never end. Opened under the name's own
    // bytes (a program installed in a folder whose name is not UTF-8).
    if (paths::kindOf(fileName) != paths::Kind::File)
        return false;
    const int fd = ::open(paths::encode(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }

    // The file is read in pieces; each piece starts with the last bytes of the one before, so that
    // a record that straddles two pieces is found whole.
    constexpr qint64 kPiece = 1 << 20;
    constexpr qsizetype kKeep = qsizetype(versionrecord::kRecordSize) - 1;
    QByteArray window;
    std::optional<versionrecord::FileVersion> found;
    while (!found) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty())
            break;
        window += piece;
        found = versionrecord::find(std::string_view(window.constData(), size_t(window.size())));
        if (window.size() > kKeep)
            window = window.right(kKeep);
    }
    if (!found)
        return false;

    Major = found->major;
    Minor = found->minor;
    Release = found->release;
    Build = found->build;
    VersionText = QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Release);
    return true;
}
