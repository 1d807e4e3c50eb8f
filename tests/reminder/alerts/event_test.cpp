// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/event.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

using namespace reminder;

namespace
{

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(REMINDER_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace

TEST(AlertRecord, MondayAtHalfPastSevenIsTheHandMadeRecord)
{
    TEvent E;
    SetEventDay(E, 1, kRuleMonth, kRuleYear);
    SetEventTime(E, 7, 30);
    E.DayKind = dkWeek;
    E.TimeKind = tkTime;
    E.Message.setText(QStringLiteral("Porada"));

    const QByteArray expected = fixture("monday-0730-porada.dat");
    ASSERT_EQ(expected.size(), 282);
    EXPECT_EQ(encodeEvent(E).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(E.Date, 117610.0);
    EXPECT_EQ(E.Time, 0.3125);
}

TEST(AlertRecord, FieldsAreReadFromTheirOffsets)
{
    const QByteArray bytes = fixture("monday-0730-porada.dat");
    records::Reader reader(bytes);
    const TEvent E = readEvent(reader);
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(E.Date, 117610.0);
    EXPECT_EQ(E.Time, 0.3125);
    EXPECT_EQ(E.Day, 1);
    EXPECT_EQ(E.Month, 1);
    EXPECT_EQ(E.Year, 2222);
    EXPECT_EQ(E.Hour, 7);
    EXPECT_EQ(E.Minute, 30);
    EXPECT_EQ(E.DayKind, dkWeek);
    EXPECT_EQ(E.TimeKind, tkTime);
    EXPECT_EQ(E.Message.text(), QStringLiteral("Porada"));
}

TEST(AlertRecord, NewRecordIsAllZeroBytes)
{
    EXPECT_EQ(encodeEvent(TEvent{}), QByteArray(282, '\0'));
}

TEST(AlertRecord, ShortRecordFailsTheReaderWithoutCrashing)
{
    const QByteArray bytes = fixture("monday-0730-porada.dat").left(100);
    records::Reader reader(bytes);
    readEvent(reader);
    EXPECT_FALSE(reader.ok());
}

struct DayRow {
    const char* name;
    uint16_t day, month, year;
    double date;
};

TEST(AlertRecord, SetEventDayKeepsDateAndFieldsTogether)
{
    const DayRow rows[] = {
        {"rule_day_1", 1, 1, 2222, 117610},
        {"rule_day_31", 31, 1, 2222, 117640},
        {"leap_day", 29, 2, 2024, 45351},
        {"date_zero", 30, 12, 1899, 0},
    };
    for (const DayRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEvent E;
        SetEventDay(E, row.day, row.month, row.year);
        EXPECT_EQ(E.Date, row.date);
        EXPECT_EQ(E.Day, row.day);
        EXPECT_EQ(E.Month, row.month);
        EXPECT_EQ(E.Year, row.year);
    }
}

struct DateRow {
    const char* name;
    double date;
    uint16_t day, month, year;
};

TEST(AlertRecord, SetEventDateTakesTheCalendarDayAndKeepsTheFraction)
{
    const DateRow rows[] = {
        {"leap_day_with_time_of_day", 45351.75, 29, 2, 2024},
        {"end_of_year", 45657.0, 31, 12, 2024},
        {"century_leap_day", 36585.0, 29, 2, 2000},
        {"not_a_number", std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
        {"far_beyond_any_calendar", 1e300, 0, 0, 0},
    };
    for (const DateRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEvent E;
        E.DayKind = dkDate;
        SetEventDate(E, row.date);
        EXPECT_EQ(E.Day, row.day);
        EXPECT_EQ(E.Month, row.month);
        EXPECT_EQ(E.Year, row.year);
        records::Writer date;
        date.f64(row.date);
        EXPECT_EQ(encodeEvent(E).left(8), date.data()); // Date itself is kept bit for bit
    }
}

TEST(AlertRecord, SetEventTimeIsTheDayFractionOfTheMinute)
{
    for (int h = 0; h < 24; ++h) {
        for (int m = 0; m < 60; ++m) {
            TEvent E;
            SetEventTime(E, uint8_t(h), uint8_t(m));
            // The same double as h:m:00.000 counted in milliseconds.
            ASSERT_EQ(E.Time, (h * 3600000.0 + m * 60000.0) / 86400000.0) << h << ":" << m;
            ASSERT_EQ(E.Hour, h);
            ASSERT_EQ(E.Minute, m);
        }
    }
}

TEST(AlertMessage, CutToItsFirst255BytesInCodePage1250)
{
    TEvent E;
    const QString long300 = QString(300, QChar(u'ž'));
    E.Message.setText(long300);
    EXPECT_EQ(E.Message.length, 255);
    EXPECT_EQ(E.Message.text(), QString(255, QChar(u'ž')));
    const QByteArray bytes = encodeEvent(E);
    EXPECT_EQ(bytes.size(), 282);
    EXPECT_EQ(uint8_t(bytes.at(26)), 255);
    EXPECT_EQ(uint8_t(bytes.at(281)), 0x9e); // ž in code page 1250, in the record's last byte

    // A character with no code page 1250 form is stored as "?"; the rest is kept as typed.
    E.Message.setText(QStringLiteral("Čaj \U0001F375 o 5"));
    EXPECT_EQ(E.Message.text(), QStringLiteral("Čaj ? o 5"));
}

TEST(AlertMessage, ShorterTextLeavesNoOldBytesBehindIt)
{
    TEvent E;
    E.Message.setText(QStringLiteral("Zavolať mame"));
    E.Message.setText(QStringLiteral("Obed"));
    EXPECT_EQ(encodeEvent(E).mid(27 + 4), QByteArray(255 - 4, '\0'));
    EXPECT_EQ(E.Message.text(), QStringLiteral("Obed"));
}
