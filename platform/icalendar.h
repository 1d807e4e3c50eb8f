// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// iCalendar files (RFC 5545) of all-day events: UTF-8, every line ended by CR LF and folded at 75 octets
// (a fold never splits a UTF-8 sequence), text values escaped. The file is built in memory, or written
// into a sink piece by piece as it grows (records::saveExport's producer), so that a file of thousands of
// years is never held whole.
//
//   icalendar::Writer out(u"-//Zorvanik//Zorvanik 2.0//SK", stamp);
//   out.allDayEvent({uid, day, u"Štedrý deň", u"Sviatky", true});
//   const QByteArray file = out.finish();
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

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

// The property that ends an all-day event of `day`, without its CR LF: "DTEND;VALUE=DATE:" and the next
// day. The last day of 9999 has no next day that a DATE value can hold (four digits of year), so its
// event lasts "DURATION:P1D" instead, which says the same.
QByteArray allDayEnd(int32_t day);

// A text value with backslash, semicolon and comma escaped and every line break (CR LF, CR or LF) as
// "\n". A control character that a text value cannot hold (U+0000 to U+001F but the tab, and U+007F: a
// NUL makes readers such as libical refuse the whole file) is written as a blank, and *replaced is set.
QString escapeText(QStringView text, bool* replaced = nullptr);

// A content line folded at 75 octets, each part but the last followed by CR LF and one blank; the
// line's own CR LF is appended.
void appendFolded(QByteArray& out, QByteArrayView line);

class Writer
{
public:
    // Where the pieces of a file go as it grows (records::WriteBytes).
    using Sink = std::function<void(QByteArrayView piece)>;

    // `stamp` is the DTSTAMP of every event, in UTC, as YYYYMMDDTHHMMSSZ. The file is kept in memory.
    Writer(QStringView productId, QStringView stamp, QStringView calendarName = {});
    // The same, the file written into the sink in pieces of about a mebibyte as it grows.
    Writer(Sink sink, QStringView productId, QStringView stamp, QStringView calendarName = {});

    // True when a text of the event held characters that the format cannot carry (escapeText).
    bool allDayEvent(const AllDayEvent& event);
    // The same with the texts already escaped and in UTF-8, for many events that share them.
    void allDayEvent(QByteArrayView uid, int32_t day, QByteArrayView summary, QByteArrayView category,
                     bool transparent);

    // Ends the calendar (END:VCALENDAR) and gives the whole file; written into a sink, the last piece
    // goes out and the array is empty.
    QByteArray finish();

private:
    void line(QStringView text);
    void flushIfFull();
    QByteArray m_bytes;
    QByteArray m_stamp;
    Sink m_sink;
};

} // namespace icalendar
