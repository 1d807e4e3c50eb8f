#include "help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace help
{
namespace
{

QString defaultPage()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString& relative :
         {QStringLiteral("../share/zorvanik/help/index.html"), QStringLiteral("help/index.html")}) {
        const QFileInfo page(bin.filePath(relative));
        if (page.isFile())
            return page.absoluteFilePath();
    }
    return {};
}

PageSource& source()
{
    static PageSource s = defaultPage;
    return s;
}

Opener& opener()
{
    static Opener o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}

} // namespace

void setPageSource(PageSource s)
{
    source() = s ? std::move(s) : PageSource(defaultPage);
}

QString contentsPage()
{
    const QString page = source()();
    return !page.isEmpty() && QFileInfo(page).isFile() ? page : QString();
}

bool openContents()
{
    const QString page = contentsPage();
    if (page.isEmpty())
        return false;
    return opener()(QUrl::fromLocalFile(page));
}

void setOpener(Opener o)
{
    opener() = o ? std::move(o) : Opener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

} // namespace help
