// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/navigation.h"

#include "namedays/namedays.h"

#include <gtest/gtest.h>

using core::Move;

namespace
{

const QDate kToday(2026, 6, 15);

TEST(Navigation, MovesKeepTheDayWithinTheTargetMonth)
{
    struct Row {
        const char* name;
        QDate from;
        Move move;
        QDate to;
    };
    const Row rows[] = {
        {"31 January + month, common year", {2023, 1, 31}, Move::NextMonth, {2023, 2, 28}},
        {"31 January + month, leap year", {2024, 1, 31}, Move::NextMonth, {2024, 2, 29}},
        {"31 March - month", {2024, 3, 31}, Move::PrevMonth, {2024, 2, 29}},
        {"December + month crosses the year", {2024, 12, 15}, Move::NextMonth, {2025, 1, 15}},
        {"January - month crosses the year", {2024, 1, 31}, Move::PrevMonth, {2023, 12, 31}},
        {"29 February + year", {2024, 2, 29}, Move::NextYear, {2025, 2, 28}},
        {"29 February - year", {2024, 2, 29}, Move::PrevYear, {2023, 2, 28}},
        {"31 December + day", {2024, 12, 31}, Move::NextDay, {2025, 1, 1}},
        {"1 January - day", {2025, 1, 1}, Move::PrevDay, {2024, 12, 31}},
        {"week back across February", {2024, 3, 3}, Move::PrevWeek, {2024, 2, 25}},
        {"week on", {2024, 2, 26}, Move::NextWeek, {2024, 3, 4}},
        {"today", {1999, 1, 1}, Move::Today, kToday},
        {"past the last known day stays", {9999, 12, 31}, Move::NextDay, {9999, 12, 31}},
        {"before the first known year stays", {1, 6, 1}, Move::PrevYear, {1, 6, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core::moveDate(row.from, row.move, kToday), row.to);
    }
}

TEST(Navigation, NotableDaysOfTheYear)
{
    EXPECT_EQ(core::goodFriday(2024), QDate(2024, 3, 29));
    EXPECT_EQ(core::goodFriday(2025), QDate(2025, 4, 18));
    EXPECT_EQ(core::christmasEve(2024), QDate(2024, 12, 24));
    EXPECT_EQ(core::newYearsEve(2024), QDate(2024, 12, 31));
}

TEST(Navigation, SameDayInAnotherYear)
{
    EXPECT_EQ(core::sameDayInYear({2024, 2, 29}, 2023), QDate(2023, 2, 28));
    EXPECT_EQ(core::sameDayInYear({2024, 2, 29}, 2028), QDate(2028, 2, 29));
    EXPECT_EQ(core::sameDayInYear({2024, 7, 4}, 1900), QDate(1900, 7, 4));
    EXPECT_FALSE(core::sameDayInYear({2024, 7, 4}, 0));
    EXPECT_FALSE(core::sameDayInYear({2024, 7, 4}, 10000));
}

TEST(Navigation, DayTextsAcrossTheYearBoundary)
{
    struct Row {
        const char* name;
        QDate day;
        NameCalendar calendar;
        Language language;
        QString names;
        QString next;
    };
    const Row rows[] = {
        {"31 December is followed by 1 January",
         {2024, 12, 31},
         NameCalendar::Slovak,
         Language::Slovak,
         QStringLiteral("Silvester"),
         QStringLiteral("Nasledujúci deň: ")},
        {"1 January has no names, 2 January has",
         {2025, 1, 1},
         NameCalendar::Slovak,
         Language::Slovak,
         QString(),
         QStringLiteral("Nasledujúci deň: Alexandra, Karina")},
        {"Czech calendar, Czech prefix",
         {2025, 1, 1},
         NameCalendar::Czech,
         Language::Czech,
         QString(),
         QStringLiteral("Následující den: Karina")},
        {"Czech calendar, Slovak interface",
         {2024, 12, 30},
         NameCalendar::Czech,
         Language::Slovak,
         namedays::NameDayEntry(NameCalendar::Czech, 12, 30),
         QStringLiteral("Nasledujúci deň: ") + namedays::NameDayEntry(NameCalendar::Czech, 12, 31)},
        {"29 February of a leap year",
         {2024, 2, 28},
         NameCalendar::Slovak,
         Language::Slovak,
         namedays::NameDayEntry(NameCalendar::Slovak, 2, 28),
         QStringLiteral("Nasledujúci deň: ") + namedays::NameDayEntry(NameCalendar::Slovak, 2, 29)},
        {"28 February of a common year is followed by 1 March",
         {2023, 2, 28},
         NameCalendar::Slovak,
         Language::Slovak,
         namedays::NameDayEntry(NameCalendar::Slovak, 2, 28),
         QStringLiteral("Nasledujúci deň: ") + namedays::NameDayEntry(NameCalendar::Slovak, 3, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const core::DayTexts texts = core::dayTexts(row.day, row.calendar, row.language);
        EXPECT_EQ(texts.names, row.names);
        EXPECT_EQ(texts.nextDay, row.next);
    }
}

} // namespace
