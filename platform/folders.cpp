// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folders.h"

#include "platform/ioerror.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folders {
namespace {

// The home folder, always an absolute path: a relative or empty $HOME would put the suite's files
// wherever the program was started, so the account's own home folder is taken instead.
QString home()
{
    const QString fromEnvironment = paths::decode(qgetenv("HOME"));
    if (QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
        return paths::decode(account->pw_dir);
    return QStringLiteral("/");
}

QString xdgDir(const char* variable, const char* fallbackUnderHome)
{
    // Bytes as they are: a folder name that is not UTF-8 still names that folder.
    const QString value = paths::decode(qgetenv(variable));
    // The XDG base directory rules ignore a relative path.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(home() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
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

QStringList ownedFiles()
{
    enum Place { Settings, Data };
    struct Owned {
        Place place;
        const char* name;
    };
    static constexpr Owned kOwned[] = {
        {Settings, "zorvanik.ini"},
        {Settings, "reminder.ini"}, // the reminder's own options
        {Data, "notes.dat"},
        {Data, "reminder.dat"},
        {Data, "inf.dat"},
        {Data, "sync.json"}, // the calendar sync's state
    };
    QStringList files;
    for (const Owned& file : kOwned)
        files << (file.place == Settings ? settingsDir() : dataDir()) + u'/' + QLatin1String(file.name);
    return files;
}

void makeFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    auto fail = [&](int error) {
        throw IoError(IoError::MakeFolder, clean, ioerror::reason(error, {}), error);
    };
    struct stat st {
    };
    if (::stat(paths::encode(clean).constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            fail(ENOTDIR);
        return;
    }
    // Each missing step from the top, so that the reason is the one of the step that failed.
    qsizetype at = 0;
    while (at >= 0) {
        at = clean.indexOf(u'/', at + 1);
        const QByteArray step = paths::encode(at < 0 ? clean : clean.left(at));
        if (::mkdir(step.constData(), 0700) == 0)
            continue;
        const int error = errno;
        if (error == EEXIST && ::stat(step.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        fail(error == EEXIST ? ENOTDIR : error);
    }
}

} // namespace folders
