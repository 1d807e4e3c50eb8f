// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/status/statusline.h"

#include "platform/civil.h"
#include "rules/dorvex.h"

#include <climits>

namespace statusline
{

QString DayOfYearText(double selected, Language language)
{
    int32_t year = 1899;
    if (const std::optional<int32_t> day = civil::checkedWholeDay(selected))
        year = civil::fromDayNumber(*day).year;
    const double first = civil::dayNumber(year, 1, 1);
    const double last = civil::dayNumber(year, 12, 31);
    const int32_t n = NumberOfDays(first, selected, 1, 1);
    const int32_t r = NumberOfDays(last, selected, 1, 1) - 1;
    if (language == Language::Slovak)
        return QStringLiteral("%1.deň / do konca roka %2 dní").arg(n).arg(r);
    return QStringLiteral("%1.den / do konce roku %2 dní").arg(n).arg(r);
}

QString InformationText(const TInformaciaRec& information, double day, Language language, NameCalendar names,
                        holidaylaw::RuleSet rules)
{
    const bool calendarDays = information.DayKind == 0;
    const std::optional<int32_t> seen = civil::checkedWholeDay(day);
    const std::optional<int32_t> target = civil::checkedWholeDay(information.Date);
    const auto inRange = [](const std::optional<int32_t>& d) {
        return d && *d >= civil::dayNumber(1, 1, 1) && *d <= civil::dayNumber(9999, 12, 31);
    };
    // The law's count takes the same days as NumberOfDays; a date it cannot take counts as the
    // library's does.
    const int32_t count =
        (!calendarDays && rules == holidaylaw::RuleSet::Law && inRange(seen) && inRange(target)
             ? holidaylaw::workingDays(rules,
                                       names == NameCalendar::Slovak ? holidaylaw::Country::Slovakia
                                                                     : holidaylaw::Country::Czechia,
                                       *target, *seen)
             : NumberOfDays(information.Date, day, calendarDays ? 1 : 0, names == NameCalendar::Slovak ? 1 : 0)) -
        1;
    const bool since = seen && target && *seen > *target;
    QString connective;
    if (language == Language::Slovak) {
        if (calendarDays)
            connective = since ? QStringLiteral(" dní od ") : QStringLiteral(" dní do ");
        else
            connective =
                since ? QStringLiteral(" pracovných dní od ") : QStringLiteral(" pracovných dní do ");
    } else {
        if (calendarDays)
            connective = since ? QStringLiteral(" dnů od ") : QStringLiteral(" dnů do ");
        else
            connective =
                since ? QStringLiteral(" pracovních dnů od ") : QStringLiteral(" pracovních dnů do ");
    }
    return QString::number(count) + connective + information.Text;
}

QString Rotation::Tick(const TInformacie& informations, double selected, Language language, NameCalendar names,
                       holidaylaw::RuleSet rules)
{
    const qsizetype count = informations.Count();
    if (m_position < 0 || m_position > count)
        m_position = 0;
    m_shown = m_position;
    const QString text = Shown(informations, selected, language, names, rules);
    ++m_position;
    if (m_position > count)
        m_position = 0;
    return text;
}

QString Rotation::Shown(const TInformacie& informations, double selected, Language language, NameCalendar names,
                        holidaylaw::RuleSet rules) const
{
    if (m_shown <= 0 || m_shown > informations.Count())
        return DayOfYearText(selected, language);
    return InformationText(informations.Item(m_shown - 1), selected, language, names, rules);
}

int TimerInterval(int seconds)
{
    if (seconds <= 0)
        return 0;
    if (seconds > INT_MAX / 1000)
        return INT_MAX;
    return seconds * 1000;
}

} // namespace statusline
