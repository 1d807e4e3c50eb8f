// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The iCalendar export: holidays (the library's tables or the law of each year), the name days of
// either calendar and the user's notes for a span of years, as all-day events of one .ics file that a
// calendar application subscribes to or imports. Every event has a UID made of its kind and its day,
// so that a second export replaces the first in the application instead of adding to it. No widgets.
//
// The file is written as it is made, so that the whole span of years 1 to 9999 (770 MB) never lies in
// memory; a long export reports its progress and can be stopped, which leaves the old file as it was.
#include "calendar/model/notechanges.h"
#include "calendar/model/poznamky.h"
#include "namedays/calendarkinds.h"
#include "rules/lawholidays.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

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

// How far an export is: `done` of `total` steps. Returning false stops it.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The whole file. `stamp` is the export's time in UTC as YYYYMMDDTHHMMSSZ (every event's DTSTAMP).
// Notes outside the years, and 29 February's names in a common year, are left out. The notes whose
// texts held characters a calendar file cannot carry (control characters, written as blanks) are
// added to *changed.
QByteArray build(const Options& options, const QList<Poznamka>& notes, const QString& stamp,
                 QList<notes::ChangedNote>* changed = nullptr);

// True when the file would hold at least one event.
bool hasEvents(const Options& options, const QList<Poznamka>& notes);

struct Written {
    bool cancelled = false;  // the progress asked to stop: the old file is as it was
    QList<notes::ChangedNote> changed; // the notes written otherwise than they are (see build)
};

// Writes the same file through the atomic save of an export, piece by piece as it is made; the progress
// is asked now and then. Throws IoError; the old file stays whole then too.
Written save(const QString& path, const Options& options, const QList<Poznamka>& notes, const QString& stamp,
             const Progress& progress = {});

} // namespace icsexport
