// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up entries: how the greeter and the reminder start with the computer. A start-up entry is a
// desktop entry file in the XDG autostart folder ($XDG_CONFIG_HOME/autostart), marked as the suite's
// own; the suite changes and deletes only entries that carry its mark.
//
// Usage (the reminder's; the greeter's is the same with "meniny"):
//     const QString link = startupEntryPath(QStringLiteral("reminder"));   // .../autostart/reminder.desktop
//     bool on = readStartupEntry(link).isOn();                           // ours and not switched off
//     TShortCut s;
//     s.Path = paths::programFile();           // the bytes kept (QCoreApplication's path loses them)
//     s.WorkingDirectory = paths::programFolder();
//     s.Description = QStringLiteral("Reminder");
//     s.IconLocation = QStringLiteral("sk.zorvanik.Reminder");             // an icon name or a file
//     CreateShortcut(s, link);        // throws IoError (system reason, or another program's entry)
//     deleteStartupEntry(link);       // removes only our own entry; throws IoError when that fails
// Every call takes the folders from the environment at the time of the call, so a test sets HOME or
// XDG_CONFIG_HOME first.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>

// The special folders of the description, by index.
enum ShellFolder : int {
    sfAppData = 0,
    sfCache = 1,
    sfCookies = 2,
    sfDesktop = 3,
    sfFavorites = 4,
    sfFonts = 5,
    sfHistory = 6,
    sfMyPictures = 7,
    sfNetHood = 8,
    sfPersonal = 9,
    sfPrintHood = 10,
    sfPrograms = 11,
    sfRecent = 12,
    sfSendTo = 13,
    sfStartMenu = 14,
    sfStartup = 15,
    sfTemplates = 16,
};

// The folder of an index on this desktop: the XDG folder that stands for it, whether or not it exists
// yet, or "" when Linux has none (Cookies, Favorites, History, NetHood, PrintHood, Recent, SendTo, and
// any index outside 0..16). Startup is always $XDG_CONFIG_HOME/autostart for the user and the first of
// $XDG_CONFIG_DIRS (default /etc/xdg) + "/autostart" for all users; it is never "". Nothing is created.
QString GetShellFolder(bool AllUsers, int index);

// The description of one start-up entry. ShowCmd, IconIndex and HotKey have no meaning in a desktop
// entry and are not written; they are kept so that callers fill the same fields everywhere.
struct TShortCut {
    QString Arguments;        // split as a command line; each argument is quoted on its own
    int32_t ShowCmd = 5;
    QString WorkingDirectory; // written as Path
    QString Path;             // the program, an absolute path
    QString Description;      // written as Name
    // What the program does, written as Comment (English) and Comment[sk], Comment[cs]; no Comment key
    // when empty (a Comment that repeats the Name tells nothing).
    QString Comment, CommentSk, CommentCs;
    QString IconLocation;     // an icon name of the theme, or an image file; no Icon key when empty
    int32_t IconIndex = 0;
    uint16_t HotKey = 0;
};

// The key that marks an entry as the suite's; its value is the entry's file name without ".desktop".
inline constexpr char16_t kStartupMarkKey[] = u"X-Zorvanik-Program";

// The user's start-up entry of a program: GetShellFolder(false, sfStartup) + "/" + program + ".desktop".
QString startupEntryPath(const QString& program);

// The text of the entry that CreateShortcut writes to `fileName` (UTF-8).
QByteArray startupEntryText(const TShortCut& shortcut, const QString& fileName);

// Writes the entry atomically, replacing an earlier entry of the suite, and creates the folder when it is
// missing. Throws IoError with the system's reason, when the file there is not the suite's entry
// (another program's entry of the same name is left as it is), when Path is not an absolute path, and
// when Path, WorkingDirectory or IconLocation has bytes that are not UTF-8 (ioerror::kNameNotText: a
// desktop entry cannot hold them); nothing is written then.
void CreateShortcut(const TShortCut& shortcut, const QString& fileName);

// What lies at an entry's path.
struct StartupEntry {
    bool exists = false;      // a file (or a link) is there
    bool ours = false;        // it carries the suite's mark for this file name
    bool switchedOff = false; // Hidden=true or X-GNOME-Autostart-enabled=false (the desktop's settings)
    QStringList exec;         // the command line, when Exec could be read

    // The program starts with the computer through this entry.
    bool isOn() const { return exists && ours && !switchedOff; }
};

// The state of an entry given its bytes and its file name (for the mark); any bytes are read safely.
StartupEntry parseStartupEntry(QByteArrayView bytes, const QString& fileName);
// Reads the entry; a file that cannot be read counts as someone else's (exists, not ours). Never throws.
StartupEntry readStartupEntry(const QString& fileName);

// Deletes the entry when it is the suite's; returns whether a file was deleted. A missing file and
// another program's entry are left alone (false). Throws IoError when our own entry cannot be deleted.
bool deleteStartupEntry(const QString& fileName);
