// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day/dayinfo.h"

#include "calendar/model/znamenia.h"
#include "namedays/namedays.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"
#include "zodiac/zodiac.h"

namespace dayinfo
{

DayLines dayLines(const QDate& day, Language language, NameCalendar calendar)
{
    const bool sk = language == Language::Slovak;
    const double d = datevalue::fromDate(day);
    DayLines lines;
    lines.meninySK =
        QStringLiteral("SR: ") + namedays::NameDayEntry(NameCalendar::Slovak, day.month(), day.day());
    lines.meninyCZ =
        QStringLiteral("ČR: ") + namedays::NameDayEntry(NameCalendar::Czech, day.month(), day.day());
    lines.znamenie = znamenia::WesternName(sk, GetZodiac(d)) + QStringLiteral(" / ") +
                     znamenia::ChineseName(sk, GetChineseZodiac(d));
    lines.denTyzdna = namedays::WeekdayName(Language::Slovak, day.dayOfWeek()) + QLatin1Char('/') +
                      namedays::WeekdayName(Language::Czech, day.dayOfWeek());

    const bool slovakTable = calendar == NameCalendar::Slovak;
    if (IsWeekDay(d))
        lines.druhDna =
            sk ? QStringLiteral("Víkend (sobota/nedeľa)") : QStringLiteral("Víkend (sobota/neděle)");
    else if (slovakTable && IsSKHoliday(d))
        lines.druhDna = sk ? QStringLiteral("Sviatok SR") : QStringLiteral("Svátek SR");
    else if (!slovakTable && IsCZHoliday(d))
        lines.druhDna = sk ? QStringLiteral("Sviatok ČR") : QStringLiteral("Svátek ČR");
    else if (IsEaster(d))
        lines.druhDna = sk ? QStringLiteral("Veľká noc") : QStringLiteral("Velikonoce");
    else
        lines.druhDna = sk ? QStringLiteral("Pracovný deň") : QStringLiteral("Pracovnej den");

    const int k = day.dayOfYear() - 1;
    const int length = day.daysInYear();
    lines.denRoka =
        QString::number(k + 1) + (sk ? QStringLiteral(". deň v roku") : QStringLiteral(". den v roce"));
    lines.denDKRoka = QString::number(length - 1 - k) +
                      (sk ? QStringLiteral(". deň od konca roka") : QStringLiteral(". den od konce roku"));
    return lines;
}

Captions captions(Language language)
{
    if (language == Language::Slovak)
        return {QStringLiteral("Informácie o dni:"),
                QStringLiteral("Meniny oslavovali:"),
                QStringLiteral("Vybraný deň bol:"),
                QStringLiteral("Fáza:"),
                QStringLiteral("Vybranému dňu prísluší znamenie:"),
                QStringLiteral("Možnosti"),
                QStringLiteral("&Ukázať v kalendári"),
                QStringLiteral("&OK")};
    return {QStringLiteral("Informacie o dni:"),
            QStringLiteral("Jmeniny oslavovali:"),
            QStringLiteral("Vybraný den byl:"),
            QStringLiteral("Fáze:"),
            QStringLiteral("Vybranému dnu přísluší znamení:"),
            QStringLiteral("Možnosti"),
            QStringLiteral("&Ukázat v kalendáři"),
            QStringLiteral("&OK")};
}

} // namespace dayinfo
