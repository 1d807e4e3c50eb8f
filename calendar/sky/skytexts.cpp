// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/skytexts.h"

#include "calendar/model/moon.h"
#include "calendar/model/znamenia.h"
#include "calendar/sky/biorhythm.h"
#include "platform/datevalue.h"
#include "zodiac/zodiac.h"

#include <algorithm>
#include <cmath>

namespace skytexts
{

FazyCaptions fazyCaptions(bool slovak)
{
    if (slovak)
        return {QStringLiteral("Fázy mesiaca"),  QStringLiteral("Aktuálna fáza mesiaca:"),
                QStringLiteral("Fázy mesiaca:"), QStringLiteral("Fázy mesiaca vzhľadom k dátumu:"),
                QStringLiteral("Možnosti:"),     QStringLiteral("&Informácie")};
    return {QStringLiteral("Fáze měsíce"),  QStringLiteral("Aktuální fáze měsíce:"),
            QStringLiteral("Fáze měsíce:"), QStringLiteral("Fáze měsíce vzhledem k datumu:"),
            QStringLiteral("Možnosti:"),    QStringLiteral("&Informace")};
}

std::array<QString, 8> phaseLines(const QDate& day, bool slovak)
{
    static const std::array<QString, 8> sk = {
        QStringLiteral("Predchádzajúci nov: "),  QStringLiteral("Predchádzajúca prvá štvrť: "),
        QStringLiteral("Predchádzajúci spln: "), QStringLiteral("Predchádzajúca posledná štvrť: "),
        QStringLiteral("Nasledujúci nov: "),     QStringLiteral("Nasledujúca prvá štvrť: "),
        QStringLiteral("Nasledujúci spln: "),    QStringLiteral("Nasledujúca posledná štvrť: "),
    };
    static const std::array<QString, 8> cz = {
        QStringLiteral("Předcházející nov: "),    QStringLiteral("Předcházející první čtvrť: "),
        QStringLiteral("Předcházející úplněk: "), QStringLiteral("Předcházející poslední čtvrť: "),
        QStringLiteral("Příští nov: "),           QStringLiteral("Příští první čtvrť: "),
        QStringLiteral("Příští úplněk: "),        QStringLiteral("Příští poslední čtvrť: "),
    };
    const std::array<QString, 8>& prefixes = slovak ? sk : cz;
    const double d = datevalue::fromDate(day);
    std::array<QString, 8> lines;
    for (int i = 0; i < 8; ++i) {
        const int phase = i % 4;
        const double value = i < 4 ? PreviousMoonPhase(phase, d) : NextMoonPhase(phase, d);
        // 0 is the computation's "no such phase": it never means 30.12.1899 here.
        const QDate found = value == 0 ? QDate() : datevalue::toDate(value);
        lines[i] = prefixes[i] +
                   (found.isValid() && found.year() <= 9999 ? datevalue::formatShort(found) : QString());
    }
    return lines;
}

QString chartValuesInWords(const QDate& birth, const QDate& day, bool slovak)
{
    const BiorytmyCaptions c = biorytmyCaptions(slovak);
    const QString names[] = {c.chkFyzicky, c.chkPsychicky, c.chkDusevny};
    QStringList parts;
    const int days = int(birth.daysTo(day));
    for (int cycle = 0; cycle < biorhythm::kCycleCount; ++cycle) {
        const int value = biorhythm::cycleValue(days, biorhythm::kPeriod[cycle]);
        const int percent = std::clamp(int(std::lround(value / biorhythm::kAmplitude * 100.0)), -100, 100);
        parts << QString(names[cycle]).remove(QLatin1Char('&')) + u' ' + QString::number(percent) +
                     QStringLiteral(" %");
    }
    return datevalue::formatShort(day) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QDate phasesMinimumDate()
{
    return QDate(1583, 1, 1);
}

QDate phasesMaximumDate()
{
    return QDate(9999, 11, 30);
}

BiorytmyCaptions biorytmyCaptions(bool slovak)
{
    if (slovak)
        return {QStringLiteral("Zobraziť biorytmus:"),
                QStringLiteral("&Fyzický"),
                QStringLiteral("&Psychický"),
                QStringLiteral("&Duševný"),
                QStringLiteral("Dátum narodenia:"),
                QStringLiteral("Zobraziť mesiac:"),
                QStringLiteral("Graf:"),
                QStringLiteral("&Koniec"),
                QStringLiteral("&Uložiť"),
                QStringLiteral("&Tlač"),
                QStringLiteral("Fyzický biorytmus"),
                QStringLiteral("Psychický biorytmus"),
                QStringLiteral("Duševný biorytmus"),
                QStringLiteral("Biorytmy")};
    return {QStringLiteral("Zobrazit biorytmus:"),
            QStringLiteral("&Fyzický"),
            QStringLiteral("&Psychický"),
            QStringLiteral("&Duševní"),
            QStringLiteral("Datum narození:"),
            QStringLiteral("Zobrazit měsíc:"),
            QStringLiteral("Graf:"),
            QStringLiteral("&Konec"),
            QStringLiteral("&Uložit"),
            QStringLiteral("&Tisk"),
            QStringLiteral("Fyzický biorytmus"),
            QStringLiteral("Psychický biorytmus"),
            QStringLiteral("Duševní biorytmus"),
            QStringLiteral("Biorytmy")};
}

QString denMesTitle(bool slovak)
{
    return slovak ? QStringLiteral("Vyberte si deň narodenia") : QStringLiteral("Vyberte si den narození");
}

SignResult signResult(const QDate& day, bool slovak)
{
    const double d = datevalue::fromDate(day);
    const int western = GetZodiac(d);
    const int chinese = GetChineseZodiac(d);
    SignResult r;
    r.heading = (slovak ? QStringLiteral("Hľadané znamenie pre dátum: ")
                        : QStringLiteral("Hledané znamení pro datum: ")) +
                datevalue::formatShort(day);
    r.lines = {
        QString(),
        (slovak ? QStringLiteral("Znamenie v klasickom (západnom) zverokruhu pre zadaný dátum je : ")
                : QStringLiteral("Znamení v klasickém (západním) zvěrokruhu pro zadaný dátum je : ")) +
            znamenia::WesternName(slovak, western),
        QString(),
        (slovak ? QStringLiteral("Znamenie v čínskom zverokruhu pre zadaný dátum je : ")
                : QStringLiteral("Znamení v čínském zvěrokruhu pro zadaný dátum je : ")) +
            znamenia::ChineseName(slovak, chinese),
        QString(),
        slovak ? QStringLiteral("Najvhodnejšie povolania podľa čínskeho zverokruhu:")
               : QStringLiteral("Nejvhodnejší povolání podle čínského zvěrokruhu:"),
        znamenia::ProfessionsText(slovak, chinese),
    };
    return r;
}

} // namespace skytexts
