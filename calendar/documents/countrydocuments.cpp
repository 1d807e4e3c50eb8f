// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/countrydocuments.h"

#include "platform/ioerror.h"
#include "platform/records.h"
#include "rules/dorvex.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace docs
{

namespace
{

// Puts the current folder back on every way out.
struct CurrentFolder {
    QString before = QDir::currentPath();
    ~CurrentFolder() { QDir::setCurrent(before); }
};

} // namespace

QByteArray countryDocument(CountryDocument kind)
{
    return countryDocument(kind, [](std::uint8_t k) { ExtractResourceFile(k); });
}

QByteArray countryDocument(CountryDocument kind, const CountryDocumentExport& extract)
{
    // A folder of its own (owner only), so that the export neither meets nor replaces another file of
    // that name; it goes with everything in it when this returns.
    const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("zorvanik-XXXXXX")));
    if (!folder.isValid())
        throw IoError(IoError::Write, QDir::tempPath(), folder.errorString());
    const QString file = folder.filePath(QStringLiteral("pamstat.rtf"));
    {
        const CurrentFolder back;
        if (!QDir::setCurrent(folder.path()))
            throw IoError(IoError::Write, folder.path(), QString::fromLocal8Bit(std::strerror(errno)), errno);
        extract(static_cast<std::uint8_t>(kind));
    }
    bool exists = false;
    QByteArray bytes = records::readWholeFile(file, &exists);
    if (!exists)
        throw IoError(IoError::Read, QStringLiteral("pamstat.rtf"),
                      QString::fromLocal8Bit(std::strerror(ENOENT)), ENOENT);
    return bytes;
}

} // namespace docs
