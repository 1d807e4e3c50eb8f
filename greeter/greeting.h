// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the greeter shows, as a function of the day, the settings and the informations: the two name-day
// groups of today and tomorrow in both calendars, the check box, and the informations counted to today.
// No widgets; the window only puts these texts and places on screen.
#include "calendar/status/informacie.h"
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>

namespace core
{
struct Settings;
}

namespace greeter
{

// The three keys of zorvanik.ini the greeter reads (the settings store's, with their defaults: Slovak
// interface, Slovak holidays, informations shown).
struct GreeterSettings {
    Language language = Language::Slovak;
    NameCalendar holidays = NameCalendar::Slovak; // the holiday table of working-day counts
    bool showInformations = true;                 // Stavovy/Meniny
};
GreeterSettings readGreeterSettings(const core::Settings& all);

struct Greeting {
    QString gbSK, gbCZ;               // "Meniny SK" / "Jmeniny SK", ...
    QString lblSK, lblSKZajtra;       // "Dnes - " + today's Slovak entry, "Zajtra - " + tomorrow's
    QString lblCZ, lblCZZajtra;       // the same in the Czech calendar
    QString chkNezobrazovat;          // "Od teraz &nezobrazovať" / "Od teď &nezobrazovat"
    QString informationsCaption;      // "Informácie:" / "Informace:"
    QStringList informations;         // one line per information, counted to today; empty: no group
};

// Every text of the window for the day `today`. The informations are listed only when the settings
// say so.
Greeting MakeGreeting(const QDate& today, const GreeterSettings& settings, const TInformacie& informations);

// The informations group of `count` lines below the panel: at left 0, top 194, 241 wide and
// count × 24 + 25 high; line i (from 1) at left 8, top i × 24 inside the group, 225 × 14. The group
// is widened by `extraWidth` when a line needs more room than 225 pixels (the lines grow with it).
struct InformationGroup {
    QRect group;
    QList<QRect> lines; // in the group's coordinates
};
InformationGroup InformationGroupGeometry(int count, int extraWidth = 0);

// The information box shown when the greeter's start-up entry could not be deleted; "\r" in the text of
// the original is a line break.
QString RemovalErrorText(Language language);

} // namespace greeter
