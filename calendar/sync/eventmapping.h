// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How notes look on a CalDAV server, and which of the two an event of the server is.
//
// A note is an all-day event of its day whose SUMMARY is the note's text; its UID names the day and
// the kind ("note-private-20261224@zorvanik", "note-business-..."), the same UIDs the iCalendar export
// gives, so each day and kind is one event wherever it was made. An alert is an event with a VALARM
// (calendar/sync/alertmapping.h).
//
// The values the sync compares: a note's text, and an alert's fields and message, each as the local
// file can hold them (code page 1250, 255 bytes). An event that maps to neither is not taken: it stays
// on the server untouched.
#include "calendar/sync/alertmapping.h"
#include "calendar/sync/syncengine.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace calsync
{

// A note's identity.
struct NoteKey {
    int32_t day = 0; // the suite's day number
    bool isPrivate = true;
};
QString noteUid(const NoteKey& key);
std::optional<NoteKey> noteKeyOf(const QString& uid);
// The text as the notes file holds it: code page 1250, at most 255 bytes, line breaks as "\n".
QString canonicalNoteText(const QString& text);

// The merge of a conflict: notes join their texts; an alert keeps this computer's rules and joins the
// two messages.
QString mergeValues(Group group, const QString& local, const QString& remote);

// The iCalendar object of an item (one VCALENDAR with one VEVENT); `stamp` is DTSTAMP.
QByteArray noteEvent(const QString& uid, const QString& text, const QDateTime& stamp);
QByteArray eventFor(const QString& uid, Group group, const QString& value, const QDateTime& stamp);

// A server's event read back.
struct ReadEvent {
    bool taken = false;
    QString uid;
    Group group = Group::Note;
    QString value;
    QString summary; // for the list of events not taken
    QString reason;  // why not taken, in English, for the log of a test
};
ReadEvent readEvent(const QByteArray& ics);

} // namespace calsync
