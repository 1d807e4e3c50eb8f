// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "greeter/greeting.h"

#include "calendar/settings/settings.h"
#include "platform/datevalue.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

using greeter::GreeterSettings;
using greeter::MakeGreeting;

namespace
{

TInformaciaRec info(const QDate& day, uint8_t dayKind, const QString& text)
{
    return TInformaciaRec{3, dayKind, datevalue::fromDate(day), text};
}

TInformacie listOf(const QList<TInformaciaRec>& records)
{
    TInformacie list;
    for (const TInformaciaRec& r : records)
        list.AddItem(r);
    return list;
}

GreeterSettings czech()
{
    GreeterSettings s;
    s.language = Language::Czech;
    s.holidays = NameCalendar::Czech;
    return s;
}

} // namespace

TEST(Greeting, NamesOfTodayAndTomorrowInBothCalendars)
{
    struct Row {
        const char* name;
        QDate today;
        GreeterSettings settings;
        const char16_t* sk;
        const char16_t* skTomorrow;
        const char16_t* cz;
        const char16_t* czTomorrow;
    };
    const Row rows[] = {
        {"ordinary day", QDate(2024, 12, 23), {}, u"Dnes - Nadežda", u"Zajtra - Adam, Eva", u"Dnes - Vlasta",
         u"Zajtra - Adam, Eva"},
        {"Czech interface says Zítra", QDate(2025, 3, 5), czech(), u"Dnes - Fridrich",
         u"Zítra - Radoslav, Radoslava", u"Dnes - Kazimír", u"Zítra - Miroslav"},
        {"31 December: tomorrow is 1 January, nobody's day", QDate(2024, 12, 31), {}, u"Dnes - Silvester",
         u"Zajtra - ", u"Dnes - Silvestr", u"Zajtra - "},
        {"1 January: the prefix alone", QDate(2025, 1, 1), {}, u"Dnes - ", u"Zajtra - Alexandra, Karina",
         u"Dnes - ", u"Zajtra - Karina"},
        {"29 February of a leap year", QDate(2024, 2, 29), {}, u"Dnes - Radomír", u"Zajtra - Albín", u"Dnes - Horymír",
         u"Zajtra - Bedřich"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const greeter::Greeting g = MakeGreeting(row.today, row.settings, TInformacie{});
        EXPECT_EQ(g.lblSK, QString::fromUtf16(row.sk));
        EXPECT_EQ(g.lblSKZajtra, QString::fromUtf16(row.skTomorrow));
        EXPECT_EQ(g.lblCZ, QString::fromUtf16(row.cz));
        EXPECT_EQ(g.lblCZZajtra, QString::fromUtf16(row.czTomorrow));
    }
}

TEST(Greeting, CaptionsInEachLanguage)
{
    const greeter::Greeting sk = MakeGreeting(QDate(2024, 5, 1), GreeterSettings{}, TInformacie{});
    EXPECT_EQ(sk.gbSK, QStringLiteral("Meniny SK"));
    EXPECT_EQ(sk.gbCZ, QStringLiteral("Meniny CZ"));
    EXPECT_EQ(sk.chkNezobrazovat, QStringLiteral("Od teraz &nezobrazovať"));
    EXPECT_EQ(sk.informationsCaption, QStringLiteral("Informácie:"));
    const greeter::Greeting cz = MakeGreeting(QDate(2024, 5, 1), czech(), TInformacie{});
    EXPECT_EQ(cz.gbSK, QStringLiteral("Jmeniny SK"));
    EXPECT_EQ(cz.gbCZ, QStringLiteral("Jmeniny CZ"));
    EXPECT_EQ(cz.chkNezobrazovat, QStringLiteral("Od teď &nezobrazovat"));
    EXPECT_EQ(cz.informationsCaption, QStringLiteral("Informace:"));
    EXPECT_EQ(greeter::RemovalErrorText(Language::Slovak),
              QStringLiteral("Nastala chyba - uistite sa, že ste nemenili\nsúbor zorvanik.ini"));
    EXPECT_EQ(greeter::RemovalErrorText(Language::Czech),
              QStringLiteral("Nastala chyba - ujištěte se, že jste nemněnili\nsoubor zorvanik.ini"));
}

TEST(Greeting, InformationsCountedToToday)
{
    const QDate today(2024, 12, 23);
    GreeterSettings hidden;
    hidden.showInformations = false;
    GreeterSettings czechInterfaceSlovakHolidays = czech();
    czechInterfaceSlovakHolidays.holidays = NameCalendar::Slovak;
    struct Row {
        const char* name;
        GreeterSettings settings;
        QList<TInformaciaRec> records;
        QStringList lines;
    };
    const Row rows[] = {
        {"no informations, no lines", {}, {}, {}},
        {"Christmas Eve seen the day before", {}, {info(QDate(2024, 12, 24), 0, QStringLiteral("Vianoc"))},
         {QStringLiteral("1 dní do Vianoc")}},
        {"a past day counts since", {}, {info(QDate(2024, 12, 1), 0, QStringLiteral("adventu"))},
         {QStringLiteral("22 dní od adventu")}},
        {"today itself counts 0 until", {}, {info(today, 0, QStringLiteral("dnes"))},
         {QStringLiteral("0 dní do dnes")}},
        // 24 to 31 December 2024 in Slovakia: 27, 30, 31 are working days (24, 25, 26 holidays, 28-29
        // the weekend); counted from 23 December, both ends in, less one.
        {"working days by the holiday table of the settings",
         {},
         {info(QDate(2024, 12, 31), 1, QStringLiteral("konca roka"))},
         {QStringLiteral("3 pracovných dní do konca roka")}},
        {"Czech connectives",
         czechInterfaceSlovakHolidays,
         {info(QDate(2024, 12, 24), 0, QStringLiteral("Vánoc"))},
         {QStringLiteral("1 dnů do Vánoc")}},
        {"five informations in file order",
         {},
         {info(QDate(2024, 12, 24), 0, QStringLiteral("a")), info(QDate(2024, 12, 25), 0, QStringLiteral("b")),
          info(QDate(2024, 12, 26), 0, QStringLiteral("c")), info(QDate(2024, 12, 27), 0, QStringLiteral("d")),
          info(QDate(2024, 12, 28), 0, QStringLiteral("e"))},
         {QStringLiteral("1 dní do a"), QStringLiteral("2 dní do b"), QStringLiteral("3 dní do c"),
          QStringLiteral("4 dní do d"), QStringLiteral("5 dní do e")}},
        {"Stavovy/Meniny 0 hides them", hidden, {info(QDate(2024, 12, 24), 0, QStringLiteral("Vianoc"))}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MakeGreeting(today, row.settings, listOf(row.records)).informations, row.lines);
    }
}

TEST(Greeting, InformationGroupGrowsByTwentyFourPixelsALine)
{
    const greeter::InformationGroup three = greeter::InformationGroupGeometry(3);
    EXPECT_EQ(three.group, QRect(0, 194, 241, 97));
    ASSERT_EQ(three.lines.size(), 3);
    EXPECT_EQ(three.lines[0], QRect(8, 24, 225, 14));
    EXPECT_EQ(three.lines[1], QRect(8, 48, 225, 14));
    EXPECT_EQ(three.lines[2], QRect(8, 72, 225, 14));
    EXPECT_EQ(greeter::InformationGroupGeometry(1).group.height(), 49);
    EXPECT_EQ(greeter::InformationGroupGeometry(5).group.height(), 145);
    const greeter::InformationGroup wide = greeter::InformationGroupGeometry(1, 40);
    EXPECT_EQ(wide.group.width(), 281);
    EXPECT_EQ(wide.lines[0].width(), 265);
    EXPECT_EQ(greeter::InformationGroupGeometry(1, -10).group.width(), 241);
}

TEST(Greeting, SettingsReadWithTheirDefaults)
{
    const GreeterSettings none = greeter::readGreeterSettings(core::readSettings(IniFile{}));
    EXPECT_EQ(none.language, Language::Slovak);
    EXPECT_EQ(none.holidays, NameCalendar::Slovak);
    EXPECT_TRUE(none.showInformations);
    const GreeterSettings set = greeter::readGreeterSettings(
        core::readSettings(IniFile::fromBytes("[moznosti]\npslovencina=0\nSlovencina=0\n[Stavovy]\nMeniny=0\n")));
    EXPECT_EQ(set.language, Language::Czech);
    EXPECT_EQ(set.holidays, NameCalendar::Czech);
    EXPECT_FALSE(set.showInformations);
}
