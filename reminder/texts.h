#pragma once
// The texts that describe an alert's day rule and time rule in the main window's list, and the day
// names of the three interface languages (the editor's day-of-week list shows the same names).
#include "event.h"

#include <QString>
#include <QStringList>

namespace reminder
{

// The reminder's interface language; the numbers are those the program keeps (0, 1, 2).
enum class Language : int { Slovak = 0, Czech = 1, English = 2 };

// Seven names, Monday first. A value outside the three languages gives the Slovak names.
const QStringList& DayNames(Language language);

// Empty for a DayKind above dkGroup. The day name of a dkWeek alert has its ASCII capitals turned to
// small letters ("Každý pondelok", "Každý Štvrtok"); a Day outside 1..7, possible only in a damaged
// file, shows as its number ("Každý 9").
QString DayText(const TEvent& E, Language language);
// Empty for a TimeKind above tkTime.
QString TimeText(const TEvent& E, Language language);

} // namespace reminder
