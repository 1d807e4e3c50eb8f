// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/icalendar.h"

#include "platform/civil.h"
#include "platform/records.h"

#include <cstdio>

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

} // namespace

QByteArray dateValue(int32_t day)
{
    const civil::Ymd d = civil::fromDayNumber(day);
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return QByteArray(text, n);
}

QString escapeText(QStringView text)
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
        default: out += c;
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

Writer::Writer(QStringView productId, QStringView stamp, QStringView calendarName)
    : m_stamp(stamp.toUtf8())
{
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

void Writer::allDayEvent(const AllDayEvent& event)
{
    appendFolded(m_bytes, "BEGIN:VEVENT");
    appendFolded(m_bytes, "UID:" + escapeText(event.uid).toUtf8());
    appendFolded(m_bytes, "DTSTAMP:" + m_stamp);
    appendFolded(m_bytes, "DTSTART;VALUE=DATE:" + dateValue(event.day));
    appendFolded(m_bytes, "DTEND;VALUE=DATE:" + dateValue(event.day + 1));
    appendFolded(m_bytes, "SUMMARY:" + escapeText(event.summary).toUtf8());
    if (!event.category.isEmpty())
        appendFolded(m_bytes, "CATEGORIES:" + escapeText(event.category).toUtf8());
    appendFolded(m_bytes, event.transparent ? QByteArrayView("TRANSP:TRANSPARENT") : QByteArrayView("TRANSP:OPAQUE"));
    appendFolded(m_bytes, "END:VEVENT");
}

QByteArray Writer::finish() const
{
    QByteArray all = m_bytes;
    all.append("END:VCALENDAR\r\n");
    return all;
}

void Writer::save(const QString& path) const
{
    records::saveExport(path, finish());
}

} // namespace icalendar
