// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The iCalendar export: holidays (the library's tables or the law of each year), the name days of
// either calendar and the user's notes for a span of years, as all-day events of one .ics file that a
// calendar application subscribes to or imports. Every event has a UID made of its kind and its day,
// so that a second export replaces the first in the application instead of adding to it. No widgets.
#include "calendar/model/poznamky.h"
#include "namedays/calendarkinds.h"
#include "rules/lawholidays.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace icsexport
{

struct Options {
    int32_t firstYear = 0;
    int32_t lastYear = 0; // both included; 1 to 9999
    bool holidays = true;
    holidaylaw::RuleSet holidayRules = holidaylaw::RuleSet::Library;
    holidaylaw::Country country = holidaylaw::Country::Slovakia;
    bool nameDays = true;
    NameCalendar nameCalendar = NameCalendar::Slovak;
    bool notes = true;
    Language language = Language::Slovak; // of the categories and the calendar's name
};

// The whole file. `stamp` is the export's time in UTC as YYYYMMDDTHHMMSSZ (every event's DTSTAMP).
// Notes outside the years, and 29 February's names in a common year, are left out.
QByteArray build(const Options& options, const QList<Poznamka>& notes, const QString& stamp);

// Writes build() atomically, as an export (never onto one of the suite's files). Throws IoError.
void save(const QString& path, const Options& options, const QList<Poznamka>& notes, const QString& stamp);

} // namespace icsexport
