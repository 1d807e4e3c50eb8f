// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the moon-phase window, the biorhythm chart window and the birth-date window, in Slovak
// and in Czech, and the result lines each of them shows, as functions of the date and the language.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace skytexts
{

// --- moon-phase window ---
struct FazyCaptions {
    QString window, gbAktualna, gbFazy, lblFazy, gbMoznosti, btnInfo;
};
FazyCaptions fazyCaptions(bool slovak);
// "Fáza dňa:" and "&OK" are the same in both languages.
inline const QString kLblDna = QStringLiteral("Fáza dňa:");

// The eight result lines for date D, in the order previous new moon, first quarter, full moon, last
// quarter, then the next four: the prefix and the date of the phase (d.M.yyyy). A search that finds no
// phase (before the calendar reform, or past 31.12.9999) leaves the prefix alone.
std::array<QString, 8> phaseLines(const QDate& day, bool slovak);
// The earliest and latest dates the window's pickers take: every search answers within them (the next
// phases of a later date would fall after 31.12.9999).
QDate phasesMinimumDate();
QDate phasesMaximumDate();

// --- biorhythm chart window ---
struct BiorytmyCaptions {
    QString gbZobrazitBiorytmus, chkFyzicky, chkPsychicky, chkDusevny, gbDatumNarodenia, gbZobrazitMesiac,
        gbGraf, btnKoniec, btnUlozit, btnTlac;
    // Tooltips of the picture buttons: the documents they open.
    QString btnFyzicky, btnPsychicky, btnDusevny, BitBtn1;
};
BiorytmyCaptions biorytmyCaptions(bool slovak);
inline const QString kBiorytmyWindow = QStringLiteral("Kondiciogram");
// The three cycles' values on the day as the chart shows them, in per cent of the full swing, for a
// screen reader: "25.12.2026: Fyzický 45 %, Psychický -20 %, Duševný 80 %" (the check boxes' captions).
QString chartValuesInWords(const QDate& birth, const QDate& day, bool slovak);

// --- birth-date window ---
QString denMesTitle(bool slovak);
// The result as it goes into the result window: the heading, then the lines (empty ones included).
struct SignResult {
    QString heading;
    QStringList lines;
};
SignResult signResult(const QDate& day, bool slovak);

} // namespace skytexts
