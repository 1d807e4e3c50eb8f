#include "calendar/documents/helppages.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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

bool openHelpPage(QStringView program, bool slovak)
{
    const QString path = helpPagePath(program, slovak);
    // The address from the path's bytes, each byte that is not UTF-8 as %XX.
    return !path.isEmpty() &&
           QDesktopServices::openUrl(QUrl::fromEncoded("file://" + paths::encode(path).toPercentEncoding("/")));
}

} // namespace docs
