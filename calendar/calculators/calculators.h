// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date calculators' answers as texts, without widgets: days and working days between two dates
// (with the month-by-month tally), days as years, weeks and days, the date a number of days after
// another, and the Easter holidays of a year. The rules are those of the rules library; the interface
// language chooses the texts and, for working days, the holiday table (Slovak or Czech).
#include "calendar/documents/results.h"
#include "rules/lawholidays.h"

#include <QDate>
#include <QList>
#include <atomic>
#include <cstdint>
#include <optional>

namespace tools
{

// One calendar month touched by a working-day count.
struct MonthTally {
    std::uint16_t Month;       // 1..12
    std::uint16_t Year;
    std::uint16_t WorkingDays;
    std::uint16_t WeekendDays; // Saturdays and Sundays
    std::uint16_t Holidays;    // paid state holidays, Good Friday and Easter Monday included
    bool operator==(const MonthTally&) const = default;
};

// Counts the day into its month's tally (appended when the month is new): a Saturday or Sunday as a
// weekend day, else a holiday of the language's country or Good Friday or Easter Monday as a holiday,
// else a working day. With RuleSet::Law a holiday is a day off by the law of the day's year (the option
// "Sviatky podľa zákona platného v danom roku").
void TallyDay(QList<MonthTally>& tallies, const QDate& day, Language language,
              holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);
// The tallies of every day from first to last, both included (first <= last), in calendar order, by
// TallyDay day by day.
QList<MonthTally> tallyDays(const QDate& first, const QDate& last, Language language,
                           holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);

// How far a long count has come, and whether it is to stop; shared between the thread that counts and
// the one that shows the progress. `done` runs from 0 to `total` (set by the count when it starts).
struct CountProgress {
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
};

// The same tallies as tallyDays, a month at a time from the working-day totals of the rules instead of
// day by day: the whole calendar (120,000 months) in milliseconds. Nothing when cancelled.
std::optional<QList<MonthTally>> tallyMonths(const QDate& first, const QDate& last, Language language,
                                             holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library,
                                             CountProgress* progress = nullptr);

// Calendar days from the earlier to the later date, both included.
Result dayCount(const QDate& a, const QDate& b, Language language);
// Working days, holidays and Saturdays/Sundays between the dates, in total and, when detailed, month by
// month (the breakdown's lines are made as they are shown: Result::more).
Result workingDayCount(const QDate& a, const QDate& b, bool detailed, Language language,
                       holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);
// The same, stopping with nothing when `progress` says cancel.
std::optional<Result> workingDayCount(const QDate& a, const QDate& b, bool detailed, Language language,
                                      holidaylaw::RuleSet rules, CountProgress& progress);
// Whether the working-day count first warns that holidays before 2001 may be counted wrongly (the
// earlier date lies before 2001), and the warning.
bool needsEarlyYearsWarning(const QDate& a, const QDate& b);
QString earlyYearsWarning(Language language);
// The working-day mode's warning: the day the library's holiday tables were last brought up to date,
// or, with RuleSet::Law, that each year counts by the law in force in it.
QString holidayTablesWarning(Language language, const QDate& tablesDate,
                             holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);

// Shown beside the progress bar of a long working-day count.
QString countingText(Language language);

QString dayCountCaption(Language language);
QString detailedCaption(Language language);
QString warningCaption(Language language);

// The number of days as years, weeks and days; the heading quotes the field's text.
Result daysAsYearsWeeksDays(int days, const QString& text, Language language);
QString prepocetCaption(Language language);
QString daysLabel(Language language); // "Počet dní:"

// The n-th day: the line states the first date, the count as typed and the second date.
Result nthDay(const QDate& first, const QString& countText, const QDate& second, Language language);
QString vypocetCaption(Language language);
QString firstDateLabel(Language language);
QString secondDateLabel(Language language);
QString vypisatCaption(Language language);
// Said when a count would take a date past the known dates, which then stay as they were.
QString outOfRangeMessage(Language language);

// Good Friday, Easter Sunday and Easter Monday of the year; the heading quotes the field's text.
Result easterHolidays(int year, const QString& text, Language language);

} // namespace tools
