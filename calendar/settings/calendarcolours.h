// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five colours of the main month calendar and the five of the large view's day list, as the settings
// file stores them (no widgets; calendar/settings/calendarpalette.h gives them to a calendar).
#include "platform/colours.h"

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

} // namespace tools
