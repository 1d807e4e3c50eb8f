// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timer's passes over the minutes since the previous one: a late timer, a sleeping machine or an
// open pop-up skip no alert; each alert still fires once per run; at most one day is looked back.
#include "reminder/alerts/catchup.h"
#include "reminder/alerts/remind.h"

#include <gtest/gtest.h>

using namespace reminder;

namespace
{

TEvent at(int hour, int minute, const char* message, uint8_t dayKind = dkGroup, uint16_t day = 1)
{
    TEvent E;
    E.DayKind = dayKind;
    SetEventDay(E, day, kRuleMonth, kRuleYear);
    E.TimeKind = tkTime;
    SetEventTime(E, uint8_t(hour), uint8_t(minute));
    E.Message.setText(QString::fromLatin1(message));
    return E;
}

TEvent atStart(const char* message)
{
    TEvent E = at(0, 0, message);
    E.TimeKind = tkPCStart;
    return E;
}

WallTime when(int day, int hour, int minute, int second = 0)
{
    return {QDate(2024, 3, day), QTime(hour, minute, second)}; // 4 March 2024 is a Monday
}

struct PassesTest : ::testing::Test {
    TReminder list;
    FiredFlags flags;
    MinutePasses passes;

    PendingMessages pass(const WallTime& now, bool AtStart = false) { return passes.pass(list, flags, now, AtStart); }
};

TEST_F(PassesTest, LateTimerCatchesTheMinutesItMissed)
{
    list.AddEvent(at(10, 1, "a"));
    list.AddEvent(at(10, 3, "b"));
    list.AddEvent(at(10, 2, "c"));
    EXPECT_TRUE(pass(when(4, 10, 0, 59)).isEmpty());
    // The pop-up was open, or the machine slept, from 10:00 to 10:05.
    EXPECT_EQ(pass(when(4, 10, 5, 2)), (QStringList{"a", "c", "b"})) << "in the order of the minutes";
    EXPECT_TRUE(pass(when(4, 10, 5, 3)).isEmpty()) << "fired once";
}

TEST_F(PassesTest, EveryTickInTheSameMinuteLooksOnlyAtIt)
{
    list.AddEvent(at(10, 0, "a"));
    EXPECT_EQ(pass(when(4, 10, 0, 0)), QStringList{"a"});
    for (int second = 1; second < 60; ++second)
        EXPECT_TRUE(pass(when(4, 10, 0, second)).isEmpty());
    // An alert added during the minute comes at the next tick.
    list.AddEvent(at(10, 0, "b"));
    EXPECT_EQ(pass(when(4, 10, 0, 59)), QStringList{"b"});
}

TEST_F(PassesTest, FirstPassLooksOnlyAtItsOwnMinute)
{
    list.AddEvent(at(9, 59, "before the start"));
    list.AddEvent(at(10, 0, "now"));
    EXPECT_EQ(pass(when(4, 10, 0, 30)), QStringList{"now"});
}

TEST_F(PassesTest, CatchUpCrossesMidnightWithEachMinutesOwnDay)
{
    list.AddEvent(at(23, 59, "Monday night", dkWeek, 1));
    list.AddEvent(at(0, 1, "Tuesday morning", dkWeek, 2));
    list.AddEvent(at(0, 1, "Monday morning", dkWeek, 1));
    EXPECT_TRUE(pass(when(4, 23, 58)).isEmpty());
    EXPECT_EQ(pass(when(5, 0, 2)), (QStringList{"Monday night", "Tuesday morning"}));
}

TEST_F(PassesTest, LooksBackAtMostOneDay)
{
    list.AddEvent(at(10, 0, "Monday 10:00", dkWeek, 1));
    list.AddEvent(at(10, 1, "Tuesday 10:01", dkWeek, 2));
    list.AddEvent(at(10, 0, "Tuesday 10:00", dkWeek, 2));
    EXPECT_TRUE(pass(when(4, 9, 0)).isEmpty());
    // Asleep from Monday 9:00 to Tuesday 10:00: the day back from Tuesday 10:00 begins at Monday 10:01.
    EXPECT_EQ(pass(when(5, 10, 0)), QStringList{"Tuesday 10:00"});
    EXPECT_EQ(pass(when(5, 10, 1)), QStringList{"Tuesday 10:01"});
}

TEST_F(PassesTest, ClockSetBackLooksOnlyAtTheNewMinute)
{
    list.AddEvent(at(9, 30, "a"));
    list.AddEvent(at(10, 30, "b"));
    EXPECT_TRUE(pass(when(4, 11, 0)).isEmpty());
    EXPECT_TRUE(pass(when(4, 9, 0)).isEmpty()) << "nothing from 11:00 back round to 9:00";
    EXPECT_EQ(pass(when(4, 9, 31)), QStringList{"a"}) << "caught up from 9:00 on";
}

TEST_F(PassesTest, StartAlertsOnlyInTheStartPassAndOnce)
{
    list.AddEvent(atStart("start"));
    list.AddEvent(at(10, 0, "ten"));
    EXPECT_TRUE(pass(when(4, 9, 58)).isEmpty());
    EXPECT_EQ(pass(when(4, 10, 2), true), (QStringList{"ten", "start"}));
    EXPECT_TRUE(pass(when(4, 10, 3), true).isEmpty());
}

TEST_F(PassesTest, AnInvalidClockIsPassedOnAndForgotten)
{
    list.AddEvent(at(10, 0, "a"));
    EXPECT_TRUE(pass({QDate(), QTime()}).isEmpty());
    EXPECT_EQ(pass(when(4, 10, 0)), QStringList{"a"});
}

} // namespace
