// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main window moves its selected day and what it writes about it: plain functions over dates,
// without widgets.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QString>

#include <optional>

namespace core
{

// The toolbar's moves, in the toolbar's order.
enum class Move { PrevYear, PrevMonth, PrevWeek, PrevDay, Today, NextDay, NextWeek, NextMonth, NextYear };

// The new selected day. A month or year move keeps the day of the month, lowered to the length of the
// target month (31 January + 1 month = 28 or 29 February; 29 February + 1 year = 28 February in a common
// year). A move past the dates the program knows (years 1 to 9999) leaves the day as it was.
QDate moveDate(const QDate& selected, Move move, const QDate& today);

// Good Friday of the year (Easter Sunday of the rules library, two days earlier).
QDate goodFriday(int year);
QDate christmasEve(int year);
QDate newYearsEve(int year);

// The selected day's month and day in another year, 29 February becoming 28 February in a common year.
// Empty for a year outside 1 to 9999.
std::optional<QDate> sameDayInYear(const QDate& selected, int year);

// The selected day's day of the month in another month, lowered to that month's length (31 March in
// February is 28 or 29 February). Empty for a month outside 1 to 12 or a year outside 1 to 9999.
std::optional<QDate> sameDayInMonth(const QDate& selected, int year, int month);

// The two lines under the month calendar: the selected day's name-day entry and, with its prefix, the
// next calendar day's (31 December is followed by 1 January of the next year).
struct DayTexts {
    QString names;
    QString nextDay;
};
DayTexts dayTexts(const QDate& selected, NameCalendar calendar, Language language);

} // namespace core
