#include "desktop/greeterentry.h"

namespace greeterentry
{

QString Path()
{
    return startupEntryPath(QStringLiteral("meniny"));
}

TShortCut Shortcut(const QString& programDir)
{
    TShortCut s;
    s.Path = programDir + QStringLiteral("/meniny");
    s.WorkingDirectory = programDir;
    s.Description = QStringLiteral("Meniny");
    s.IconLocation = QStringLiteral("sk.zorvanik.Zorvanik");
    return s;
}

bool IsOn(const QString& link)
{
    return !link.isEmpty() && readStartupEntry(Path()).isOn();
}

QString Toggle(const QString& link, const QString& programDir)
{
    const QString path = Path();
    if (IsOn(link)) {
        deleteStartupEntry(path);
        return {};
    }
    CreateShortcut(Shortcut(programDir), path);
    return path;
}

} // namespace greeterentry
