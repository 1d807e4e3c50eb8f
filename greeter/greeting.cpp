// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "greeter/greeting.h"

#include "calendar/settings/settings.h"
#include "calendar/status/statusline.h"
#include "namedays/namedays.h"
#include "platform/datevalue.h"

#include <algorithm>

namespace greeter
{

GreeterSettings readGreeterSettings(const core::Settings& all)
{
    GreeterSettings s;
    s.language = all.pSlovencina ? Language::Slovak : Language::Czech;
    s.holidays = all.slovencina ? NameCalendar::Slovak : NameCalendar::Czech;
    s.showInformations = all.stavovyMeniny;
    return s;
}

Greeting MakeGreeting(const QDate& today, const GreeterSettings& settings, const TInformacie& informations)
{
    const bool slovak = settings.language == Language::Slovak;
    const QDate tomorrow = today.addDays(1);
    const auto entry = [](NameCalendar calendar, const QDate& day) {
        return namedays::NameDayEntry(calendar, day.month(), day.day());
    };
    const QString todayPrefix = QStringLiteral("Dnes - ");
    const QString tomorrowPrefix = slovak ? QStringLiteral("Zajtra - ") : QStringLiteral("Zítra - ");

    Greeting g;
    g.gbSK = slovak ? QStringLiteral("Meniny SK") : QStringLiteral("Jmeniny SK");
    g.gbCZ = slovak ? QStringLiteral("Meniny CZ") : QStringLiteral("Jmeniny CZ");
    g.lblSK = todayPrefix + entry(NameCalendar::Slovak, today);
    g.lblCZ = todayPrefix + entry(NameCalendar::Czech, today);
    g.lblSKZajtra = tomorrowPrefix + entry(NameCalendar::Slovak, tomorrow);
    g.lblCZZajtra = tomorrowPrefix + entry(NameCalendar::Czech, tomorrow);
    g.chkNezobrazovat = slovak ? QStringLiteral("Od teraz &nezobrazovať") : QStringLiteral("Od teď &nezobrazovat");
    g.informationsCaption = slovak ? QStringLiteral("Informácie:") : QStringLiteral("Informace:");
    if (settings.showInformations) {
        const double day = datevalue::fromDate(today);
        for (const TInformaciaRec& r : informations.Items())
            g.informations.append(statusline::InformationText(r, day, settings.language, settings.holidays));
    }
    return g;
}

InformationGroup InformationGroupGeometry(int count, int extraWidth)
{
    InformationGroup g;
    const int extra = std::max(0, extraWidth);
    g.group = QRect(0, 194, 241 + extra, count * 24 + 25);
    for (int i = 1; i <= count; ++i)
        g.lines.append(QRect(8, i * 24, 225 + extra, 14));
    return g;
}

QString RemovalErrorText(Language language)
{
    return language == Language::Slovak
               ? QStringLiteral("Nastala chyba - uistite sa, že ste nemenili\nsúbor zorvanik.ini")
               : QStringLiteral("Nastala chyba - ujištěte se, že jste nemněnili\nsoubor zorvanik.ini");
}

} // namespace greeter
