// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/navigation.h"

#include "namedays/namedays.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"

namespace core
{

namespace
{
bool known(const QDate& d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}
} // namespace

QDate moveDate(const QDate& selected, Move move, const QDate& today)
{
    QDate moved;
    switch (move) {
    case Move::PrevYear:
        moved = selected.addYears(-1);
        break;
    case Move::PrevMonth:
        moved = selected.addMonths(-1);
        break;
    case Move::PrevWeek:
        moved = selected.addDays(-7);
        break;
    case Move::PrevDay:
        moved = selected.addDays(-1);
        break;
    case Move::Today:
        return today;
    case Move::NextDay:
        moved = selected.addDays(1);
        break;
    case Move::NextWeek:
        moved = selected.addDays(7);
        break;
    case Move::NextMonth:
        moved = selected.addMonths(1);
        break;
    case Move::NextYear:
        moved = selected.addYears(1);
        break;
    }
    return known(moved) ? moved : selected;
}

QDate goodFriday(int year)
{
    return datevalue::toDate(EasterSunday(year)).addDays(-2);
}

QDate christmasEve(int year)
{
    return QDate(year, 12, 24);
}

QDate newYearsEve(int year)
{
    return QDate(year, 12, 31);
}

std::optional<QDate> sameDayInYear(const QDate& selected, int year)
{
    return selected.isValid() ? sameDayInMonth(selected, year, selected.month()) : std::nullopt;
}

std::optional<QDate> sameDayInMonth(const QDate& selected, int year, int month)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || !selected.isValid())
        return std::nullopt;
    const int day = std::min(selected.day(), QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

DayTexts dayTexts(const QDate& selected, NameCalendar calendar, Language language)
{
    const QDate next = selected.addDays(1);
    const QString prefix = language == Language::Slovak ? QStringLiteral("Nasledujúci deň: ")
                                                        : QStringLiteral("Následující den: ");
    return {namedays::NameDayEntry(calendar, selected.month(), selected.day()),
            prefix + namedays::NameDayEntry(calendar, next.month(), next.day())};
}

} // namespace core
