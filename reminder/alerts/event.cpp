// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/event.h"

#include "platform/civil.h"
#include "platform/cp1250.h"
#include "platform/datevalue.h"

#include <algorithm>

namespace reminder
{

QString TShortMessage::text() const
{
    return cp1250::decode(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), length));
}

void TShortMessage::setText(const QString& text)
{
    const QByteArray encoded = cp1250::encode(text).left(Capacity);
    bytes.fill(0);
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    length = uint8_t(encoded.size());
}

QByteArray TShortMessage::encoded() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), length);
}

void SetEventDate(TEvent& E, double D)
{
    E.Date = D;
    const QDate date = datevalue::toDate(D);
    E.Day = date.isValid() ? uint16_t(date.day()) : 0;
    E.Month = date.isValid() ? uint16_t(date.month()) : 0;
    E.Year = date.isValid() && date.year() > 0 ? uint16_t(date.year()) : 0;
}

void SetEventDate(TEvent& E, const QDate& D)
{
    SetEventDate(E, datevalue::fromDate(D));
}

void SetEventDay(TEvent& E, uint16_t Day, uint16_t Month, uint16_t Year)
{
    E.Day = Day;
    E.Month = Month;
    E.Year = Year;
    E.Date = civil::dayNumber(Year, Month, Day);
}

void SetEventTime(TEvent& E, uint8_t Hour, uint8_t Minute)
{
    E.Hour = Hour;
    E.Minute = Minute;
    // (60h + m) / 1440 is the same correctly rounded double as (h:m:00.000 in ms) / 86400000.
    E.Time = (60.0 * Hour + Minute) / 1440.0;
}

void writeEvent(records::Writer& writer, const TEvent& E)
{
    writer.f64(E.Date);
    writer.f64(E.Time);
    writer.u16(E.Day);
    writer.u16(E.Month);
    writer.u16(E.Year);
    writer.u8(E.Hour);
    writer.u8(E.Minute);
    writer.u8(E.DayKind);
    writer.u8(E.TimeKind);
    writer.u8(E.Message.length);
    for (uint8_t b : E.Message.bytes)
        writer.u8(b);
}

TEvent readEvent(records::Reader& reader)
{
    TEvent E;
    E.Date = reader.f64();
    E.Time = reader.f64();
    E.Day = reader.u16();
    E.Month = reader.u16();
    E.Year = reader.u16();
    E.Hour = reader.u8();
    E.Minute = reader.u8();
    E.DayKind = reader.u8();
    E.TimeKind = reader.u8();
    E.Message.length = reader.u8();
    for (uint8_t& b : E.Message.bytes)
        b = reader.u8();
    return E;
}

QByteArray encodeEvent(const TEvent& E)
{
    records::Writer writer;
    writeEvent(writer, E);
    return writer.data();
}

} // namespace reminder
