// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A feature's menu commands: the feature's command object lists its menu items with their handlers (a
// few lines each, named after the item), and the main window registers the list into its menu. A
// handler gets what it needs of the main window at the moment of the action (ToolContext).
//
//     static constexpr tools::ToolCommand<CalculatorCommands> kCommands[] = {
//         {MenuItem::mnuStatistickePocetDni, &CalculatorCommands::mnuStatistickePocetDniClick},
//     };
#include "calendar/dialogs/menuitems.h"
#include "calendar/settings/calendarcolours.h"
#include "namedays/calendarkinds.h"
#include "rules/lawholidays.h"

#include <QDate>
#include <QString>

namespace tools
{

struct ToolContext {
    Language language;
    NameCalendar calendar;
    QDate today;
    QDate selected;       // the main calendar's day
    MonthColours colours; // the main calendar's colours
    // The working days' holidays: the library's tables, or the law of each year when the option is on.
    holidaylaw::RuleSet holidayRules = holidaylaw::RuleSet::Library;
    QString notesFile; // notes.dat, read by the iCalendar export; empty: no notes
};

// One menu item of a feature and the handler of its command object that runs it.
template <class Commands>
struct ToolCommand {
    MenuItem item;
    void (Commands::*handler)(const ToolContext& context);
};

} // namespace tools
