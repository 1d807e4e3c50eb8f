// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filedialogs.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/vfs.h>

namespace filedialogs
{

namespace
{

// The f_type of the kernel's pseudo file systems (linux/magic.h).
constexpr unsigned long kPseudoFileSystems[] = {
    0x9fa0,     // proc
    0x62656572, // sysfs
    0x1cd1,     // devpts
    0x64626720, // debugfs
    0x74726163, // tracefs
    0x73636673, // securityfs
    0x27e0eb,   // cgroup
    0x63677270, // cgroup2
    0x6e736673, // nsfs
    0xcafe4a11, // bpf
    0x42494e4d, // binfmt_misc
    0x67596969, // rpc_pipefs
    0x50495045, // pipefs
    0x534f434b, // sockfs
    0xde5e81e4, // efivarfs
    0x6165676c, // pstore
    0x5a3c69f0, // configfs (FUSE control file systems are not here: they are ordinary to read)
};

bool isUsableFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() && !isPseudoFolder(folder);
}

} // namespace

bool isPseudoFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString real = QFileInfo(clean).canonicalFilePath();
    for (const QString& path : {clean, real}) {
        if (path == QLatin1String("/dev") || path.startsWith(QLatin1String("/dev/")))
            return true;
    }
    struct statfs info {};
    if (::statfs(paths::encode(clean).constData(), &info) != 0)
        return false;
    for (unsigned long type : kPseudoFileSystems) {
        if (static_cast<unsigned long>(info.f_type) == type)
            return true;
    }
    return false;
}

QString startFolder(const QString& wanted, const QString& fallback)
{
    for (const QString& candidate : {wanted, fallback}) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (isUsableFolder(folder))
            return folder;
    }
    return QDir::homePath();
}

QString filterExtension(const QString& nameFilter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    return firstPattern.match(nameFilter).captured(1);
}

void startIn(QFileDialog& dialog, const QString& wanted, const QString& fallback)
{
    const QString folder = startFolder(wanted, fallback);
    dialog.setDirectory(folder);
    const QFileInfo info(wanted);
    if (!wanted.isEmpty() && !info.isDir() && info.absolutePath() == folder)
        dialog.selectFile(info.fileName());
}

void addFilterExtension(QFileDialog& dialog)
{
    dialog.setDefaultSuffix(filterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterExtension(filter)); });
}

} // namespace filedialogs
