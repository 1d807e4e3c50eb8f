// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four files whose loss the user would feel, each behind its own saver and loader: notes.dat
// (Poznamky), reminder.dat (TReminder), inf.dat (TInformacie) and zorvanik.ini (IniFile). A subject
// writes an "old" version of its file and prepares a "new" one the way the program does before a
// save: it loads what is there and adds to it. The tests call only the program's own savers and
// loaders through it.
#include <QString>
#include <memory>

enum class FileKind { Notes, Alerts, Informations, Settings };

// Large: what a heavy user may have (20,000 notes, 1,000 alerts, 5,000 informations, a settings file
// of 5,000 keys). Small: a new version that fits a tiny disk (15 to 40 KB). Tiny: a new version smaller
// than Qt's write buffer (16 KB), so that it reaches the disk only when the save commits.
enum class Size { Tiny, Small, Large };

enum class Version { Old, New, Neither };

class Subject
{
public:
    virtual ~Subject() = default;
    virtual QString fileName() const = 0;
    // Writes the old version to path with the program's own saver.
    virtual void saveOld(const QString& path) = 0;
    // Loads the file at path with the program's own loader (the IoError of a damaged file is what the
    // program would show; here it is ignored) and adds the new version's content in memory.
    virtual void prepareNew(const QString& path) = 0;
    // The program's own save of what prepareNew made, to its path. Throws IoError.
    virtual void saveNew() = 0;
    // Reads path with the program's own loader: the old version, the new one, or neither.
    virtual Version reload(const QString& path) const = 0;
};

std::unique_ptr<Subject> makeSubject(FileKind kind, Size size);
const char* fileNameOf(FileKind kind);
