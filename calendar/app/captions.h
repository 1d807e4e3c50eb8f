// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption tables of the main window's menus: one per interface language, the same 62 items in
// both, captions without accelerator marks. Besides them, the
// texts of the main window that are not menu items, in both languages.
#include "calendar/dialogs/menuitems.h"
#include "namedays/calendarkinds.h"

#include <QString>

#include <span>

namespace core
{

struct CaptionRow {
    MenuItem item;
    const char16_t* text;
};

std::span<const CaptionRow> captionTable(Language language);

// The caption of one item; empty for an item that is not in the table.
QString caption(Language language, MenuItem item);

// The two items whose one caption serves both languages (they are in neither table).
inline constexpr const char16_t* kKondiciogramCaption = u"&Kondiciogram";
inline constexpr const char16_t* kDruhyCasuCaption = u"Druhy času";

inline constexpr const char16_t* kProgramTitle = u"Zorvanik Pro 2.0";

// Image-only tool buttons of the main window (and the toolbar's button for the buttons that do not
// fit): their command in words, for tooltips and screen readers. Keys are the buttons' object names.
QString toolButtonText(Language language, const char* button);

// The information box of the greeter's start-up toggle when its entry cannot be deleted (the line break
// stands where the original text has a carriage return).
QString greeterEntryErrorText(Language language);

// The main window's texts that are neither menu items nor tool buttons: names for screen readers,
// tooltips and messages.
enum class WindowText {
    CalendarMoves,   // the toolbar's accessible name
    Calendar,        // the month calendar's
    StatusBar,       // the status bar's
    NameCalendarTip, // tooltip of the "SK"/"CZ" panel
    GoToMenu,        // the calendar's pop-up menu's accessible name
    HelpNotOpened,   // the help page could not be opened
};
QString windowText(Language language, WindowText text);

// "SK" or "CZ": the name calendar, as the first panel of the status bars shows it.
QString nameCalendarMark(NameCalendar calendar);

} // namespace core
