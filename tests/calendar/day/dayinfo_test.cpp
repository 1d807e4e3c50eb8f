// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day/dayinfo.h"

#include <gtest/gtest.h>

using dayinfo::dayLines;

TEST(DayInfo, KindOfDay)
{
    struct Row {
        const char* name;
        QDate day;
        Language language;
        NameCalendar calendar;
        const char* expected;
    };
    const Row rows[] = {
        {"1 May, Slovak table", QDate(2024, 5, 1), Language::Slovak, NameCalendar::Slovak, "Sviatok SR"},
        {"1 May, Czech table: not a Czech holiday", QDate(2024, 5, 1), Language::Slovak, NameCalendar::Czech,
         "Pracovný deň"},
        {"1 May, Czech words", QDate(2024, 5, 1), Language::Czech, NameCalendar::Czech, "Pracovnej den"},
        {"6 January 2024 is a Saturday first", QDate(2024, 1, 6), Language::Slovak, NameCalendar::Slovak,
         "Víkend (sobota/nedeľa)"},
        {"a Sunday in Czech", QDate(2024, 1, 7), Language::Czech, NameCalendar::Slovak,
         "Víkend (sobota/neděle)"},
        {"Easter Monday 2025, Slovak table", QDate(2025, 4, 21), Language::Slovak, NameCalendar::Slovak,
         "Veľká noc"},
        {"Easter Monday 2025, Czech table", QDate(2025, 4, 21), Language::Czech, NameCalendar::Czech,
         "Velikonoce"},
        {"28 October, Czech table, Slovak words", QDate(2025, 10, 28), Language::Slovak, NameCalendar::Czech,
         "Sviatok ČR"},
        {"28 October, Czech table, Czech words", QDate(2025, 10, 28), Language::Czech, NameCalendar::Czech,
         "Svátek ČR"},
        {"1 September, Slovak table, Czech words", QDate(2025, 9, 1), Language::Czech, NameCalendar::Slovak,
         "Svátek SR"},
        {"a Tuesday", QDate(2025, 9, 2), Language::Slovak, NameCalendar::Slovak, "Pracovný deň"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(dayLines(row.day, row.language, row.calendar).druhDna, QString::fromUtf8(row.expected))
            << row.name;
}

TEST(DayInfo, PlaceInTheYear)
{
    struct Row {
        QDate day;
        Language language;
        const char* first;
        const char* second;
    };
    const Row rows[] = {
        {QDate(2025, 1, 1), Language::Slovak, "1. deň v roku", "364. deň od konca roka"},
        {QDate(2024, 1, 1), Language::Slovak, "1. deň v roku", "365. deň od konca roka"},
        {QDate(2025, 12, 31), Language::Czech, "365. den v roce", "0. den od konce roku"},
        {QDate(2024, 12, 31), Language::Czech, "366. den v roce", "0. den od konce roku"},
        {QDate(1, 3, 1), Language::Slovak, "60. deň v roku", "305. deň od konca roka"},
    };
    for (const Row& row : rows) {
        const auto lines = dayLines(row.day, row.language, NameCalendar::Slovak);
        EXPECT_EQ(lines.denRoka, QString::fromUtf8(row.first));
        EXPECT_EQ(lines.denDKRoka, QString::fromUtf8(row.second));
    }
}

TEST(DayInfo, NamesWeekdaysAndSigns)
{
    const auto newYear = dayLines(QDate(2024, 1, 1), Language::Czech, NameCalendar::Czech);
    EXPECT_EQ(newYear.meninySK, QStringLiteral("SR: "));
    EXPECT_EQ(newYear.meninyCZ, QStringLiteral("ČR: "));
    EXPECT_EQ(newYear.denTyzdna, QStringLiteral("Pondelok/Pondelí"));

    // 15 February 2020: Aquarius, Rat; both calendars whatever the setting.
    const auto sk = dayLines(QDate(2020, 2, 15), Language::Slovak, NameCalendar::Czech);
    EXPECT_EQ(sk.znamenie, QStringLiteral("Vodnár / Potkan"));
    EXPECT_EQ(sk.meninySK, QStringLiteral("SR: Pravoslav"));
    EXPECT_TRUE(sk.meninyCZ.startsWith(QStringLiteral("ČR: Jiřina")));
    EXPECT_EQ(sk.denTyzdna, QStringLiteral("Sobota/Sobota"));
    const auto cz = dayLines(QDate(2020, 2, 15), Language::Czech, NameCalendar::Slovak);
    EXPECT_EQ(cz.znamenie, QStringLiteral("Vodnář / Krysa"));
    EXPECT_EQ(cz.meninySK, sk.meninySK);
}

TEST(DayInfo, Captions)
{
    const auto sk = dayinfo::captions(Language::Slovak);
    const auto cz = dayinfo::captions(Language::Czech);
    EXPECT_EQ(QStringList({sk.gbDen, sk.gbMeniny, sk.gbVybrany, sk.gbFaza, sk.gbZnamenie, sk.gbMoznosti}),
              QStringList({"Informácie o dni:", "Meniny oslavovali:", "Vybraný deň bol:", "Fáza:",
                           "Vybranému dňu prísluší znamenie:", "Možnosti"}));
    EXPECT_EQ(QStringList({cz.gbDen, cz.gbMeniny, cz.gbVybrany, cz.gbFaza, cz.gbZnamenie, cz.gbMoznosti}),
              QStringList({"Informacie o dni:", "Jmeniny oslavovali:", "Vybraný den byl:", "Fáze:",
                           "Vybranému dnu přísluší znamení:", "Možnosti"}));
}
