#include "programicon.h"

#include <QFile>

// The resource lives in a static library: naming its initialiser keeps it in every program that shows
// an icon (Q_INIT_RESOURCE must stand outside a namespace).
static void initCarriedIcons() { Q_INIT_RESOURCE(icons); }

namespace desktop
{

QIcon programIcon(const QString& applicationId)
{
    initCarriedIcons();
    QIcon carried;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/icons/%1x%1/%2.png").arg(size).arg(applicationId);
        if (QFile::exists(file))
            carried.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(applicationId, carried);
}

} // namespace desktop
