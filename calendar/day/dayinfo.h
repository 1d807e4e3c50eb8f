// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the selected-day window says about one day: its names in both name-day calendars, its weekday
// in both languages, the kind of day, its place in the year and its signs. No widgets.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QString>

namespace dayinfo
{

struct DayLines {
    QString meninySK;  // "SR: " + the Slovak entry
    QString meninyCZ;  // "ČR: " + the Czech entry
    QString denTyzdna; // "Pondelok/Pondelí"
    QString druhDna;   // weekend, holiday of the name calendar's country, Easter or working day
    QString denRoka;   // "1. deň v roku"
    QString denDKRoka; // "364. deň od konca roka"
    QString znamenie;  // western " / " Chinese sign
    bool operator==(const DayLines&) const = default;
};

// The lines of `day` in the interface language; the holiday table is the name calendar's.
DayLines dayLines(const QDate& day, Language language, NameCalendar calendar);

struct Captions {
    QString gbDen, gbMeniny, gbVybrany, gbFaza, gbZnamenie, gbMoznosti, btnUkazat, btnOK;
};
Captions captions(Language language);
// The window's caption is the same in both languages.
inline const QString kWindowCaption = QStringLiteral("Informácie o vybranom dni");

} // namespace dayinfo
