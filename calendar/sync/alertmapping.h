// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an alert looks on a CalDAV server, and back.
//
// An alert is an event with a VALARM whose RRULE says on which days it comes: every day, a weekday,
// Monday to Friday, the weekend, a day of the month, the first or the last day, odd or even days, or no
// RRULE for one exact date. Its DTSTART gives the time (a DATE: when the program starts; FREQ=HOURLY:
// at that minute of every hour). X-ZORVANIK-ALERT carries the alert's own fields, so that what another
// program cannot tell apart (the 1st of the month and the first day, 12:00 and half a day) comes back
// as it was; when another program changed the rules, the RRULE and DTSTART win.
//
// The value the sync compares is the alert's fields and message, as the reminder's file can hold them
// (code page 1250, 255 bytes).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace reminder
{
struct TEvent;
}

namespace calsync
{

struct IcsComponent;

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
// A conflict's merge: this computer's rules, the two messages joined.
QString mergeAlertValues(const QString& local, const QString& remote);

// The iCalendar object of an alert; `stamp` is DTSTAMP.
QByteArray alertEvent(const QString& uid, const AlertFields& fields, const QDateTime& stamp);
// The alert a server's event describes (its VALARM, DTSTART and RRULE, our own fields where the rules
// still say what they say); nothing, with the reason in English for a test's log, when no alert record
// can hold it.
std::optional<AlertFields> readAlert(const IcsComponent& event, QString* reason);

} // namespace calsync
