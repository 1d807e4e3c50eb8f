// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// iCalendar files (RFC 5545) of all-day events: UTF-8, every line ended by CR LF and folded at 75 octets
// (a fold never splits a UTF-8 sequence), text values escaped. The file is built in memory and saved at
// once through records::saveExport (never onto one of the suite's files).
//
//   icalendar::Writer out(u"-//Zorvanik//Zorvanik 2.0//SK", stamp);
//   out.allDayEvent({uid, day, u"Štedrý deň", u"Sviatky", true});
//   out.save(path);      // throws IoError; the old file stays whole on failure
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace icalendar
{

struct AllDayEvent {
    QString uid;          // stable over exports, so that a calendar application replaces the old event
    int32_t day;          // the suite's day number (days since 30 December 1899)
    QString summary;
    QString category;     // empty: no CATEGORIES line
    bool transparent;     // does not make the day busy (name days, holidays)
};

// The DATE value of a day: "20261224".
QByteArray dateValue(int32_t day);

// A text value with backslash, semicolon, comma and line breaks escaped.
QString escapeText(QStringView text);

// A content line folded at 75 octets, each part but the last followed by CR LF and one blank; the
// line's own CR LF is appended.
void appendFolded(QByteArray& out, QByteArrayView line);

class Writer
{
public:
    // `stamp` is the DTSTAMP of every event, in UTC, as YYYYMMDDTHHMMSSZ.
    Writer(QStringView productId, QStringView stamp, QStringView calendarName = {});
    void allDayEvent(const AllDayEvent& event);
    // The whole file, END:VCALENDAR included.
    QByteArray finish() const;
    // Writes finish() atomically. Throws IoError with the system's message.
    void save(const QString& path) const;
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }

private:
    void line(QStringView text);
    QByteArray m_bytes;
    QByteArray m_stamp;
};

} // namespace icalendar
