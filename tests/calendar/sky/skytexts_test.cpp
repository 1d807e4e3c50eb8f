// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/skytexts.h"

#include "calendar/model/moon.h"
#include "calendar/model/moonpicture.h"
#include "platform/datevalue.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(SkyTexts, PhaseLinesAgainstTheComputation)
{
    const QDate day(2024, 1, 15);
    const double d = datevalue::fromDate(day);
    for (bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        const auto lines = skytexts::phaseLines(day, slovak);
        for (int i = 0; i < 8; ++i) {
            const double v = i < 4 ? PreviousMoonPhase(i, d) : NextMoonPhase(i - 4, d);
            EXPECT_TRUE(
                lines[i].endsWith(QStringLiteral(": ") + datevalue::formatShort(datevalue::toDate(v))))
                << lines[i].toStdString();
        }
    }
    const auto sk = skytexts::phaseLines(day, true);
    EXPECT_EQ(sk[0], QStringLiteral("Predchádzajúci nov: 11.1.2024"));
    EXPECT_EQ(sk[2], QStringLiteral("Predchádzajúci spln: 27.12.2023"));
    EXPECT_EQ(sk[5], QStringLiteral("Nasledujúca prvá štvrť: 18.1.2024"));
    EXPECT_EQ(sk[6], QStringLiteral("Nasledujúci spln: 25.1.2024"));
    const auto cz = skytexts::phaseLines(day, false);
    const QString czPrefixes[8] = {"Předcházející nov: ",    "Předcházející první čtvrť: ",
                                   "Předcházející úplněk: ", "Předcházející poslední čtvrť: ",
                                   "Příští nov: ",           "Příští první čtvrť: ",
                                   "Příští úplněk: ",        "Příští poslední čtvrť: "};
    const QString skPrefixes[8] = {"Predchádzajúci nov: ",  "Predchádzajúca prvá štvrť: ",
                                   "Predchádzajúci spln: ", "Predchádzajúca posledná štvrť: ",
                                   "Nasledujúci nov: ",     "Nasledujúca prvá štvrť: ",
                                   "Nasledujúci spln: ",    "Nasledujúca posledná štvrť: "};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(cz[i].startsWith(czPrefixes[i])) << cz[i].toStdString();
        EXPECT_TRUE(sk[i].startsWith(skPrefixes[i])) << sk[i].toStdString();
    }
}

// The searches find nothing before the calendar reform; the window never shows that as 30.12.1899,
// and its pickers keep to dates where every search answers.
TEST(SkyTexts, NoPhaseIsNeverShownAsDayZero)
{
    for (const QDate& day : {QDate(1582, 10, 20), QDate(1500, 1, 1)}) {
        for (const QString& line : skytexts::phaseLines(day, true))
            EXPECT_FALSE(line.contains(QStringLiteral("30.12.1899"))) << line.toStdString();
    }
    EXPECT_EQ(skytexts::phaseLines(QDate(1582, 10, 20), true)[0], QStringLiteral("Predchádzajúci nov: "));
    for (const QDate& day : {skytexts::phasesMinimumDate(), skytexts::phasesMaximumDate()}) {
        for (const QString& line : skytexts::phaseLines(day, true))
            EXPECT_FALSE(line.endsWith(QStringLiteral(": ")))
                << day.toString(Qt::ISODate).toStdString() << " " << line.toStdString();
    }
}

TEST(SkyTexts, WindowCaptions)
{
    const auto sk = skytexts::fazyCaptions(true);
    const auto cz = skytexts::fazyCaptions(false);
    EXPECT_EQ(QStringList({sk.window, sk.gbAktualna, sk.gbFazy, sk.lblFazy, sk.gbMoznosti, sk.btnInfo}),
              QStringList({"Fázy mesiaca", "Aktuálna fáza mesiaca:", "Fázy mesiaca:",
                           "Fázy mesiaca vzhľadom k dátumu:", "Možnosti:", "&Informácie"}));
    EXPECT_EQ(QStringList({cz.window, cz.gbAktualna, cz.gbFazy, cz.lblFazy, cz.gbMoznosti, cz.btnInfo}),
              QStringList({"Fáze měsíce", "Aktuální fáze měsíce:", "Fáze měsíce:",
                           "Fáze měsíce vzhledem k datumu:", "Možnosti:", "&Informace"}));
    const auto bsk = skytexts::biorytmyCaptions(true);
    const auto bcz = skytexts::biorytmyCaptions(false);
    EXPECT_EQ(QStringList({bsk.gbZobrazitBiorytmus, bsk.chkFyzicky, bsk.chkPsychicky, bsk.chkDusevny,
                           bsk.gbDatumNarodenia, bsk.gbZobrazitMesiac, bsk.gbGraf, bsk.btnKoniec,
                           bsk.btnUlozit, bsk.btnTlac}),
              QStringList({"Zobraziť biorytmus:", "&Fyzický", "&Psychický", "&Duševný",
                           "Dátum narodenia:", "Zobraziť mesiac:", "Graf:", "&Koniec", "&Uložiť", "&Tlač"}));
    EXPECT_EQ(QStringList({bcz.gbZobrazitBiorytmus, bcz.chkFyzicky, bcz.chkPsychicky, bcz.chkDusevny,
                           bcz.gbDatumNarodenia, bcz.gbZobrazitMesiac, bcz.gbGraf, bcz.btnKoniec,
                           bcz.btnUlozit, bcz.btnTlac}),
              QStringList({"Zobrazit biorytmus:", "&Fyzický", "&Psychický", "&Duševní",
                           "Datum narození:", "Zobrazit měsíc:", "Graf:", "&Konec", "&Uložit", "&Tisk"}));
    EXPECT_EQ(skytexts::denMesTitle(true), QStringLiteral("Vyberte si deň narodenia"));
    EXPECT_EQ(skytexts::denMesTitle(false), QStringLiteral("Vyberte si den narození"));
}

TEST(SkyTexts, SignResultInBothLanguages)
{
    // 10 February 2024 starts the Chinese year of the Dragon; 15 February 2020 is a Rat day in Aquarius.
    const auto sk = skytexts::signResult(QDate(2020, 2, 15), true);
    EXPECT_EQ(sk.heading, QStringLiteral("Hľadané znamenie pre dátum: 15.2.2020"));
    ASSERT_EQ(sk.lines.size(), 7);
    EXPECT_EQ(sk.lines[0], QString());
    EXPECT_EQ(sk.lines[1],
              QStringLiteral("Znamenie v klasickom (západnom) zverokruhu pre zadaný dátum je : Vodnár"));
    EXPECT_EQ(sk.lines[2], QString());
    EXPECT_EQ(sk.lines[3], QStringLiteral("Znamenie v čínskom zverokruhu pre zadaný dátum je : Potkan"));
    EXPECT_EQ(sk.lines[4], QString());
    EXPECT_EQ(sk.lines[5], QStringLiteral("Najvhodnejšie povolania podľa čínskeho zverokruhu:"));
    EXPECT_TRUE(sk.lines[6].startsWith(QStringLiteral("obchodník (so starožitnosťami)")) ||
                sk.lines[6].startsWith(QStringLiteral("obchodník (so starožitnostami)")));
    const auto cz = skytexts::signResult(QDate(2020, 2, 15), false);
    EXPECT_EQ(cz.heading, QStringLiteral("Hledané znamení pro datum: 15.2.2020"));
    EXPECT_EQ(cz.lines[1],
              QStringLiteral("Znamení v klasickém (západním) zvěrokruhu pro zadaný dátum je : Vodnář"));
    EXPECT_EQ(cz.lines[3], QStringLiteral("Znamení v čínském zvěrokruhu pro zadaný dátum je : Krysa"));
    EXPECT_EQ(cz.lines[5], QStringLiteral("Nejvhodnejší povolání podle čínského zvěrokruhu:"));
    EXPECT_TRUE(cz.lines[6].startsWith(QStringLiteral("obchodník (se starožitnostemi)")));
}

// The moon picture in words: the phase of the sector the angle is in, and the lit part of the disc; on
// days of known phases the words name that phase.
TEST(SkyTexts, MoonPictureInWords)
{
    struct Row {
        double angle;
        const char* slovak;
        const char* czech;
        const char* lit;
    };
    const Row rows[] = {
        {0, "spln", "úplněk", "osvetlené 100 %"},
        {359, "spln", "úplněk", "osvetlené 100 %"},
        {45, "dorastajúci mesiac", "dorůstající měsíc", "osvetlené 85 %"},
        {90, "prvá štvrť", "první čtvrť", "osvetlené 50 %"},
        {135, "dorastajúci kosáčik", "dorůstající srpek", "osvetlené 15 %"},
        {180, "nov", "nov", "osvetlené 0 %"},
        {225, "cúvajúci kosáčik", "couvající srpek", "osvetlené 15 %"},
        {270, "posledná štvrť", "poslední čtvrť", "osvetlené 50 %"},
        {315, "cúvajúci mesiac", "couvající měsíc", "osvetlené 85 %"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        EXPECT_EQ(moonpicture::phaseInWords(row.angle, true), QString::fromUtf8(row.slovak));
        EXPECT_EQ(moonpicture::phaseInWords(row.angle, false), QString::fromUtf8(row.czech));
        EXPECT_EQ(moonpicture::litPartInWords(row.angle, true), QString::fromUtf8(row.lit));
    }
    // 13.4.2025 full moon, 21.4.2025 last quarter, 27.4.2025 new moon, 5.5.2025 first quarter.
    const std::pair<QDate, const char*> known[] = {{QDate(2025, 4, 13), "spln"},
                                                   {QDate(2025, 4, 21), "posledná štvrť"},
                                                   {QDate(2025, 4, 27), "nov"},
                                                   {QDate(2025, 5, 4), "prvá štvrť"}};
    for (const auto& [day, words] : known) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const double angle = moonpicture::phaseAngle(datevalue::fromDate(day));
        EXPECT_EQ(moonpicture::phaseInWords(angle, true), QString::fromUtf8(words));
    }
}

// The chart in words: the three cycles on the day, named by their check boxes.
TEST(SkyTexts, ChartValuesInWords)
{
    const QDate birth(1990, 5, 17);
    EXPECT_EQ(skytexts::chartValuesInWords(birth, birth, true),
              QStringLiteral("17.5.1990: Fyzický 0 %, Psychický 0 %, Duševný 0 %"));
    const QString czech = skytexts::chartValuesInWords(birth, QDate(2026, 12, 25), false);
    EXPECT_TRUE(czech.startsWith(QStringLiteral("25.12.2026: Fyzický "))) << czech.toStdString();
    EXPECT_TRUE(czech.contains(QStringLiteral(", Duševní "))) << czech.toStdString();
}
