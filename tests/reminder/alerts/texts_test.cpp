// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/texts.h"

#include <gtest/gtest.h>
#include <limits>

using namespace reminder;

namespace
{

TEvent dayRule(uint8_t kind, uint16_t day)
{
    TEvent E;
    E.DayKind = kind;
    SetEventDay(E, day, kRuleMonth, kRuleYear);
    return E;
}

TEvent timeRule(uint8_t kind, uint8_t hour = 0, uint8_t minute = 0)
{
    TEvent E;
    E.TimeKind = kind;
    SetEventTime(E, hour, minute);
    return E;
}

TEvent exactDate(double value)
{
    TEvent E;
    E.DayKind = dkDate;
    SetEventDate(E, value);
    return E;
}

struct TextRow {
    const char* name;
    TEvent event;
    QString slovak, czech, english;
};

void expectTexts(const TextRow& row, QString (*text)(const TEvent&, Language))
{
    EXPECT_EQ(text(row.event, Language::Slovak), row.slovak) << row.name;
    EXPECT_EQ(text(row.event, Language::Czech), row.czech) << row.name;
    EXPECT_EQ(text(row.event, Language::English), row.english) << row.name;
}

} // namespace

TEST(AlertDayText, Table)
{
    const TextRow rows[] = {
        {"monday_in_small_letters", dayRule(dkWeek, 1), QStringLiteral("Každý pondelok"),
         QStringLiteral("Každé (-ou) pondelí"), QStringLiteral("Every monday")},
        {"tuesday", dayRule(dkWeek, 2), QStringLiteral("Každý utorok"), QStringLiteral("Každé (-ou) Úterí"),
         QStringLiteral("Every tuesday")},
        {"wednesday", dayRule(dkWeek, 3), QStringLiteral("Každý streda"),
         QStringLiteral("Každé (-ou) středa"), QStringLiteral("Every wedneday")},
        {"thursday_keeps_capital_with_diacritics", dayRule(dkWeek, 4), QStringLiteral("Každý Štvrtok"),
         QStringLiteral("Každé (-ou) Čtvrtek"), QStringLiteral("Every thursday")},
        {"friday", dayRule(dkWeek, 5), QStringLiteral("Každý piatok"), QStringLiteral("Každé (-ou) pátek"),
         QStringLiteral("Every friday")},
        {"saturday", dayRule(dkWeek, 6), QStringLiteral("Každý sobota"), QStringLiteral("Každé (-ou) sobota"),
         QStringLiteral("Every saturday")},
        {"sunday", dayRule(dkWeek, 7), QStringLiteral("Každý nedeľa"), QStringLiteral("Každé (-ou) neděle"),
         QStringLiteral("Every sunday")},
        {"weekday_outside_the_table_shows_its_number", dayRule(dkWeek, 9), QStringLiteral("Každý 9"),
         QStringLiteral("Každé (-ou) 9"), QStringLiteral("Every 9")},
        {"weekday_zero", dayRule(dkWeek, 0), QStringLiteral("Každý 0"), QStringLiteral("Každé (-ou) 0"),
         QStringLiteral("Every 0")},

        {"day_of_month_without_leading_zero", dayRule(dkMonth, 5), QStringLiteral("5. deň v mesiaci"),
         QStringLiteral("5. den v měsíci"), QStringLiteral("5. day of month")},
        {"day_of_month_15", dayRule(dkMonth, 15), QStringLiteral("15. deň v mesiaci"),
         QStringLiteral("15. den v měsíci"), QStringLiteral("15. day of month")},
        {"day_of_month_31", dayRule(dkMonth, 31), QStringLiteral("31. deň v mesiaci"),
         QStringLiteral("31. den v měsíci"), QStringLiteral("31. day of month")},

        {"first_day", dayRule(dkFirstLast, 1), QStringLiteral("Prvý deň v mesiaci"),
         QStringLiteral("První den v měsíci"), QStringLiteral("First day of month")},
        {"last_day", dayRule(dkFirstLast, 2), QStringLiteral("Posledný deň v mesiaci"),
         QStringLiteral("Poslední den v měsíci"), QStringLiteral("Last day of month")},
        {"any_other_first_last_is_last", dayRule(dkFirstLast, 5), QStringLiteral("Posledný deň v mesiaci"),
         QStringLiteral("Poslední den v měsíci"), QStringLiteral("Last day of month")},

        {"odd_days", dayRule(dkEvenOdd, 1), QStringLiteral("Každý nepárny deň"),
         QStringLiteral("Každý lichý den"), QStringLiteral("Every odd day")},
        {"even_days", dayRule(dkEvenOdd, 2), QStringLiteral("Každý párny deň"),
         QStringLiteral("Každý sudý den"), QStringLiteral("Every even day")},

        {"exact_date_short_form", exactDate(45356), QStringLiteral("5.3.2024"), QStringLiteral("5.3.2024"),
         QStringLiteral("5.3.2024")},
        {"exact_date_ignores_time_of_day", exactDate(45351.75), QStringLiteral("29.2.2024"),
         QStringLiteral("29.2.2024"), QStringLiteral("29.2.2024")},
        {"exact_date_that_is_no_date", exactDate(std::numeric_limits<double>::infinity()), QStringLiteral(""),
         QStringLiteral(""), QStringLiteral("")},

        {"every_day", dayRule(dkGroup, 1), QStringLiteral("Každý deň"), QStringLiteral("Každý den"),
         QStringLiteral("Every day")},
        {"working_days", dayRule(dkGroup, 2), QStringLiteral("Pondelok-Piatok"),
         QStringLiteral("Pondělí-Pátek"), QStringLiteral("Monday-Friday")},
        {"weekend", dayRule(dkGroup, 3), QStringLiteral("Sobota, Nedeľa"), QStringLiteral("Sobota, Neděle"),
         QStringLiteral("Saturday, Sunday")},
        {"larger_group_is_weekend", dayRule(dkGroup, 40), QStringLiteral("Sobota, Nedeľa"),
         QStringLiteral("Sobota, Neděle"), QStringLiteral("Saturday, Sunday")},

        {"unknown_day_kind_is_empty", dayRule(6, 1), QStringLiteral(""), QStringLiteral(""),
         QStringLiteral("")},
    };
    for (const TextRow& row : rows)
        expectTexts(row, DayText);
}

TEST(AlertTimeText, Table)
{
    const TextRow rows[] = {
        {"at_start", timeRule(tkPCStart), QStringLiteral("Pri spustení aplikácie"),
         QStringLiteral("Při spustení aplikace"), QStringLiteral("When application starts")},
        {"step_1", timeRule(tkMinute, 0, 1), QStringLiteral("V 5 minútu"), QStringLiteral("V 5 minutu"),
         QStringLiteral("At 5 minute")},
        {"step_3", timeRule(tkMinute, 0, 3), QStringLiteral("V 15 minútu"), QStringLiteral("V 15 minutu"),
         QStringLiteral("At 15 minute")},
        {"step_12", timeRule(tkMinute, 0, 12), QStringLiteral("V 60 minútu"), QStringLiteral("V 60 minutu"),
         QStringLiteral("At 60 minute")},
        {"half_day", timeRule(tkHalfDay), QStringLiteral("V polovici dňa (12:00)"),
         QStringLiteral("V půlce dne (12:00)"), QStringLiteral("At half a day (12:00)")},
        {"time_with_leading_zeros", timeRule(tkTime, 7, 5), QStringLiteral("O 07:05"),
         QStringLiteral("Ve 07:05"), QStringLiteral("At 07:05")},
        {"time_midnight", timeRule(tkTime, 0, 0), QStringLiteral("O 00:00"), QStringLiteral("Ve 00:00"),
         QStringLiteral("At 00:00")},
        {"time_evening", timeRule(tkTime, 23, 59), QStringLiteral("O 23:59"), QStringLiteral("Ve 23:59"),
         QStringLiteral("At 23:59")},
        {"time_ten_past_ten", timeRule(tkTime, 10, 10), QStringLiteral("O 10:10"), QStringLiteral("Ve 10:10"),
         QStringLiteral("At 10:10")},
        {"unknown_time_kind_is_empty", timeRule(4), QStringLiteral(""), QStringLiteral(""),
         QStringLiteral("")},
    };
    for (const TextRow& row : rows)
        expectTexts(row, TimeText);
}

TEST(AlertDayNames, ThreeLanguagesMondayFirst)
{
    EXPECT_EQ(DayNames(Language::Slovak),
              (QStringList{QStringLiteral("Pondelok"), QStringLiteral("Utorok"), QStringLiteral("Streda"),
                           QStringLiteral("Štvrtok"), QStringLiteral("Piatok"), QStringLiteral("Sobota"),
                           QStringLiteral("Nedeľa")}));
    EXPECT_EQ(DayNames(Language::Czech),
              (QStringList{QStringLiteral("Pondelí"), QStringLiteral("Úterí"), QStringLiteral("Středa"),
                           QStringLiteral("Čtvrtek"), QStringLiteral("Pátek"), QStringLiteral("Sobota"),
                           QStringLiteral("Neděle")}));
    EXPECT_EQ(DayNames(Language::English),
              (QStringList{QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wedneday"),
                           QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"),
                           QStringLiteral("Sunday")}));
    // Every name fits the 10 bytes the editor's list was laid out for.
    for (Language language : {Language::Slovak, Language::Czech, Language::English})
        for (const QString& name : DayNames(language))
            EXPECT_LE(name.size(), 10) << name.toStdString();
}
