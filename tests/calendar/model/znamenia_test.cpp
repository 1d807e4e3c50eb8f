// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/znamenia.h"
#include "platform/cp1250.h"

#include <gtest/gtest.h>

using namespace znamenia;

namespace
{

struct Table {
    const char* name;
    const SignTable& (*get)(bool);
    bool slovak;
    qsizetype maxLength;
};

const Table kTables[] = {
    {"WesternSlovak", WesternNames, true, 10},     {"WesternCzech", WesternNames, false, 10},
    {"ChineseSlovak", ChineseNames, true, 10},     {"ChineseCzech", ChineseNames, false, 10},
    {"ProfessionsSlovak", Professions, true, 255}, {"ProfessionsCzech", Professions, false, 255},
};

TEST(ZodiacNames, EveryEntryFitsItsFieldAndCodePage1250)
{
    for (const Table& t : kTables) {
        const SignTable& table = t.get(t.slovak);
        ASSERT_EQ(table.size(), 12u) << t.name;
        for (const QString& entry : table) {
            EXPECT_FALSE(entry.isEmpty()) << t.name;
            EXPECT_TRUE(cp1250::representable(entry)) << t.name << " " << entry.toStdString();
            EXPECT_LE(cp1250::byteLength(entry), t.maxLength) << t.name << " " << entry.toStdString();
            EXPECT_EQ(entry, entry.normalized(QString::NormalizationForm_C)) << t.name;
        }
    }
}

TEST(ZodiacNames, LanguagesDifferWhereTheirWordsDo)
{
    EXPECT_NE(WesternNames(true), WesternNames(false));
    EXPECT_NE(ChineseNames(true), ChineseNames(false));
    for (int i = 0; i < kSignCount; ++i)
        EXPECT_NE(Professions(true)[i], Professions(false)[i]) << i + 1;
}

struct Entry {
    const char* name;
    QString (*get)(bool, int);
    bool slovak;
    int sign;
    const char* expected; // UTF-8
};

const Entry kEntries[] = {
    {"AriesSlovak", WesternName, true, 1, "Baran"},
    {"AriesCzech", WesternName, false, 1, "Skopec"},
    {"ScorpioSlovak", WesternName, true, 8, "Škorpión"},
    {"ScorpioCzech", WesternName, false, 8, "Štír"},
    {"CapricornCzech", WesternName, false, 10, "Kozoroh"},
    {"AquariusCzech", WesternName, false, 11, "Vodnář"},
    {"PiscesSlovak", WesternName, true, 12, "Ryby"},
    {"RatSlovak", ChineseName, true, 1, "Potkan"},
    {"RatCzech", ChineseName, false, 1, "Krysa"},
    {"HorseSlovak", ChineseName, true, 7, "Kôň"},
    {"HorseCzech", ChineseName, false, 7, "Kůň"},
    {"PigSlovak", ChineseName, true, 12, "Sviňa"},
    {"PigCzech", ChineseName, false, 12, "Prase"},
    {"RatProfessionsSlovakKeepsItsDoubleBlank", ProfessionsText, true, 1,
     "obchodník (so starožitnostami), agent, obchodný cestujúci, vyšší alebo nižší úradník,  účtovník, "
     "novinár, podnikateľ, hudobník, maliar, spisovateľ; Ale tiež: úžerník, majiteľ záložne, kupliar, "
     "podvodník...kritik"},
    {"DogProfessionsCzech", ProfessionsText, false, 11,
     "odborář, průmyslník, prokurista, kritik, vychovávatel, kněz, spisovatel, filozof, myslitel, moralista, "
     "právník, soudcw, učenec, lékař, politik, tajný agent; Ale především: pravá ruka levicového politika"},
    {"PigProfessionsSlovak", ProfessionsText, true, 12,
     "priemyselník, lekár, ucenec, architekt, filmový režisér, spisovateľ, básnik, maliar, obchodník; Ale "
     "tiež: komik, artista, klaun, spevák"},
    {"SignZeroIsEmpty", WesternName, true, 0, ""},
    {"SignThirteenIsEmpty", ChineseName, false, 13, ""},
    {"NegativeSignIsEmpty", ProfessionsText, true, -1, ""},
};

TEST(ZodiacNames, EntriesByTheLibrarysSignNumber)
{
    for (const Entry& e : kEntries)
        EXPECT_EQ(e.get(e.slovak, e.sign), QString::fromUtf8(e.expected)) << e.name;
}

} // namespace
