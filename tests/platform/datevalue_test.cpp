// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/civil.h"
#include "platform/datevalue.h"

#include <gtest/gtest.h>

TEST(Civil, EveryDayConvertsBackToItself)
{
    // Year 1 to 9999, the range in which the suite forms dates.
    const int32_t first = civil::dayNumber(1, 1, 1);
    const int32_t last = civil::dayNumber(9999, 12, 31);
    civil::Ymd previous = civil::fromDayNumber(first - 1);
    for (int32_t n = first; n <= last; ++n) {
        const civil::Ymd ymd = civil::fromDayNumber(n);
        ASSERT_EQ(civil::dayNumber(ymd), n);
        // Consecutive day numbers are consecutive calendar days.
        const bool nextDay = ymd.day == previous.day + 1 && ymd.month == previous.month;
        const bool nextMonth = ymd.day == 1 && previous.day == civil::daysInMonth(previous.year, previous.month);
        ASSERT_TRUE(nextDay || nextMonth) << n;
        ASSERT_EQ(civil::weekday(n), civil::weekday(n - 1) % 7 + 1);
        previous = ymd;
    }
}

TEST(Civil, KnownDays)
{
    struct Row {
        const char* name;
        civil::Ymd date;
        int32_t number;
        int32_t weekday;
    };
    const Row rows[] = {
        {"day zero is a Saturday", {1899, 12, 30}, 0, 6},
        {"1 January 1900 is a Monday", {1900, 1, 1}, 2, 1},
        {"1900 is no leap year", {1900, 3, 1}, 61, 4},
        {"2000 is a leap year", {2000, 2, 29}, 36585, 2},
        {"Unix epoch", {1970, 1, 1}, 25569, 4},
        {"before day zero", {1899, 12, 29}, -1, 5},
        {"year one", {1, 1, 1}, -693593, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(civil::dayNumber(r.date), r.number);
        EXPECT_EQ(civil::fromDayNumber(r.number), r.date);
        EXPECT_EQ(civil::weekday(r.number), r.weekday);
    }
}

TEST(DateValue, QDateRoundTripAndTimeOfDay)
{
    EXPECT_EQ(datevalue::fromDate(QDate(2024, 3, 5)), 45356.0);
    EXPECT_EQ(datevalue::toDate(45356.75), QDate(2024, 3, 5));
    EXPECT_EQ(datevalue::toTime(45356.75), QTime(18, 0));
    // Before day 0 the fraction is the time of day of the truncated day.
    EXPECT_EQ(datevalue::toDate(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(datevalue::toTime(-1.25), QTime(6, 0));
    EXPECT_EQ(datevalue::fromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(datevalue::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0))), 45356.5);
    EXPECT_FALSE(datevalue::toDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(datevalue::toDate(1e300).isValid());
}

TEST(DateValue, ShortDateTextBothWays)
{
    EXPECT_EQ(datevalue::formatShort(QDate(2024, 3, 5)), QStringLiteral("5.3.2024"));
    struct Row {
        const char* text;
        QDate expected;
    };
    const Row rows[] = {
        {"5.3.2024", QDate(2024, 3, 5)},   {"05.03.2024", QDate(2024, 3, 5)}, {"5. 3. 2024", QDate(2024, 3, 5)},
        {" 29.2.2024 ", QDate(2024, 2, 29)}, {"29.2.2023", QDate()},           {"5/3/2024", QDate()},
        {"", QDate()},                     {"5.3.", QDate()},                 {"32.1.2024", QDate()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto parsed = datevalue::parseShort(QString::fromUtf8(r.text));
        EXPECT_EQ(parsed.value_or(QDate()), r.expected);
    }
}
