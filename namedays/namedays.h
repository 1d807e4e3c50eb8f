// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Slovak and Czech name-day calendars and the weekday and month words of both languages, with
// the lookups the calendar program and the greeter make. The tables are constant data; no lookup
// fails or changes them. Every text has a code page 1250 form.
#include "namedays/calendarkinds.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace namedays
{

// A day of the year in a listing, with the text found for it (an entry or a single name).
struct DayText {
    int day;   // 1..31
    int month; // 1..12
    QString text;
    bool operator==(const DayText&) const = default;
};

// The entry of a day: its names joined by ", ", empty when it is nobody's name day (and for a month
// outside 1..12 or a day outside the month).
QString NameDayEntry(NameCalendar calendar, int month, int day);

// The names of an entry, cut at each ", ", in their order; an empty entry has no names.
QStringList SplitNameDayEntry(const QString& entry);

// Days of the month in the name-day calendars: February always has 29. 0 outside 1..12.
int MonthLength(int month);

// The days whose entry contains the query, from 1 January to 31 December (29 February included).
// Query and entry are compared after turning a-z into A-Z (no other letter changes case), so a query
// matches part of a name and may span the ", " between names. An empty query finds nothing.
QList<DayText> FindNameDays(NameCalendar calendar, const QString& query);

// A text without accents and without case, for the search that finds "Ľubica" for "lubica" and
// "Štěpán" for "stepan": each letter is decomposed (Unicode NFD), its combining marks are dropped and
// its case is folded.
QString FoldAccents(const QString& text);

// As FindNameDays, but the query and each entry are compared after FoldAccents; the rows keep the
// entry as it is written. An empty query (or one of marks only) finds nothing.
QList<DayText> FindNameDaysIgnoringAccents(NameCalendar calendar, const QString& query);

// Every single name whose first character is exactly the letter (case counts), in date order and,
// within a day, in entry order. The row's text is the name.
QList<DayText> NamesByLetter(NameCalendar calendar, QChar letter);

// A month's days 1 to MonthLength(month) with their entries, empty entries included.
struct MonthDay {
    int day;
    QString entry;
    bool operator==(const MonthDay&) const = default;
};
QList<MonthDay> NamesOfMonth(NameCalendar calendar, int month);

// Weekday 1 = Monday ... 7 = Sunday; month 1 = January. Empty outside the range.
QString WeekdayName(Language language, int weekday);
QString WeekdayShortName(Language language, int weekday);
QString MonthName(Language language, int month);

// Upper case for the letters a-z only, as the name search compares.
QString UpperAsciiLetters(QString text);

// How a listing writes a day: "2.1" for 2 January (no leading zeros, no trailing full stop).
QString DayMonthText(int day, int month);

} // namespace namedays
