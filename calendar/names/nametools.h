// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name tools' answers without widgets: the days of a name, the names of a month, the names of a
// letter, and the page of all names by letter. The chosen name calendar gives the names; the interface
// language gives the texts and the alphabetical order (see namedays::Collator).
#include "calendar/documents/results.h"
#include "namedays/calendarkinds.h"
#include "platform/textfile.h"

#include <QColor>
#include <QList>

namespace tools
{

// The 27 letters of the by-letter lists and of the page, in their order (A, B, C, Č, ..., Z, Ž).
const QList<QChar>& nameLetters();

// The days whose entry holds the query (see namedays::FindNameDays), each as "d.m", a tab and the entry;
// headed by the query. Nothing for an empty query: nothing is shown then.
std::optional<Result> findName(NameCalendar calendar, const QString& query, Language language,
                               bool ignoreAccents = false);

// Every day of the month as "d.m", a tab and its entry (empty entries included); no heading.
Result namesOfMonth(NameCalendar calendar, int month);

// The names that begin with the letter: by date "d.m", a tab and the name, in calendar order; by name
// the name padded with blanks and cut to 12 characters, a tab and "d.m", in alphabetical order.
Result namesOfLetter(NameCalendar calendar, QChar letter, bool byName, Language language);
// One line of the by-name listing.
QString byNameLine(const QString& name, int day, int month);

QString findNameCaption(Language language);
QString findNameLabel(Language language);
// The search dialog's box that finds "Ľubica" for "Lubica" (off unless the user ticks it).
QString findNameIgnoringAccentsLabel(Language language);
QString monthCaption(Language language);
QString letterCaption();
// The two items of the sort list: by date, by name.
QStringList sortItems(Language language);

// The page of all names grouped by their first letter, for ExportMena: the suite's page head titled
// "Mená podľa písmena", a group per letter that has names, each name with its date label, by date or
// in alphabetical order.
textfile::Lines namesPage(NameCalendar calendar, bool byName, const QColor& background, const QColor& text,
                          Language language);

// The "d.m. " label of the page: day and month as two characters each, a blank before one digit.
QString pageDateLabel(int day, int month);

} // namespace tools
