// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/helppages.h"

#include "platform/paths.h"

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
    // The program's folder with its bytes (QCoreApplication's is empty for a folder that is not UTF-8).
    const QString bin = programDir.isEmpty() ? paths::programFolder() : programDir;
    for (const QString& folder : {QStringLiteral("../share/zorvanik/help"), QStringLiteral("help")}) {
        const QString file = QDir::cleanPath(bin + u'/' + folder + u'/' + page);
        if (paths::kindOf(file) == paths::Kind::File)
            return file;
    }
    return {};
}

} // namespace docs
