// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five colours of the main month calendar and how a calendar pop-up takes them.
#include "platform/colours.h"

class QCalendarWidget;
class QDateEdit;

namespace tools
{

// In the stored encoding. The defaults here and in ListColours are the settings file's: its key table
// (calendar/settings/settings.cpp) takes them from these two structs.
struct MonthColours {
    colours::Stored back = 0xFFFFFF;                         // background of the month area
    colours::Stored text = colours::systemColour(8);         // day numbers: window text
    colours::Stored titleBack = colours::systemColour(2);    // title background: active caption
    colours::Stored titleText = 0xFFFFFF;                    // title text
    colours::Stored trailingText = colours::systemColour(3); // days of the neighbouring months
    bool operator==(const MonthColours&) const = default;
};

// The five colours of the large view's day list, in the stored encoding.
struct ListColours {
    colours::Stored evenBack = colours::systemColour(5); // rows of even days: window
    colours::Stored oddBack = colours::systemColour(27); // rows of odd days: gradient active caption
    colours::Stored evenText = 0;
    colours::Stored oddText = 0;
    colours::Stored holidayText = 255; // red
    bool operator==(const ListColours&) const = default;
};

// Colours a calendar: month background and day text in its grid and header row, the title bar in the
// title colours, the days of the neighbouring months in the trailing colour. The calendar's outer
// background is left as it is. System colours resolve in the calendar's palette.
void applyMonthColours(QCalendarWidget* calendar, const MonthColours& colours);

// Gives a date picker's drop-down calendar the five colours (the picker gets a drop-down calendar if it
// had none).
void CopyCalendarColours(QDateEdit* picker, const MonthColours& colours);

} // namespace tools
