// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/remind.h"
#include "reminder/alerts/rules.h"

#include <gtest/gtest.h>

using namespace reminder;

namespace
{

TEvent alert(uint8_t dayKind, uint16_t day, uint8_t timeKind = tkPCStart, uint8_t hour = 0,
             uint8_t minute = 0, const char* message = "")
{
    TEvent E;
    E.DayKind = dayKind;
    SetEventDay(E, day, kRuleMonth, kRuleYear);
    E.TimeKind = timeKind;
    if (timeKind == tkTime || timeKind == tkMinute)
        SetEventTime(E, hour, minute);
    E.Message.setText(QString::fromUtf8(message));
    return E;
}

TEvent onDate(const QDate& date, uint8_t timeKind = tkPCStart)
{
    TEvent E;
    E.DayKind = dkDate;
    SetEventDate(E, date);
    E.TimeKind = timeKind;
    return E;
}

struct DayRuleRow {
    const char* name;
    TEvent event;
    QDate today;
    bool due;
};

} // namespace

TEST(AlertDayRule, Table)
{
    const DayRuleRow rows[] = {
        // 4 March 2024 is a Monday.
        {"week_monday_on_monday", alert(dkWeek, 1), QDate(2024, 3, 4), true},
        {"week_monday_on_tuesday", alert(dkWeek, 1), QDate(2024, 3, 5), false},
        {"week_sunday_is_seven", alert(dkWeek, 7), QDate(2024, 3, 10), true},
        {"week_sunday_not_on_saturday", alert(dkWeek, 7), QDate(2024, 3, 9), false},
        {"week_day_zero_never", alert(dkWeek, 0), QDate(2024, 3, 10), false},
        {"week_day_eight_never", alert(dkWeek, 8), QDate(2024, 3, 4), false},

        {"month_15th", alert(dkMonth, 15), QDate(2024, 5, 15), true},
        {"month_15th_not_on_16th", alert(dkMonth, 15), QDate(2024, 5, 16), false},
        {"month_31st_in_january", alert(dkMonth, 31), QDate(2024, 1, 31), true},
        {"month_31st_not_clamped_to_april_30th", alert(dkMonth, 31), QDate(2024, 4, 30), false},
        {"month_29th_in_leap_february", alert(dkMonth, 29), QDate(2024, 2, 29), true},
        {"month_29th_not_clamped_to_february_28th", alert(dkMonth, 29), QDate(2023, 2, 28), false},

        {"first_on_the_first", alert(dkFirstLast, 1), QDate(2024, 3, 1), true},
        {"first_not_on_the_second", alert(dkFirstLast, 1), QDate(2024, 3, 2), false},
        {"first_on_new_year", alert(dkFirstLast, 1), QDate(2025, 1, 1), true},
        {"last_on_january_31st", alert(dkFirstLast, 2), QDate(2024, 1, 31), true},
        {"last_not_on_january_30th", alert(dkFirstLast, 2), QDate(2024, 1, 30), false},
        {"last_on_april_30th", alert(dkFirstLast, 2), QDate(2024, 4, 30), true},
        {"last_leap_february_29th", alert(dkFirstLast, 2), QDate(2024, 2, 29), true},
        {"last_not_leap_february_28th", alert(dkFirstLast, 2), QDate(2024, 2, 28), false},
        {"last_common_february_28th", alert(dkFirstLast, 2), QDate(2023, 2, 28), true},
        {"last_century_not_leap_2100", alert(dkFirstLast, 2), QDate(2100, 2, 28), true},
        {"last_century_leap_2000", alert(dkFirstLast, 2), QDate(2000, 2, 28), false},
        {"last_on_new_years_eve", alert(dkFirstLast, 2), QDate(2024, 12, 31), true},
        {"last_not_on_the_first", alert(dkFirstLast, 2), QDate(2024, 3, 1), false},
        {"any_other_day_is_last", alert(dkFirstLast, 7), QDate(2024, 6, 30), true},
        {"day_zero_is_last_too", alert(dkFirstLast, 0), QDate(2024, 6, 30), true},

        {"odd_on_the_31st", alert(dkEvenOdd, 1), QDate(2024, 1, 31), true},
        {"odd_again_on_the_1st", alert(dkEvenOdd, 1), QDate(2024, 2, 1), true},
        {"odd_not_on_the_2nd", alert(dkEvenOdd, 1), QDate(2024, 2, 2), false},
        {"even_on_the_30th", alert(dkEvenOdd, 2), QDate(2024, 4, 30), true},
        {"even_not_on_the_31st", alert(dkEvenOdd, 2), QDate(2024, 1, 31), false},
        {"even_is_parity_of_the_day_not_the_count", alert(dkEvenOdd, 2), QDate(2024, 3, 2), true},
        {"any_other_day_is_even", alert(dkEvenOdd, 9), QDate(2024, 3, 2), true},

        {"date_leap_day", onDate(QDate(2024, 2, 29)), QDate(2024, 2, 29), true},
        {"date_not_a_year_later", onDate(QDate(2024, 2, 29)), QDate(2025, 3, 1), false},
        {"date_not_another_year_same_day", onDate(QDate(2024, 3, 5)), QDate(2025, 3, 5), false},
        {"date_not_another_month_same_day", onDate(QDate(2024, 3, 5)), QDate(2024, 4, 5), false},

        // 9 March 2024 is a Saturday.
        {"group_every_day_on_saturday", alert(dkGroup, 1), QDate(2024, 3, 9), true},
        {"group_working_days_on_friday", alert(dkGroup, 2), QDate(2024, 3, 8), true},
        {"group_working_days_not_on_saturday", alert(dkGroup, 2), QDate(2024, 3, 9), false},
        {"group_weekend_on_sunday", alert(dkGroup, 3), QDate(2024, 3, 10), true},
        {"group_weekend_not_on_monday", alert(dkGroup, 3), QDate(2024, 3, 11), false},
        {"group_larger_day_is_weekend", alert(dkGroup, 200), QDate(2024, 3, 9), true},
        {"group_larger_day_not_on_friday", alert(dkGroup, 200), QDate(2024, 3, 8), false},

        {"unknown_day_kind_never", alert(6, 1), QDate(2024, 3, 9), false},
        {"largest_day_kind_never", alert(255, 1), QDate(2024, 3, 9), false},
    };
    for (const DayRuleRow& row : rows) {
        EXPECT_EQ(DayMatches(row.event, row.today), row.due) << row.name;
    }
}

TEST(AlertDayRule, DateRuleReadsTheDayFieldsNotTheDateValue)
{
    TEvent E = onDate(QDate(2024, 2, 29));
    E.Date += 0.99; // a time of day in Date changes nothing
    EXPECT_TRUE(DayMatches(E, QDate(2024, 2, 29)));
    E.Date = 0; // a stale Date beside consistent fields
    EXPECT_TRUE(DayMatches(E, QDate(2024, 2, 29)));
}

TEST(AlertDayRule, ThirtyFirstNeverFiresInShortMonths)
{
    const TEvent E = alert(dkMonth, 31);
    for (int year : {2023, 2024}) {
        for (int month : {2, 4, 6, 9, 11}) {
            const QDate first(year, month, 1);
            for (QDate d = first; d.month() == month; d = d.addDays(1))
                EXPECT_FALSE(DayMatches(E, d)) << d.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(AlertDayRule, FirstAndLastHoldOnExactlyOneDayOfEveryMonth)
{
    const TEvent first = alert(dkFirstLast, 1);
    const TEvent last = alert(dkFirstLast, 2);
    for (QDate d(1999, 1, 1); d.year() < 2102; d = d.addDays(1)) {
        ASSERT_EQ(DayMatches(first, d), d.day() == 1) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(DayMatches(last, d), d.addDays(1).day() == 1) << d.toString(Qt::ISODate).toStdString();
    }
}

namespace
{

struct TimeRuleRow {
    const char* name;
    TEvent event;
    int hour, minute;
    bool atStart;
    bool due;
};

} // namespace

TEST(AlertTimeRule, Table)
{
    const TimeRuleRow rows[] = {
        {"start_alert_in_the_start_pass", alert(dkGroup, 1, tkPCStart), 3, 17, true, true},
        {"start_alert_not_in_a_timer_pass", alert(dkGroup, 1, tkPCStart), 3, 17, false, false},

        {"step_3_at_minute_15", alert(dkGroup, 1, tkMinute, 0, 3), 9, 15, false, true},
        {"step_3_in_any_hour", alert(dkGroup, 1, tkMinute, 0, 3), 23, 15, false, true},
        {"step_3_not_at_minute_16", alert(dkGroup, 1, tkMinute, 0, 3), 9, 16, false, false},
        {"step_3_not_at_minute_3", alert(dkGroup, 1, tkMinute, 0, 3), 9, 3, false, false},
        {"step_1_at_minute_5", alert(dkGroup, 1, tkMinute, 0, 1), 9, 5, false, true},
        {"step_11_at_minute_55", alert(dkGroup, 1, tkMinute, 0, 11), 9, 55, false, true},
        {"step_12_sixty_minutes_at_the_full_hour", alert(dkGroup, 1, tkMinute, 0, 12), 14, 0, false, true},
        {"step_12_not_at_minute_5", alert(dkGroup, 1, tkMinute, 0, 12), 14, 5, false, false},
        {"step_13_never_at_the_full_hour", alert(dkGroup, 1, tkMinute, 0, 13), 14, 0, false, false},
        {"step_rule_ignores_the_start_pass", alert(dkGroup, 1, tkMinute, 0, 3), 9, 16, true, false},

        {"half_day_at_noon", alert(dkGroup, 1, tkHalfDay), 12, 0, false, true},
        {"half_day_at_noon_in_the_start_pass", alert(dkGroup, 1, tkHalfDay), 12, 0, true, true},
        {"half_day_not_a_minute_later", alert(dkGroup, 1, tkHalfDay), 12, 1, false, false},
        {"half_day_not_a_minute_before", alert(dkGroup, 1, tkHalfDay), 11, 59, false, false},
        {"half_day_not_at_midnight", alert(dkGroup, 1, tkHalfDay), 0, 0, false, false},

        {"time_07_30", alert(dkGroup, 1, tkTime, 7, 30), 7, 30, false, true},
        {"time_07_30_not_07_31", alert(dkGroup, 1, tkTime, 7, 30), 7, 31, false, false},
        {"time_07_30_not_19_30", alert(dkGroup, 1, tkTime, 7, 30), 19, 30, false, false},
        {"time_midnight", alert(dkGroup, 1, tkTime, 0, 0), 0, 0, false, true},
        {"time_last_minute_of_the_day", alert(dkGroup, 1, tkTime, 23, 59), 23, 59, false, true},
        {"time_rule_ignores_the_start_pass", alert(dkGroup, 1, tkTime, 7, 30), 8, 0, true, false},

        {"unknown_time_kind_never_even_at_start", alert(dkGroup, 1, 4), 12, 0, true, false},
    };
    for (const TimeRuleRow& row : rows) {
        EXPECT_EQ(TimeMatches(row.event, row.hour, row.minute, row.atStart), row.due) << row.name;
    }
}

namespace
{

// The program's timer: one pass a second, flags kept in step with the list.
struct ProgramRun {
    TReminder list;
    FiredFlags flags;
    FakeClock clock;

    void add(const TEvent& E)
    {
        list.AddEvent(E);
        flags.append();
    }
    PendingMessages pass(bool atStart = false) { return EvaluateAlerts(list, flags, clock, atStart); }
    // Passes a second apart for `seconds` seconds; every message that fell due, with the time it did.
    QStringList tick(qint64 seconds)
    {
        QStringList fired;
        for (qint64 s = 0; s < seconds; ++s) {
            for (const QString& message : pass()) {
                const WallTime t = clock.now();
                fired.append(t.date.toString(Qt::ISODate) + u' ' + t.time.toString(Qt::ISODate) + u' ' +
                             message);
            }
            clock.advanceSeconds(1);
        }
        return fired;
    }
};

} // namespace

TEST(AlertEvaluation, DailyNoonAlertFiresOnceInARunOfThreeDays)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 4), QTime(8, 0));
    run.add(alert(dkGroup, 1, tkHalfDay, 0, 0, "Obed"));

    EXPECT_EQ(run.tick(3 * 86400), QStringList{QStringLiteral("2024-03-04 12:00:00 Obed")});

    // Modifying the alert arms it again.
    run.flags.arm(0);
    EXPECT_EQ(run.tick(86400), QStringList{QStringLiteral("2024-03-07 12:00:00 Obed")});

    // So does a new start of the program: all flags armed after loading.
    run.flags.reset(run.list.Count());
    EXPECT_EQ(run.tick(86400), QStringList{QStringLiteral("2024-03-08 12:00:00 Obed")});
}

TEST(AlertEvaluation, AlertForTheCurrentMinuteFiresInTheNextPassAndOnlyOnce)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 4), QTime(7, 30, 0));
    run.add(alert(dkWeek, 1, tkTime, 7, 30, "Porada"));

    EXPECT_EQ(run.pass(), QStringList{QStringLiteral("Porada")});
    EXPECT_TRUE(run.flags.isFired(0));
    run.clock.advanceSeconds(1);
    EXPECT_EQ(run.tick(59), QStringList{}); // the rule holds until 07:30:59
    // A start pass in the same minute does not fire it either.
    EXPECT_EQ(run.pass(true), QStringList{});
}

TEST(AlertEvaluation, StartAlertStaysArmedUntilAStartPassOnAMatchingDay)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 4), QTime(9, 0)); // Monday
    run.add(alert(dkWeek, 2, tkPCStart, 0, 0, "Utorok"));

    EXPECT_EQ(run.pass(true), QStringList{});
    EXPECT_FALSE(run.flags.isFired(0));
    run.clock.advanceSeconds(86400);           // Tuesday
    EXPECT_EQ(run.pass(false), QStringList{}); // timer passes never fire a start alert
    EXPECT_EQ(run.pass(true), QStringList{QStringLiteral("Utorok")});
    EXPECT_EQ(run.pass(true), QStringList{}); // every later activation of the window finds it fired
}

TEST(AlertEvaluation, MessagesDueInOnePassArriveInListOrder)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 1), QTime(12, 0, 30)); // Friday, first of the month
    run.add(alert(dkGroup, 2, tkHalfDay, 0, 0, "A"));
    run.add(alert(dkFirstLast, 1, tkTime, 12, 0, "B"));
    run.add(alert(dkFirstLast, 2, tkHalfDay, 0, 0, "not today"));
    run.add(alert(dkEvenOdd, 1, tkMinute, 0, 12, "C"));
    run.add(alert(dkGroup, 1, tkPCStart, 0, 0, "at start"));
    run.add(alert(dkMonth, 1, tkHalfDay, 0, 0, "fired already"));
    run.flags.fire(5);

    EXPECT_EQ(run.pass(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(run.pass(true), QStringList{QStringLiteral("at start")});
}

TEST(AlertEvaluation, ReadsTheClockOncePerPass)
{
    ProgramRun run;
    for (int i = 0; i < 5; ++i)
        run.add(alert(dkGroup, 1, tkTime, 12, 0));
    run.pass();
    EXPECT_EQ(run.clock.reads(), 1);
    run.pass(true);
    EXPECT_EQ(run.clock.reads(), 2);
}

TEST(AlertEvaluation, MidnightBelongsToTheNewDay)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 2, 29), QTime(23, 59, 58));
    run.add(alert(dkFirstLast, 2, tkTime, 23, 59, "posledný"));
    run.add(alert(dkFirstLast, 1, tkTime, 0, 0, "prvý"));
    run.add(alert(dkFirstLast, 1, tkTime, 23, 59, "prvý večer"));
    run.add(alert(dkFirstLast, 2, tkTime, 0, 0, "posledný o polnoci"));

    EXPECT_EQ(run.tick(4), (QStringList{QStringLiteral("2024-02-29 23:59:58 posledný"),
                                        QStringLiteral("2024-03-01 00:00:00 prvý")}));
    EXPECT_FALSE(run.flags.isFired(2));
    EXPECT_FALSE(run.flags.isFired(3));
}

TEST(AlertEvaluation, FlagsFollowTheListThroughAddModifyAndDelete)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 4), QTime(12, 0));
    run.add(alert(dkGroup, 1, tkHalfDay, 0, 0, "A"));
    run.add(alert(dkGroup, 1, tkHalfDay, 0, 0, "B"));
    EXPECT_EQ(run.pass(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // Deleting the first alert drops its flag; the second keeps its fired state at its new position.
    run.list.DeleteEvent(0);
    run.flags.remove(0);
    run.add(alert(dkGroup, 1, tkHalfDay, 0, 0, "C"));
    EXPECT_EQ(run.pass(), QStringList{QStringLiteral("C")});
    ASSERT_EQ(run.flags.size(), 2);
    EXPECT_TRUE(run.flags.isFired(0));

    // Positions outside the list change nothing.
    run.flags.arm(7);
    run.flags.remove(-1);
    run.flags.fire(2);
    EXPECT_EQ(run.flags.size(), 2);
}

TEST(AlertEvaluation, AlertsAddedWithoutAFlagCountAsArmed)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 3, 4), QTime(12, 0));
    run.list.AddEvent(alert(dkGroup, 1, tkHalfDay, 0, 0, "bez príznaku"));
    EXPECT_EQ(run.pass(), QStringList{QStringLiteral("bez príznaku")});
    EXPECT_EQ(run.flags.size(), 1);
    run.list.DeleteEvent(0);
    EXPECT_EQ(run.pass(), QStringList{});
    EXPECT_EQ(run.flags.size(), 0);
}

// The clock is local wall time: when it shows a minute again (daylight saving ends, or the user sets
// the clock back), an alert that fired in that minute stays fired.
TEST(AlertEvaluation, MinuteShownTwiceFiresOnce)
{
    ProgramRun run;
    run.clock.set(QDate(2024, 10, 27), QTime(2, 29, 0));
    run.add(alert(dkGroup, 1, tkTime, 2, 30, "o pol tretej"));
    EXPECT_EQ(run.tick(120).size(), 1);
    run.clock.advanceSeconds(-3600);
    EXPECT_EQ(run.tick(7200), QStringList{});
}
