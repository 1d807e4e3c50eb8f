// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the notes' and the alerts' events share: the frame of the iCalendar object the sync writes (one
// VCALENDAR with one VEVENT), the text as a record holds it, and the date form of DTSTART and of UIDs.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace calsync
{

// The end of every UID the suite makes ("note-private-20261224@zorvanik", "alert-...@zorvanik").
inline QString uidSuffix()
{
    return QStringLiteral("@zorvanik");
}

// Text as a record holds it: every character with a code page 1250 form, cut to 255 bytes.
QString recordText(const QString& text);

// BEGIN:VCALENDAR up to the event's UID and DTSTAMP; the caller adds the event's lines with eventLine
// and closes it with eventTail.
QByteArray eventHead(const QString& uid, const QDateTime& stamp);
void eventLine(QByteArray& out, const QByteArray& text); // folded at 75 octets
void eventTail(QByteArray& out);

// One VCALENDAR holding the components of several objects as eventHead and eventTail frame them, for
// a whole calendar in one request; the calendar's name and description go along as X-WR-CALNAME and
// X-WR-CALDESC (where empty, left out).
QByteArray joinedCalendar(const QList<QByteArray>& objects, const QString& name, const QString& description);

// The date of "20261224" or "20261224T083000[Z]"; nothing for any other form or an impossible date.
std::optional<QDate> icsDate(const QString& value);

} // namespace calsync
