// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a calendar and a date picker's drop-down calendar take the stored calendar colours.
#include "calendar/settings/calendarcolours.h"

class QCalendarWidget;
class QDateEdit;

namespace tools
{

// Colours a calendar: month background and day text in its grid and header row, the title bar in the
// title colours, the days of the neighbouring months in the trailing colour. The calendar's outer
// background is left as it is. System colours resolve in the calendar's palette.
void applyMonthColours(QCalendarWidget* calendar, const MonthColours& colours);

// Gives a date picker's drop-down calendar the five colours (the picker gets a drop-down calendar if it
// had none).
void CopyCalendarColours(QDateEdit* picker, const MonthColours& colours);

} // namespace tools
