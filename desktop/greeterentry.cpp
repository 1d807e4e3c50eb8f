// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
    s.Comment = QStringLiteral("Today's and tomorrow's name days at log-in; switched on in Zorvanik");
    s.CommentSk = QStringLiteral("Dnešné a zajtrajšie meniny pri prihlásení; zapína sa v programe Zorvanik");
    s.CommentCs = QStringLiteral("Dnešní a zítřejší jmeniny při přihlášení; zapíná se v programu Zorvanik");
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
