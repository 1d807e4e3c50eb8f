// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Notes and alerts as events and back: every day kind and time kind comes back as it was, another
// program's change of the rules is read from its RRULE, and what the alerts cannot hold is not taken.
#include "calendar/sync/eventmapping.h"

#include "platform/civil.h"
#include "reminder/alerts/event.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace calsync;

namespace
{

const QDateTime kStamp(QDate(2026, 12, 24), QTime(10, 0), Qt::UTC);

AlertFields fields(uint8_t dayKind, uint16_t day, uint8_t timeKind, uint8_t hour, uint8_t minute,
                   uint16_t month = 1, uint16_t year = 2222)
{
    AlertFields f;
    f.dayKind = dayKind;
    f.day = day;
    f.month = month;
    f.year = year;
    f.timeKind = timeKind;
    f.hour = hour;
    f.minute = minute;
    f.message = QStringLiteral("Ľubica: ďakujem, řeřicha, kůň");
    return f;
}

QByteArray foreignEvent(const QByteArray& body)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//EN\nBEGIN:VEVENT\nUID:abc-123\n"
           "DTSTAMP:20260101T000000Z\nSUMMARY:Porada\n" +
           body + "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT10M\nEND:VALARM\nEND:VEVENT\nEND:VCALENDAR\n";
}

} // namespace

TEST(SyncMapping, NoteComesBackWithItsDayKindAndLetters)
{
    const NoteKey key{civil::dayNumber(2026, 12, 24), false};
    const QString uid = noteUid(key);
    EXPECT_EQ(uid, QStringLiteral("note-business-20261224@zorvanik"));
    const QString text = QStringLiteral("Ľudo; ďateľ, ř\\ů\nďalší riadok");
    const ReadEvent back = readEvent(noteEvent(uid, text, kStamp));
    ASSERT_TRUE(back.taken);
    EXPECT_EQ(back.uid, uid);
    EXPECT_EQ(back.group, Group::Note);
    EXPECT_EQ(back.value, text);
    const std::optional<NoteKey> parsed = noteKeyOf(uid);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->day, key.day);
    EXPECT_FALSE(parsed->isPrivate);
    EXPECT_FALSE(noteKeyOf(QStringLiteral("note-private-20260230@zorvanik")));
}

// A note on the last day of 9999 goes to the server with an end a DATE value can hold (four digits of
// year): it was "DTEND;VALUE=DATE:100000101", which a server's iCalendar reader refuses.
TEST(SyncMapping, ANoteOnTheLastDayOfTheYear9999EndsWithinFourDigitsOfYear)
{
    const NoteKey key{civil::dayNumber(9999, 12, 31), true};
    const QByteArray event = noteEvent(noteUid(key), QStringLiteral("posledný deň"), kStamp);
    EXPECT_TRUE(event.contains("DTSTART;VALUE=DATE:99991231")) << event.constData();
    EXPECT_FALSE(event.contains("10000101")) << event.constData();
    EXPECT_TRUE(event.contains("DURATION:P1D")) << event.constData();
    EXPECT_TRUE(readEvent(event).taken);
}

TEST(SyncMapping, NoteTextIsWhatTheFileCanHold)
{
    // Outside code page 1250, and longer than a record: the value is what notes.dat would store, so that
    // a server's richer text is no change on every sync.
    EXPECT_EQ(canonicalNoteText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(canonicalNoteText(QStringLiteral("Ω ď")), QStringLiteral("? ď"));
    EXPECT_EQ(canonicalNoteText(QString(300, u'ř')).size(), 255);
}

TEST(SyncMapping, EveryAlertKindComesBackAsItWas)
{
    using namespace reminder;
    const struct {
        const char* name;
        AlertFields f;
        const char* rrule; // expected RRULE line ("" for none)
    } rows[] = {
        {"Monday 07:30", fields(dkWeek, 1, tkTime, 7, 30), "RRULE:FREQ=WEEKLY;BYDAY=MO"},
        {"Sunday at start", fields(dkWeek, 7, tkPCStart, 0, 0), "RRULE:FREQ=WEEKLY;BYDAY=SU"},
        {"31st at noon", fields(dkMonth, 31, tkHalfDay, 0, 0), "RRULE:FREQ=MONTHLY;BYMONTHDAY=31"},
        {"1st of month", fields(dkMonth, 1, tkTime, 8, 0), "RRULE:FREQ=MONTHLY;BYMONTHDAY=1"},
        {"first day", fields(dkFirstLast, 1, tkTime, 8, 0), "RRULE:FREQ=MONTHLY;BYMONTHDAY=1"},
        {"last day", fields(dkFirstLast, 2, tkTime, 23, 59), "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1"},
        {"odd days", fields(dkEvenOdd, 1, tkTime, 6, 0),
         "RRULE:FREQ=DAILY;BYMONTHDAY=1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31"},
        {"even days every 10 min", fields(dkEvenOdd, 2, tkMinute, 0, 2),
         "RRULE:FREQ=HOURLY;BYMONTHDAY=2,4,6,8,10,12,14,16,18,20,22,24,26,28,30"},
        {"exact date", fields(dkDate, 29, tkTime, 9, 15, 2, 2028), ""},
        {"exact date every hour", fields(dkDate, 5, tkMinute, 0, 11, 3, 2027), "RRULE:FREQ=HOURLY;COUNT=24"},
        {"every day", fields(dkGroup, 1, tkTime, 12, 0), "RRULE:FREQ=DAILY"},
        {"Monday to Friday", fields(dkGroup, 2, tkMinute, 0, 1), "RRULE:FREQ=HOURLY;BYDAY=MO,TU,WE,TH,FR"},
        {"weekend", fields(dkGroup, 3, tkPCStart, 0, 0), "RRULE:FREQ=WEEKLY;BYDAY=SA,SU"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray ics = alertEvent(QStringLiteral("alert-1@zorvanik"), row.f, kStamp);
        if (*row.rrule)
            EXPECT_TRUE(ics.contains(QByteArray(row.rrule) + "\r\n")) << ics.constData();
        else
            EXPECT_FALSE(ics.contains("RRULE")) << ics.constData();
        EXPECT_TRUE(ics.contains("BEGIN:VALARM"));
        const ReadEvent back = readEvent(ics);
        ASSERT_TRUE(back.taken) << back.reason.toStdString();
        EXPECT_EQ(back.group, Group::Alert);
        EXPECT_EQ(back.value, alertValue(row.f));
    }
}

TEST(SyncMapping, AnotherProgramsRulesAreReadFromTheRrule)
{
    using namespace reminder;
    const struct {
        const char* name;
        QByteArray body;
        std::optional<AlertFields> expected; // nothing: not taken
    } rows[] = {
        {"weekly on Wednesday", "DTSTART:20260107T181500\nRRULE:FREQ=WEEKLY;BYDAY=WE\n",
         fields(dkWeek, 3, tkTime, 18, 15)},
        {"weekly without BYDAY takes DTSTART's weekday", "DTSTART:20260108T080000\nRRULE:FREQ=WEEKLY;INTERVAL=1\n",
         fields(dkWeek, 4, tkTime, 8, 0)},
        {"monthly on the 15th", "DTSTART;VALUE=DATE:20260115\nRRULE:FREQ=MONTHLY;BYMONTHDAY=15\n",
         fields(dkMonth, 15, tkPCStart, 0, 0)},
        {"one date", "DTSTART;TZID=Europe/Bratislava:20270301T063000\n", fields(dkDate, 1, tkTime, 6, 30, 3, 2027)},
        {"every two weeks", "DTSTART:20260107T181500\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=WE\n", std::nullopt},
        {"yearly", "DTSTART:20260107T181500\nRRULE:FREQ=YEARLY\n", std::nullopt},
        {"second Tuesday", "DTSTART:20260113T181500\nRRULE:FREQ=MONTHLY;BYDAY=2TU\n", std::nullopt},
        {"Tuesday and Thursday", "DTSTART:20260113T181500\nRRULE:FREQ=WEEKLY;BYDAY=TU,TH\n", std::nullopt},
        {"ten times", "DTSTART:20260113T181500\nRRULE:FREQ=DAILY;COUNT=10\n", std::nullopt},
        {"with exceptions", "DTSTART:20260113T181500\nRRULE:FREQ=DAILY\nEXDATE:20260114T181500\n", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadEvent back = readEvent(foreignEvent(row.body));
        EXPECT_EQ(back.uid, QStringLiteral("abc-123"));
        if (!row.expected) {
            EXPECT_FALSE(back.taken);
            EXPECT_FALSE(back.reason.isEmpty());
            EXPECT_EQ(back.summary, QStringLiteral("Porada"));
            continue;
        }
        ASSERT_TRUE(back.taken) << back.reason.toStdString();
        AlertFields want = *row.expected;
        want.message = QStringLiteral("Porada");
        EXPECT_EQ(back.value, alertValue(want));
    }
}

TEST(SyncMapping, OwnFieldsGiveWayToAChangedRule)
{
    using namespace reminder;
    // Our event says "first day of the month"; another program moved it to the 2nd at 9:00.
    QByteArray ics = alertEvent(QStringLiteral("alert-2@zorvanik"), fields(dkFirstLast, 1, tkHalfDay, 0, 0), kStamp);
    const ReadEvent same = readEvent(ics);
    ASSERT_TRUE(same.taken);
    EXPECT_EQ(same.value, alertValue(fields(dkFirstLast, 1, tkHalfDay, 0, 0)));
    ics.replace("BYMONTHDAY=1\r\n", "BYMONTHDAY=2\r\n");
    ics.replace("T120000", "T090000");
    const ReadEvent moved = readEvent(ics);
    ASSERT_TRUE(moved.taken);
    EXPECT_EQ(moved.value, alertValue(fields(dkMonth, 2, tkTime, 9, 0)));
}

TEST(SyncMapping, EventsWithoutAnAlarmOrUidAreNotTaken)
{
    const ReadEvent plain = readEvent("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:20260101T100000\r\n"
                                      "SUMMARY:Obed\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    EXPECT_FALSE(plain.taken);
    EXPECT_FALSE(readEvent("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n").taken);
    EXPECT_FALSE(readEvent("garbage").taken);
}

TEST(SyncMapping, RecordsKeepTheirOtherBytes)
{
    using namespace reminder;
    TEvent e;
    SetEventDay(e, 3, kRuleMonth, kRuleYear);
    e.DayKind = dkWeek;
    e.TimeKind = tkPCStart;
    e.Hour = 17; // unused by tkPCStart: kept in the record, left out of the value
    e.Message.setText(QStringLiteral("staré"));
    const std::optional<AlertFields> f = alertFields(e);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->hour, 0);
    AlertFields changed = *f;
    changed.message = QStringLiteral("nové");
    applyAlertFields(e, changed);
    EXPECT_EQ(e.Hour, 17);
    EXPECT_EQ(e.Message.text(), QStringLiteral("nové"));
    e.TimeKind = 9; // a damaged kind is not carried
    EXPECT_FALSE(alertFields(e));
}
