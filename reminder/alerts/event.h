// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One alert: the record TEvent of reminder.dat (282 bytes, little-endian, no padding) and the record
// operations that keep its fields consistent.
//
//   offset size field
//        0    8 Date      shared date value; for kinds other than dkDate 2222-01-Day
//        8    8 Time      day fraction (60 * Hour + Minute) / 1440 for tkMinute and tkTime
//       16    2 Day       argument of the day rule
//       18    2 Month     1..12 for dkDate, else 1
//       20    2 Year      the year for dkDate, else 2222
//       22    1 Hour      0..23 for tkTime
//       23    1 Minute    0..59 for tkTime, the five-minute step 1..12 for tkMinute
//       24    1 DayKind   0..5
//       25    1 TimeKind  0..3
//       26    1 message length 0..255
//       27  255 message bytes in code page 1250
#include "platform/records.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace reminder
{

// Day rules (TEvent::DayKind). The field is a raw byte: a damaged file may hold any value, and a
// record whose kind is not listed here never fires.
enum : uint8_t {
    dkWeek = 0,      // Day: day of the week, 1 = Monday ... 7 = Sunday
    dkMonth = 1,     // Day: day of the month 1..31
    dkFirstLast = 2, // Day: 1 = first day of the month, any other = last day
    dkEvenOdd = 3,   // Day: 1 = odd days of the month, any other = even days
    dkDate = 4,      // Day, Month, Year: one exact date
    dkGroup = 5,     // Day: 1 = every day, 2 = Monday to Friday, any other = Saturday and Sunday
};

// Time rules (TEvent::TimeKind), raw byte as above.
enum : uint8_t {
    tkPCStart = 0, // in the start pass only
    tkMinute = 1,  // at minute 5 * Minute of every hour
    tkHalfDay = 2, // at 12:00
    tkTime = 3,    // at Hour:Minute
};

// The year and month that every kind but dkDate stores.
inline constexpr uint16_t kRuleYear = 2222;
inline constexpr uint16_t kRuleMonth = 1;

// The message field as stored: its length byte and all 255 character bytes. A record read from a file
// keeps the bytes past the length, so that saving an unchanged list rewrites the file unchanged.
struct TShortMessage {
    static constexpr int Capacity = 255;
    uint8_t length = 0;
    std::array<uint8_t, Capacity> bytes{};

    QString text() const;
    // The text in code page 1250, cut to its first 255 bytes; the bytes past it are zeroed.
    void setText(const QString& text);
    QByteArray encoded() const;
};

// A value-initialised TEvent is the record of 282 zero bytes that a new alert starts from.
struct TEvent {
    static constexpr qsizetype RecordSize = 282;

    double Date = 0;
    double Time = 0;
    uint16_t Day = 0;
    uint16_t Month = 0;
    uint16_t Year = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t DayKind = 0;
    uint8_t TimeKind = 0;
    TShortMessage Message;
};

// Record operations.
// Date := D; Day, Month, Year := the calendar day of D (its time of day is ignored). A value that names
// no date the suite can show (not finite, or millions of days away) leaves the three fields 0.
void SetEventDate(TEvent& E, double D);
void SetEventDate(TEvent& E, const QDate& D);
// Sets the three fields and Date := that date, counted on the proleptic Gregorian calendar. The editor
// passes Month 1 and Year 2222 with Day 1..31, which is always a real date.
void SetEventDay(TEvent& E, uint16_t Day, uint16_t Month, uint16_t Year);
// Sets Hour and Minute and Time := Hour:Minute:00.000 as a day fraction.
void SetEventTime(TEvent& E, uint8_t Hour, uint8_t Minute);

// The record's 282 bytes, field by field. readEvent takes whatever bytes it is given; the caller checks
// reader.ok() to learn whether a whole record was there.
void writeEvent(records::Writer& writer, const TEvent& E);
TEvent readEvent(records::Reader& reader);
QByteArray encodeEvent(const TEvent& E);

} // namespace reminder
