// The calculators' answers, word for word, in both interface languages.
#include "calendar/calculators/calculators.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

using tools::MonthTally;

namespace
{

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// W, H, S summed over the tallies.
struct Sums {
    int working = 0, holidays = 0, weekend = 0;
    bool operator==(const Sums&) const = default;
};
Sums sums(const QList<MonthTally>& tallies)
{
    Sums s;
    for (const MonthTally& t : tallies) {
        s.working += t.WorkingDays;
        s.holidays += t.Holidays;
        s.weekend += t.WeekendDays;
    }
    return s;
}

} // namespace

TEST(DayCount, BothEndsIncludedInEitherOrder)
{
    const tools::Result r = tools::dayCount(d(2024, 3, 10), d(2024, 3, 1), Language::Slovak);
    EXPECT_EQ(r.heading, QStringLiteral("Počet dní medzi dátumami"));
    EXPECT_EQ(r.lines, QStringList{QStringLiteral("Počet dní medzi dátumami 1.3.2024 a 10.3.2024 je 10")});
    EXPECT_EQ(tools::dayCount(d(2024, 3, 1), d(2024, 3, 10), Language::Slovak), r);
    EXPECT_EQ(tools::dayCount(d(2024, 2, 29), d(2024, 2, 29), Language::Czech).lines,
              QStringList{QStringLiteral("Počet dnů mezi daty 29.2.2024 a 29.2.2024 je 1")});
    EXPECT_EQ(tools::dayCount(d(2023, 12, 31), d(2024, 12, 31), Language::Slovak).lines.first(),
              QStringLiteral("Počet dní medzi dátumami 31.12.2023 a 31.12.2024 je 367"));
    EXPECT_EQ(tools::dayCount(d(1, 1, 1), d(9999, 12, 31), Language::Slovak).lines.first(),
              QStringLiteral("Počet dní medzi dátumami 1.1.1 a 31.12.9999 je 3652059"));
}

TEST(WorkingDays, Tallies)
{
    struct Row {
        const char* name;
        QDate first, last;
        Language language;
        Sums expected;
    };
    const Row rows[] = {
        {"May 2024, Slovak holidays (1 and 8 May)", d(2024, 5, 1), d(2024, 5, 31), Language::Slovak, {21, 2, 8}},
        {"May 2024, Czech holidays", d(2024, 5, 1), d(2024, 5, 31), Language::Czech, {22, 1, 8}},
        {"April 2025: Good Friday and Easter Monday, Slovak", d(2025, 4, 1), d(2025, 4, 30), Language::Slovak,
         {20, 2, 8}},
        {"April 2025: Good Friday and Easter Monday, Czech", d(2025, 4, 1), d(2025, 4, 30), Language::Czech,
         {20, 2, 8}},
        {"1 January 2022 is a Saturday: weekend, not holiday", d(2022, 1, 1), d(2022, 1, 1), Language::Slovak,
         {0, 0, 1}},
        {"leap day 2024 is a Thursday", d(2024, 2, 29), d(2024, 2, 29), Language::Czech, {1, 0, 0}},
        {"6 January is a Slovak holiday only", d(2021, 1, 6), d(2021, 1, 6), Language::Slovak, {0, 1, 0}},
        {"", d(2021, 1, 6), d(2021, 1, 6), Language::Czech, {1, 0, 0}},
        {"28 October is a Czech holiday only", d(2021, 10, 28), d(2021, 10, 28), Language::Czech, {0, 1, 0}},
        {"", d(2021, 10, 28), d(2021, 10, 28), Language::Slovak, {1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<MonthTally> tallies = tools::tallyDays(row.first, row.last, row.language);
        EXPECT_EQ(sums(tallies), row.expected);
    }
}

TEST(WorkingDays, TalliesStandInCalendarOrderAcrossTheYear)
{
    const QList<MonthTally> tallies = tools::tallyDays(d(2000, 12, 15), d(2001, 1, 15), Language::Slovak);
    ASSERT_EQ(tallies.size(), 2);
    EXPECT_EQ(tallies[0].Month, 12);
    EXPECT_EQ(tallies[0].Year, 2000);
    EXPECT_EQ(tallies[1].Month, 1);
    EXPECT_EQ(tallies[1].Year, 2001);
    EXPECT_TRUE(tools::needsEarlyYearsWarning(d(2001, 1, 15), d(2000, 12, 15)));
    EXPECT_FALSE(tools::needsEarlyYearsWarning(d(2001, 1, 1), d(2001, 1, 15)));
}

TEST(WorkingDays, WholeTextWithBreakdown)
{
    const tools::Result sk = tools::workingDayCount(d(2024, 5, 2), d(2024, 4, 30), true, Language::Slovak);
    EXPECT_EQ(sk.heading, QStringLiteral("Počet pracovných dní medzi dátumami"));
    const QStringList expectedSk{
        QStringLiteral("Počet dní medzi dátumami:30.4.2024 a 2.5.2024 je 3"),
        QString(),
        QStringLiteral("Celkom"),
        QStringLiteral("  Pracovné dni: 2"),
        QStringLiteral("  Platené štátne sviatky SR: 1"),
        QStringLiteral("  Soboty / Nedele: 0"),
        QStringLiteral("  Celkom dní: 3"),
        QString(),
        QStringLiteral("Apríl 2024"),
        QStringLiteral("  Pracovné dni: 1"),
        QStringLiteral("  Platené štátne sviatky SR: 0"),
        QStringLiteral("  Soboty / Nedele: 0"),
        QStringLiteral("  Celkom dní: 1"),
        QString(),
        QStringLiteral("Máj 2024"),
        QStringLiteral("  Pracovné dni: 1"),
        QStringLiteral("  Platené štátne sviatky SR: 1"),
        QStringLiteral("  Soboty / Nedele: 0"),
        QStringLiteral("  Celkom dní: 2"),
        QString(),
    };
    EXPECT_EQ(sk.lines, expectedSk);

    const tools::Result cz = tools::workingDayCount(d(2024, 1, 20), d(2024, 3, 10), false, Language::Czech);
    EXPECT_EQ(cz.heading, QStringLiteral("Počet pracovních dnů mezi daty"));
    const QStringList expectedCz{
        QStringLiteral("Počet dnů mezi daty:20.1.2024 a 10.3.2024 je 51"),
        QString(),
        QStringLiteral("Celkem"),
        QStringLiteral("  Pracovní dny: 35"),
        QStringLiteral("  Placené státní svátky ČR: 0"),
        QStringLiteral("  Soboty / Neděle: 16"),
        QStringLiteral("  Celkem dnů: 51"),
        QString(),
    };
    EXPECT_EQ(cz.lines, expectedCz);
    // With the breakdown: three month blocks headed by the Czech month names.
    const QStringList detailed = tools::workingDayCount(d(2024, 1, 20), d(2024, 3, 10), true, Language::Czech).lines;
    EXPECT_EQ(detailed.size(), expectedCz.size() + 3 * 6);
    EXPECT_EQ(detailed[8], QStringLiteral("Leden 2024"));
    EXPECT_EQ(detailed[14], QStringLiteral("Únor 2024"));
    EXPECT_EQ(detailed[20], QStringLiteral("Březen 2024"));
}

TEST(WorkingDays, Warnings)
{
    EXPECT_EQ(tools::earlyYearsWarning(Language::Slovak),
              QStringLiteral("Z dôvodu neustálej zmeny dátumov sviatkov\nmôže byť výpočet počtu pracovných dní "
                             "pred\nrokom 2001 nepresný !!!\n\nBeriem na vedomie"));
    EXPECT_EQ(tools::earlyYearsWarning(Language::Czech),
              QStringLiteral("Z důvodu neustálý změny dátumů svátků\nmůže být výpočet počtu pracovních dnů "
                             "před\nrokem 2001 nepřesný !!!\n\nBeru na vědomí"));
    EXPECT_EQ(tools::holidayTablesWarning(Language::Slovak, d(2024, 1, 1)),
              QStringLiteral("Výpočet prebehne na základe definície štátnych sviatkov platných dňa 1.1.2024. Vo "
                             "vlastnom záujme preto používajte najnovšiu verziu programu (respektíve súboru "
                             "libdorvex.so), aby bol zohľadnený súčasný stav legislatívy. Pokiaľ požadujete "
                             "výpočet situovaný do vzdialenejšej minulosti, výsledok sa môže líšiť od správneho "
                             "počtu pracovných dní v súvislosti s inou definíciou štátnych sviatkov voči "
                             "dnešnému stavu!"));
    EXPECT_EQ(tools::holidayTablesWarning(Language::Czech, d(2024, 1, 1)),
              QStringLiteral("Výpočet proběhne na základě definice státních sviatků platných dne 1.1.2024. Vo "
                             "vlastním zájmu proto používejte nejnovší verzi programu (resp. souboru "
                             "libdorvex.so), aby byl zohledněn současný stav legislativy. Pokud požadujete "
                             "výpočet situován do vzdálenější minulosti, výsledek se může lišit od správného "
                             "počtu pracovních dnů v souvislosti s jinou definicí státních svátků vůči dnešnímu "
                             "stavu!"));
}

TEST(Prepocet, YearsWeeksDays)
{
    struct Row {
        const char* name;
        int days;
        Language language;
        tools::Result expected;
    };
    const Row rows[] = {
        {"800 in Slovak", 800, Language::Slovak,
         {QStringLiteral("800 dní je:"),
          {QStringLiteral("2 rokov, 10 týždňov a 0 dní, alebo"), QStringLiteral("2 rokov a 70 dní, alebo"),
           QStringLiteral("114 týždňov a 2 dní")}}},
        {"800 in Czech (the last line also in dní)", 800, Language::Czech,
         {QStringLiteral("800 dnů je:"),
          {QStringLiteral("2 roků, 10 týdnů a 0 dní, anebo"), QStringLiteral("2 roků a 70 dní, anebo"),
           QStringLiteral("114 týdnů a 2 dní")}}},
        {"negative counts truncate toward zero", -10, Language::Slovak,
         {QStringLiteral("-10 dní je:"),
          {QStringLiteral("0 rokov, -1 týždňov a -3 dní, alebo"), QStringLiteral("0 rokov a -10 dní, alebo"),
           QStringLiteral("-1 týždňov a -3 dní")}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tools::daysAsYearsWeeksDays(row.days, QString::number(row.days), row.language), row.expected);
    }
}

TEST(Calculators, IntegerFieldText)
{
    struct Row {
        const char* text;
        std::optional<int> expected;
    };
    const Row rows[] = {
        {"", std::nullopt},          {"  ", std::nullopt},         {"-", std::nullopt},
        {"12", 12},                  {" -5 ", -5},                 {"+7", 7},
        {"1e3", std::nullopt},       {"0x10", std::nullopt},       {"12 3", std::nullopt},
        {"2147483647", 2147483647},  {"2147483648", std::nullopt}, {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tools::parseInteger(QString::fromLatin1(row.text)), row.expected);
    }
    EXPECT_EQ(tools::notAnIntegerMessage(Language::Slovak, QString()), QStringLiteral("'' nie je platné celé číslo"));
    EXPECT_EQ(tools::notAnIntegerMessage(Language::Czech, QStringLiteral("x%1")),
              QStringLiteral("'x%1' není platné celé číslo"));
}

TEST(Vypocet, ShiftStaysWithinTheKnownDates)
{
    EXPECT_EQ(tools::shiftedDate(d(2024, 1, 1), 10), d(2024, 1, 11));
    EXPECT_EQ(tools::shiftedDate(d(2024, 2, 1), -10), d(2024, 1, 22));
    EXPECT_EQ(tools::shiftedDate(d(2024, 2, 28), 1), d(2024, 2, 29));
    EXPECT_EQ(tools::shiftedDate(d(9999, 12, 30), 1), d(9999, 12, 31));
    EXPECT_EQ(tools::shiftedDate(d(9999, 12, 31), 1), std::nullopt);
    EXPECT_EQ(tools::shiftedDate(d(1, 1, 1), -1), std::nullopt);
    EXPECT_EQ(tools::shiftedDate(d(2024, 1, 1), 3000000), std::nullopt);
    EXPECT_EQ(tools::shiftedDate(d(2024, 1, 1), -2147483647LL - 1), std::nullopt);

    EXPECT_EQ(tools::nthDay(d(2024, 1, 1), QStringLiteral("10"), d(2024, 1, 11), Language::Slovak),
              (tools::Result{QStringLiteral("Výpočet n-tého dňa"),
                             {QStringLiteral("Odo dňa 1.1.2024 po uplynutí 10 dní bude 11.1.2024")}}));
    EXPECT_EQ(tools::nthDay(d(2024, 1, 1), QStringLiteral("abc"), d(2024, 1, 1), Language::Czech),
              (tools::Result{QStringLiteral("Výpočet n-tého dne"),
                             {QStringLiteral("Ode dne 1.1.2024 po uplynutí abc dnů bude 1.1.2024")}}));
}

TEST(Rok, EasterHolidaysByTheLibrarysRule)
{
    EXPECT_EQ(tools::easterHolidays(2024, QStringLiteral("2024"), Language::Slovak),
              (tools::Result{QStringLiteral("Veľkonočné sviatky v roku 2024"),
                             {QStringLiteral("29.3.2024\tVeľkonočný piatok"),
                              QStringLiteral("31.3.2024\tVeľkonočná nedeľa"),
                              QStringLiteral("1.4.2024\tVeľkonočný pondelok")}}));
    EXPECT_EQ(tools::easterHolidays(2100, QStringLiteral("2100"), Language::Czech),
              (tools::Result{QStringLiteral("Velikonoční svátky v roce 2100"),
                             {QStringLiteral("26.3.2100\tVelikonoční pátek"),
                              QStringLiteral("28.3.2100\tVelikonoční neděle"),
                              QStringLiteral("29.3.2100\tVelikonoční pondělí")}}));
    // Good Friday in March, Easter Monday in April.
    EXPECT_EQ(tools::easterHolidays(2018, QStringLiteral("2018"), Language::Slovak).lines,
              (QStringList{QStringLiteral("30.3.2018\tVeľkonočný piatok"), QStringLiteral("1.4.2018\tVeľkonočná nedeľa"),
                           QStringLiteral("2.4.2018\tVeľkonočný pondelok")}));
}

namespace
{

// The option "Sviatky podľa zákona platného v danom roku": the tallies follow the law of the year.
TEST(WorkingDays, ByTheLawOfTheYearWhenTheOptionIsOn)
{
    const auto d = [](int y, int m, int day) { return QDate(y, m, day); };
    const struct {
        const char* name;
        Language language;
        QDate first, last;
        holidaylaw::RuleSet rules;
        tools::MonthTally expected;
    } rows[] = {
        // 17 November 2025, a Monday: a Slovak day off by the library's table, a working day by the law.
        {"Slovak, library", Language::Slovak, d(2025, 11, 10), d(2025, 11, 18), holidaylaw::RuleSet::Library,
         {11, 2025, 6, 2, 1}},
        {"Slovak, law", Language::Slovak, d(2025, 11, 10), d(2025, 11, 18), holidaylaw::RuleSet::Law,
         {11, 2025, 7, 2, 0}},
        // 1 May 2025, a Thursday: a Czech day off by the law only.
        {"Czech, library", Language::Czech, d(2025, 5, 1), d(2025, 5, 2), holidaylaw::RuleSet::Library,
         {5, 2025, 2, 0, 0}},
        {"Czech, law", Language::Czech, d(2025, 5, 1), d(2025, 5, 2), holidaylaw::RuleSet::Law,
         {5, 2025, 1, 0, 1}},
        // Good Friday 2015 was no Czech day off yet.
        {"Czech Good Friday 2015, law", Language::Czech, d(2015, 4, 3), d(2015, 4, 3), holidaylaw::RuleSet::Law,
         {4, 2015, 1, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(tools::tallyDays(r.first, r.last, r.language, r.rules), QList<tools::MonthTally>{r.expected});
    }
    EXPECT_TRUE(tools::workingDayCount(d(2025, 11, 10), d(2025, 11, 18), false, Language::Slovak,
                                       holidaylaw::RuleSet::Law)
                    .lines.contains(QStringLiteral("  Pracovné dni: 7")));
}

} // namespace
