// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that describe an alert's day rule and time rule in the main window's list, and the day
// names of the three interface languages (the editor's day-of-week list shows the same names).
#include "reminder/alerts/event.h"

#include <array>
#include <QString>
#include <QStringList>

namespace reminder
{

// The reminder's interface language; the numbers are those the program keeps (0, 1, 2).
enum class Language : int { Slovak = 0, Czech = 1, English = 2 };

// One text in the three languages.
struct Texts {
    const char16_t* sk;
    const char16_t* cz;
    const char16_t* en;
};
// The text of a language; a value outside the three gives the Slovak one.
QString pick(const Texts& t, Language language);

// Texts that the list's day and time columns and the editor's captions share.
inline constexpr Texts kEveryDay{u"Každý deň", u"Každý den", u"Every day"};
inline constexpr Texts kWorkingDays{u"Pondelok-Piatok", u"Pondělí-Pátek", u"Monday-Friday"};
inline constexpr Texts kWeekend{u"Sobota, Nedeľa", u"Sobota, Neděle", u"Saturday, Sunday"};
inline constexpr Texts kAtStart{u"Pri spustení aplikácie", u"Při spustení aplikace", u"When application starts"};
inline constexpr Texts kHalfDay{u"V polovici dňa (12:00)", u"V půlce dne (12:00)", u"At half a day (12:00)"};

// Seven names, Monday first. A value outside the three languages gives the Slovak names.
const QStringList& DayNames(Language language);

// Empty for a DayKind above dkGroup. The day name of a dkWeek alert has its ASCII capitals turned to
// small letters ("Každý pondelok", "Každý Štvrtok"); a Day outside 1..7, possible only in a damaged
// file, shows as its number ("Každý 9").
QString DayText(const TEvent& E, Language language);
// Empty for a TimeKind above tkTime.
QString TimeText(const TEvent& E, Language language);
// A row of the main window's list: DayText, TimeText and the message.
std::array<QString, 3> RowTexts(const TEvent& E, Language language);

} // namespace reminder
