// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status line shows: the day-of-year text of the selected date and the user's informations in
// turn, counted in calendar or working days with NumberOfDays of the rules library. The main window and
// the large view show the text of each tick; the greeter shows the information texts for today.
#include "calendar/status/informacie.h"
#include "namedays/calendarkinds.h"
#include "rules/lawholidays.h"

#include <QString>

namespace statusline
{

// "318.deň / do konca roka 48 dní" (Slovak), "318.den / do konce roku 48 dní" (Czech): the place of
// the day in its year, both ends counted, and the days left after it.
QString DayOfYearText(double selected, Language language);

// The count of an information seen on a day, the connective and the information's text, e.g.
// "41 dní do Vianoc" or "3 pracovných dní od porady". The count is NumberOfDays − 1 (calendar days for
// DayKind 0, working days otherwise, by the holiday table of the name calendar); "od" (since) when the
// day is later than the information's day, "do" (until) otherwise. With RuleSet::Law the working days
// follow the law of each year instead of the library's table (the option "Sviatky podľa zákona
// platného v danom roku"); calendar days are the same either way.
QString InformationText(const TInformaciaRec& information, double day, Language language, NameCalendar names,
                        holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);

// The rotation of the status line: position p from 0 to N over N informations, 0 showing the
// day-of-year text and p the information at index p − 1.
class Rotation
{
public:
    // After each reload of the list the next tick shows the day-of-year text.
    void Reset()
    {
        m_position = 0;
        m_shown = -1;
    }
    int Position() const { return m_position; }

    // The text of the current position for the selected date, then the step to the next position
    // (after the last information back to 0). A position the list no longer reaches counts as 0.
    QString Tick(const TInformacie& informations, double selected, Language language, NameCalendar names,
                 holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);

    // The text of the position the last tick showed, written again (after a change of the interface
    // language or of the name calendar), without a step; the day-of-year text when no tick has shown
    // anything since the last reset or the list no longer reaches that position.
    QString Shown(const TInformacie& informations, double selected, Language language, NameCalendar names,
                  holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library) const;

private:
    int m_position = 0;
    int m_shown = -1;
};

// The status-line timer's period for the setting Stavovy/Sekundy, in milliseconds; 0 when the timer is
// not to run (0 or fewer seconds), so that the line stays on the text of the first tick.
int TimerInterval(int seconds);

} // namespace statusline
