// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TReminder: the alerts in list order (the order they were added, gaps closed on deletion) and their
// file reminder.dat, a plain sequence of 282-byte records with no header.
//
// Saving never loses alerts: every save replaces the file atomically, and when a load could not read
// the whole file (a trailing fragment or a read error) the first save to that file first keeps the
// original beside it as "reminder.dat.damaged" (or ".damaged.2", ...). If that copy cannot be made the
// save is refused with IoError and the file stays as it is.
#include "platform/records.h"
#include "reminder/alerts/event.h"

#include <QString>
#include <vector>

namespace reminder
{

class TReminder
{
public:
    // folders::dataFile("reminder.dat"): the file the program uses.
    static QString DataPath();

    int Count() const { return int(m_events.size()); }
    // Callers pass 0 .. Count - 1; any other position gives a zero record.
    TEvent GetEvent(int Index) const;
    void AddEvent(const TEvent& E) { m_events.push_back(E); }
    // Positions outside 0 .. Count - 1 are ignored.
    void ReplaceEvent(int Index, const TEvent& E);
    void DeleteEvent(int Index);
    const std::vector<TEvent>& events() const { return m_events; }

    // Empties the list and appends one alert per whole record of the file. A missing file gives an
    // empty list. Throws IoError when the file exists but cannot be read; the list is then empty.
    void LoadFromFile(const QString& Path);
    // Writes every alert in list order; an empty list leaves an empty file. Throws IoError on failure,
    // with the file and the alerts in memory as they were.
    void SaveToFile(const QString& Path);

    // True when the latest load left part of its file unread and no save has kept a copy of it yet.
    bool loadWasIncomplete() const { return m_file.lastLoadIncomplete(m_loadedPath); }
    // Where the latest save kept the damaged original; empty when it kept none.
    const QString& damagedCopy() const { return m_damagedCopy; }

    // Deletes the file when it exists and is 0 bytes long (an empty list leaves no file behind when
    // the program closes). Throws IoError with the system's reason when it cannot be deleted.
    static void RemoveFileIfEmpty(const QString& Path);

private:
    std::vector<TEvent> m_events;
    records::RecordFile m_file{TEvent::RecordSize};
    QString m_loadedPath;
    QString m_damagedCopy;
};

} // namespace reminder
