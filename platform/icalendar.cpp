// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/icalendar.h"

#include "platform/civil.h"

#include <cstdio>
#include <utility>

namespace icalendar
{
namespace
{

constexpr qsizetype kMaxOctets = 75;

// The first octet of a UTF-8 sequence (not a continuation octet 10xxxxxx).
bool startsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The DATE value's digits into `text` (at least 16 bytes); their count.
int dateDigits(int32_t day, char* text)
{
    const civil::Ymd d = civil::fromDayNumber(day);
    return std::snprintf(text, 16, "%04d%02d%02d", d.year, d.month, d.day);
}

// The last day whose next day a DATE value can hold: 30 December 9999.
constexpr int32_t kLastDayWithDateEnd = civil::dayNumber(9999, 12, 30);

} // namespace

QByteArray dateValue(int32_t day)
{
    char text[16];
    const int n = dateDigits(day, text);
    return QByteArray(text, n);
}

QByteArray allDayEnd(int32_t day)
{
    if (day > kLastDayWithDateEnd)
        return QByteArrayLiteral("DURATION:P1D");
    return "DTEND;VALUE=DATE:" + dateValue(day + 1);
}

QString escapeText(QStringView text, bool* replaced)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"; break;
        case u';': out += u"\\;"; break;
        case u',': out += u"\\,"; break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"\\n";
            break;
        case u'\n': out += u"\\n"; break;
        case u'\t': out += c; break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                out += u' ';
                if (replaced)
                    *replaced = true;
            } else {
                out += c;
            }
        }
    }
    return out;
}

void appendFolded(QByteArray& out, QByteArrayView line)
{
    // The first part holds 75 octets, every further part 74 after its leading blank.
    qsizetype start = 0;
    qsizetype room = kMaxOctets;
    while (line.size() - start > room) {
        qsizetype end = start + room;
        while (end > start && !startsCharacter(line[end]))
            --end;
        out.append(line.sliced(start, end - start));
        out.append("\r\n ");
        start = end;
        room = kMaxOctets - 1;
    }
    out.append(line.sliced(start));
    out.append("\r\n");
}

// The pieces handed to a sink: large enough that the writes cost little, small enough that memory does
// not grow with the file.
constexpr qsizetype kPiece = qsizetype(1) << 20;

Writer::Writer(QStringView productId, QStringView stamp, QStringView calendarName)
    : Writer(Sink(), productId, stamp, calendarName)
{
}

Writer::Writer(Sink sink, QStringView productId, QStringView stamp, QStringView calendarName)
    : m_stamp(stamp.toUtf8()), m_sink(std::move(sink))
{
    if (m_sink)
        m_bytes.reserve(kPiece + 4096);
    line(u"BEGIN:VCALENDAR");
    line(u"VERSION:2.0");
    line(QStringLiteral("PRODID:") + productId.toString());
    line(u"CALSCALE:GREGORIAN");
    if (!calendarName.isEmpty())
        line(QStringLiteral("X-WR-CALNAME:") + escapeText(calendarName));
}

void Writer::line(QStringView text)
{
    appendFolded(m_bytes, text.toUtf8());
}

void Writer::flushIfFull()
{
    if (m_sink && m_bytes.size() >= kPiece) {
        m_sink(m_bytes);
        m_bytes.resize(0); // keeps the room
    }
}

bool Writer::allDayEvent(const AllDayEvent& event)
{
    bool replaced = false;
    const QByteArray uid = escapeText(event.uid, &replaced).toUtf8();
    const QByteArray summary = escapeText(event.summary, &replaced).toUtf8();
    const QByteArray category = escapeText(event.category, &replaced).toUtf8();
    allDayEvent(uid, event.day, summary, category, event.transparent);
    return replaced;
}

void Writer::allDayEvent(QByteArrayView uid, int32_t day, QByteArrayView summary, QByteArrayView category,
                         bool transparent)
{
    const auto property = [this](QByteArrayView name, QByteArrayView value) {
        // Most lines are short: put together in place, folded only when they need it.
        if (name.size() + value.size() <= kMaxOctets) {
            m_bytes.append(name).append(value).append("\r\n");
            return;
        }
        QByteArray whole;
        whole.reserve(name.size() + value.size());
        whole.append(name).append(value);
        appendFolded(m_bytes, whole);
    };
    m_bytes.append("BEGIN:VEVENT\r\n");
    property("UID:", uid);
    property("DTSTAMP:", m_stamp);
    char date[16];
    property("DTSTART;VALUE=DATE:", QByteArrayView(date, dateDigits(day, date)));
    if (day <= kLastDayWithDateEnd)
        property("DTEND;VALUE=DATE:", QByteArrayView(date, dateDigits(day + 1, date)));
    else
        m_bytes.append(allDayEnd(day)).append("\r\n");
    property("SUMMARY:", summary);
    if (!category.isEmpty())
        property("CATEGORIES:", category);
    m_bytes.append(transparent ? "TRANSP:TRANSPARENT\r\n" : "TRANSP:OPAQUE\r\n");
    m_bytes.append("END:VEVENT\r\n");
    flushIfFull();
}

QByteArray Writer::finish()
{
    m_bytes.append("END:VCALENDAR\r\n");
    if (!m_sink)
        return std::exchange(m_bytes, {});
    m_sink(m_bytes);
    m_bytes.clear();
    return {};
}

} // namespace icalendar
