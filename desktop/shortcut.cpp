// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/shortcut.h"

#include "desktop/desktopentry.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/records.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

#include <utility>

namespace
{

// A start-up entry is a few hundred bytes; a larger file is not one of ours and is not read whole.
constexpr qint64 kLargestEntry = 64 * 1024;

QString firstSystemFolder(const char* variable, const char* fallback)
{
    const QStringList folders = qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        if (QDir::isAbsolutePath(folder)) // the XDG rules ignore relative entries
            return QDir::cleanPath(folder);
    return QString::fromLatin1(fallback);
}

QString userFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

QString markOf(const QString& fileName) { return QFileInfo(fileName).completeBaseName(); }

} // namespace

QString GetShellFolder(bool AllUsers, int index)
{
    if (AllUsers) {
        switch (index) {
        case sfStartup: return firstSystemFolder("XDG_CONFIG_DIRS", "/etc/xdg") + QStringLiteral("/autostart");
        case sfFonts: return firstSystemFolder("XDG_DATA_DIRS", "/usr/local/share") + QStringLiteral("/fonts");
        case sfPrograms:
        case sfStartMenu:
            return firstSystemFolder("XDG_DATA_DIRS", "/usr/local/share") + QStringLiteral("/applications");
        default: return QString();
        }
    }
    switch (index) {
    case sfAppData: return folders::dataHome();
    case sfCache: return folders::cacheHome();
    case sfDesktop: return userFolder(QStandardPaths::DesktopLocation);
    case sfFonts: return folders::dataHome() + QStringLiteral("/fonts");
    case sfMyPictures: return userFolder(QStandardPaths::PicturesLocation);
    case sfPersonal: return userFolder(QStandardPaths::DocumentsLocation);
    case sfPrograms:
    case sfStartMenu: return folders::dataHome() + QStringLiteral("/applications");
    case sfStartup: return folders::autostartDir();
    case sfTemplates: return userFolder(QStandardPaths::TemplatesLocation);
    default: return QString();
    }
}

QString startupEntryPath(const QString& program)
{
    return GetShellFolder(false, sfStartup) + u'/' + program + QStringLiteral(".desktop");
}

QByteArray startupEntryText(const TShortCut& shortcut, const QString& fileName)
{
    using desktopentry::escapeValue;
    QStringList command{shortcut.Path};
    command += QProcess::splitCommand(shortcut.Arguments);
    const QString name = shortcut.Description.isEmpty() ? markOf(fileName) : shortcut.Description;

    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapeValue(name) + u'\n';
    for (const auto& [key, comment] : {std::pair{u"Comment", &shortcut.Comment}, std::pair{u"Comment[sk]", &shortcut.CommentSk},
                                       std::pair{u"Comment[cs]", &shortcut.CommentCs}})
        if (!comment->isEmpty())
            text += QString::fromUtf16(key) + u'=' + escapeValue(*comment) + u'\n';
    // Once the program is gone (the package removed), the desktop skips the entry without a word.
    text += QStringLiteral("TryExec=") + escapeValue(shortcut.Path) + u'\n';
    text += QStringLiteral("Exec=") + desktopentry::execLine(command) + u'\n';
    if (!shortcut.WorkingDirectory.isEmpty())
        text += QStringLiteral("Path=") + escapeValue(shortcut.WorkingDirectory) + u'\n';
    if (!shortcut.IconLocation.isEmpty())
        text += QStringLiteral("Icon=") + escapeValue(shortcut.IconLocation) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    text += QString::fromUtf16(kStartupMarkKey) + u'=' + escapeValue(markOf(fileName)) + u'\n';
    return text.toUtf8();
}

void CreateShortcut(const TShortCut& shortcut, const QString& fileName)
{
    // A desktop entry is UTF-8 text: a program whose path has other bytes cannot be named in one, and an
    // entry that names another path (or none) would start nothing, or another program.
    const auto refuse = [&](int error) { throw IoError(IoError::Write, fileName, ioerror::reason(error, {}), error); };
    if (!QDir::isAbsolutePath(shortcut.Path))
        refuse(ENOENT);
    for (const QString* name : {&shortcut.Path, &shortcut.WorkingDirectory, &shortcut.IconLocation})
        if (!paths::isText(*name))
            refuse(ioerror::kNameNotText);
    const StartupEntry existing = readStartupEntry(fileName);
    if (existing.exists && !existing.ours)
        throw IoError(IoError::Write, fileName, ioerror::reason(ioerror::kForeignEntry, {}), ioerror::kForeignEntry);
    records::saveAtomically(fileName, startupEntryText(shortcut, fileName));
}

StartupEntry parseStartupEntry(QByteArrayView bytes, const QString& fileName)
{
    using desktopentry::booleanValue;
    using desktopentry::unescapeValue;
    StartupEntry entry;
    entry.exists = true;
    const QHash<QString, QString> keys = desktopentry::readGroup(bytes);
    const auto mark = keys.constFind(QString::fromUtf16(kStartupMarkKey));
    entry.ours = mark != keys.constEnd() && !markOf(fileName).isEmpty()
                 && unescapeValue(mark.value()).trimmed() == markOf(fileName);
    entry.switchedOff = booleanValue(keys.value(QStringLiteral("Hidden")), false)
                        || !booleanValue(keys.value(QStringLiteral("X-GNOME-Autostart-enabled")), true);
    bool execOk = false;
    entry.exec = desktopentry::splitExec(keys.value(QStringLiteral("Exec")), &execOk);
    return entry;
}

StartupEntry readStartupEntry(const QString& fileName)
{
    StartupEntry entry;
    // The name's own bytes (a home folder whose name is not UTF-8 is still that folder).
    const QByteArray name = paths::encode(fileName);
    struct stat link {
    }, st{};
    if (fileName.isEmpty() || ::lstat(name.constData(), &link) != 0)
        return entry;
    entry.exists = true;
    // A link to nowhere, a folder, a device or a pipe is not an entry we wrote, and is not read.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestEntry)
        return entry;
    try {
        return parseStartupEntry(records::readWholeFile(fileName), fileName);
    } catch (const IoError&) {
        return entry;
    }
}

bool deleteStartupEntry(const QString& fileName)
{
    const StartupEntry entry = readStartupEntry(fileName);
    if (!entry.exists || !entry.ours)
        return false;
    records::removeFile(fileName);
    return true;
}
