// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/eventframe.h"

#include "platform/cp1250.h"
#include "platform/icalendar.h"

#include <QRegularExpression>

namespace calsync
{
namespace
{

constexpr int kTextCapacity = 255;

QByteArray stampValue(const QDateTime& stamp)
{
    return stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

} // namespace

QString recordText(const QString& text)
{
    return cp1250::truncated(cp1250::decode(cp1250::encode(text)), kTextCapacity);
}

void eventLine(QByteArray& out, const QByteArray& text)
{
    icalendar::appendFolded(out, text);
}

QByteArray eventHead(const QString& uid, const QDateTime& stamp)
{
    QByteArray out;
    eventLine(out, "BEGIN:VCALENDAR");
    eventLine(out, "VERSION:2.0");
    eventLine(out, "PRODID:-//Zorvanik//Zorvanik 2.0//SK");
    eventLine(out, "BEGIN:VEVENT");
    eventLine(out, "UID:" + icalendar::escapeText(uid).toUtf8());
    eventLine(out, "DTSTAMP:" + stampValue(stamp));
    return out;
}

void eventTail(QByteArray& out)
{
    eventLine(out, "END:VEVENT");
    eventLine(out, "END:VCALENDAR");
}

QByteArray joinedCalendar(const QList<QByteArray>& objects, const QString& name, const QString& description)
{
    QByteArray out;
    eventLine(out, "BEGIN:VCALENDAR");
    eventLine(out, "VERSION:2.0");
    eventLine(out, "PRODID:-//Zorvanik//Zorvanik 2.0//SK");
    if (!name.isEmpty())
        eventLine(out, "X-WR-CALNAME:" + icalendar::escapeText(name).toUtf8());
    if (!description.isEmpty())
        eventLine(out, "X-WR-CALDESC:" + icalendar::escapeText(description).toUtf8());
    for (const QByteArray& object : objects) {
        // From the first component to the calendar's end.
        const qsizetype first = object.indexOf("\r\nBEGIN:V");
        const qsizetype last = object.lastIndexOf("END:VCALENDAR");
        if (first >= 0 && last > first)
            out.append(object.sliced(first + 2, last - first - 2));
    }
    eventLine(out, "END:VCALENDAR");
    return out;
}

std::optional<QDate> icsDate(const QString& value)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(T(\\d{2})(\\d{2})(\\d{2})Z?)?$"));
    const QRegularExpressionMatch m = form.match(value.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace calsync
