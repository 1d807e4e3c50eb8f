#include "calendar/sky/skytexts.h"

#include "calendar/model/moon.h"
#include "platform/datevalue.h"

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
