// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running reminder's alerts together with their file, and the rules that keep every alert while
// another program (the calendar sync) writes reminder.dat too:
// - every change starts from reminder.dat as it is on the disk at that moment: under the folder's change
//   lock the file is read again, the change is made once more on what it holds and the result is
//   written, so that a write of another program between two of the reminder's is never undone;
// - the file is looked at on every evaluation step (one stat); when another program wrote it, the list
//   is read again, with the changes not written yet made on it once more;
// - across such a reading an alert that stayed keeps its fired flag, also when it moved, and one that
//   fired and comes back (a file read while another program was still writing it) does not fire again;
//   an alert that came in is armed and caught up only for the minutes since it came (the time the file
//   was written), as an alert of the file at start is caught up for none before the start;
// - a change whose write failed is kept and made again at every later reading and write.
//
//   AlertsSession alerts(clock, TReminder::DataPath());
//   alerts.load();                                   // at start; throws IoError
//   if (alerts.refresh(&error)) redraw();            // on every step; never waits
//   alerts.add(E);                                   // throws IoError when the write fails
//   const PendingMessages due = alerts.pass(clock.now(), AtStart);
#include "platform/clock.h"
#include "platform/filelock.h"
#include "platform/filestamp.h"
#include "platform/ioerror.h"
#include "reminder/alerts/catchup.h"
#include "reminder/alerts/remind.h"
#include "reminder/alerts/rules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace reminder
{

class AlertsSession
{
public:
    // `lockWaitMs`: how long a change waits for another program's change of the folder.
    AlertsSession(const Clock& clock, QString path, int lockWaitMs = filelock::kChangeWait);

    // The alerts: the file as last read, with the changes not written yet.
    const TReminder& list() const { return m_list; }
    const FiredFlags& fired() const { return m_fired; }
    const QString& path() const { return m_path; }

    // The first reading. Throws IoError when the file is there but cannot be read: the list is empty
    // then, each refresh tries again (telling the error only once the file has changed), and a write
    // reads the file again before it replaces it.
    void load();
    // The same with the alerts another reading gave, and the file's stamp from before that reading.
    void load(TReminder read, const FileStamp& before);

    // Reads the file again when another program wrote it since this session last read or wrote it;
    // one stat when it did not. Never waits: while another program is changing the folder's files, a
    // later call reads it. Returns true when the list changed. A file that cannot be read leaves the
    // list as it is; its error is given in *error once for each state of the file.
    bool refresh(std::optional<IoError>* error = nullptr);

    // The changes, each written at once. Each throws IoError when the write fails (the change stays in
    // the list and is made again at the next reading and write).
    void add(const TEvent& E);
    // The alert that was `stored` (at `position` when it is still there) becomes E, armed again. When
    // another program changed or removed that alert meanwhile, E is added, so that neither is lost.
    void replace(const TEvent& stored, int position, const TEvent& E);
    // Removes the alert at `position`; a position outside the list changes nothing.
    void remove(int position);
    // Writes the changes that a failed write left; nothing when none waits. Throws IoError.
    void saveIfUnsaved();
    bool unsaved() const { return !m_pending.empty(); }

    // Where the list holds this record: at `near` when it is there, else the first place; -1: nowhere.
    int indexOf(const TEvent& E, int near = -1) const;

    // The evaluation pass over the minutes since the previous one (MinutePasses).
    PendingMessages pass(const WallTime& now, bool AtStart);

private:
    struct Change {
        enum Kind { Add, Replace, Remove } kind;
        QByteArray before; // Replace, Remove: the record as the list held it
        TEvent after;      // Add, Replace
        int position = -1; // where the list held it
    };
    // Makes the change on a list read from the file.
    static void replay(const Change& change, TReminder& list);
    // Makes the change on the list in memory, then writes.
    void change(Change c);
    // Under the lock: reads the file, makes the waiting changes on it and writes it.
    void write();
    // Reads the file into a copy of the list and makes the waiting changes on it. Throws IoError.
    TReminder readWithChanges() const;
    // Takes `fresh`, read from the file of that stamp, as the list: the fired flags and the minutes
    // since which each alert is listed follow the alerts that stayed. True when the list changed.
    bool adopt(TReminder fresh, const FileStamp& stamp);

    const Clock& m_clock;
    QString m_path;
    int m_lockWait;
    TReminder m_list;
    FiredFlags m_fired;
    // By position: the first minute the alert was in the list (MinutePasses::minuteOf), for the
    // catch-up of missed minutes.
    std::vector<qint64> m_listedSince;
    MinutePasses m_passes;
    std::vector<Change> m_pending;
    // The records of fired alerts that a reading no longer found: one that comes back is still fired.
    QList<QByteArray> m_firedAndGone;
    // The file as this session last read or wrote it.
    FileStamp m_stamp;
    // The file whose reading failed and was reported.
    std::optional<FileStamp> m_reported;
};

} // namespace reminder
