#include "folders.h"

#include <QDir>

namespace folders {
namespace {

QString xdgDir(const char* variable, const char* fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    // The XDG base directory rules ignore a relative path.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
}

} // namespace

QString configHome() { return xdgDir("XDG_CONFIG_HOME", ".config"); }

QString dataHome() { return xdgDir("XDG_DATA_HOME", ".local/share"); }

QString cacheHome() { return xdgDir("XDG_CACHE_HOME", ".cache"); }

QString settingsDir() { return configHome() + QStringLiteral("/zorvanik"); }

QString dataDir() { return dataHome() + QStringLiteral("/zorvanik"); }

QString autostartDir() { return configHome() + QStringLiteral("/autostart"); }

QString settingsFile() { return settingsDir() + QStringLiteral("/zorvanik.ini"); }

QString dataFile(const QString& name) { return dataDir() + QLatin1Char('/') + name; }

} // namespace folders
