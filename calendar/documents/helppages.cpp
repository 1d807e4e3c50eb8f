// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/helppages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace docs
{

QString helpPagePath(QStringView program, bool slovak, const QString& programDir)
{
    if (program != u"zorvanik" && program != u"reminder")
        return {};
    const QString page =
        program.toString() + (slovak ? QStringLiteral("-sk.html") : QStringLiteral("-cz.html"));
    const QDir bin(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
    for (const QString& folder : {QStringLiteral("../share/zorvanik/help"), QStringLiteral("help")}) {
        const QFileInfo file(bin.filePath(folder + u'/' + page));
        if (file.isFile())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

} // namespace docs
