// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How notes and alerts look on a CalDAV server, and back.
//
// A note is an all-day event of its day whose SUMMARY is the note's text; its UID names the day and
// the kind ("note-private-20261224@zorvanik", "note-business-..."), the same UIDs the iCalendar export
// gives, so each day and kind is one event wherever it was made.
//
// An alert is an event with a VALARM whose RRULE says on which days it comes: every day, a weekday,
// Monday to Friday, the weekend, a day of the month, the first or the last day, odd or even days, or no
// RRULE for one exact date. Its DTSTART gives the time (a DATE: when the program starts; FREQ=HOURLY:
// at that minute of every hour). X-ZORVANIK-ALERT carries the alert's own fields, so that what another
// program cannot tell apart (the 1st of the month and the first day, 12:00 and half a day) comes back
// as it was; when another program changed the rules, the RRULE and DTSTART win.
//
// The values the sync compares: a note's text, and an alert's fields and message, each as the local
// file can hold them (code page 1250, 255 bytes). An event that maps to neither is not taken: it stays
// on the server untouched.
#include "calendar/sync/syncengine.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace reminder
{
struct TEvent;
}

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

// An alert's fields that mean something for its kind, and its message.
struct AlertFields {
    uint8_t dayKind = 0;
    uint16_t day = 0;
    uint16_t month = 1;
    uint16_t year = 2222;
    uint8_t timeKind = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    QString message;
    bool operator==(const AlertFields&) const = default;
};
// The fields of a record, normalised (fields the kinds do not use are left out); nothing when the
// record's kinds cannot be written as an event (a damaged kind, a weekday outside 1..7, minute step 12).
std::optional<AlertFields> alertFields(const reminder::TEvent& event);
QString alertValue(const AlertFields& fields);
std::optional<AlertFields> parseAlertValue(const QString& value);
// Writes the fields into a record, keeping the record's other bytes (a new alert starts from zeros).
void applyAlertFields(reminder::TEvent& event, const AlertFields& fields);
QString newAlertUid();
// The merge of a conflict: notes join their texts; an alert keeps this computer's rules and joins the
// two messages.
QString mergeValues(Group group, const QString& local, const QString& remote);

// The iCalendar object of an item (one VCALENDAR with one VEVENT); `stamp` is DTSTAMP.
QByteArray noteEvent(const QString& uid, const QString& text, const QDateTime& stamp);
QByteArray alertEvent(const QString& uid, const AlertFields& fields, const QDateTime& stamp);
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
