// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators' answers, word for word, in both interface languages.
#include "calendar/calculators/calculators.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>
#include <utility>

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

// CPU time of the calling thread, in seconds: what the count itself costs, whatever else the machine
// runs at the same time.
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The least thread time of each of two actions over a few runs, taken in turns so that both meet the
// same machine (a busy machine slows both alike).
template <typename First, typename Second> std::pair<double, double> leastTimes(First&& first, Second&& second)
{
    std::pair<double, double> least{1e9, 1e9};
    for (int run = 0; run < 7; ++run) {
        double start = threadSeconds();
        first();
        least.first = std::min(least.first, threadSeconds() - start);
        start = threadSeconds();
        second();
        least.second = std::min(least.second, threadSeconds() - start);
    }
    return least;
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
              QStringLiteral("Počet dní medzi dátumami 1.1.0001 a 31.12.9999 je 3652059"));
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
    EXPECT_EQ(sk.allLines(), expectedSk);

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
    const QStringList detailed = tools::workingDayCount(d(2024, 1, 20), d(2024, 3, 10), true, Language::Czech).allLines();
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

// The month-at-a-time tallies against TallyDay's day-by-day ones, on spans of a day to a few years
// anywhere in the calendar, for both countries and both rule sets.
TEST(WorkingDays, MonthTalliesEqualTheDayByDayTallies)
{
    std::mt19937 random(2412);
    const qint64 first = tools::firstKnownDate().toJulianDay(), last = tools::lastKnownDate().toJulianDay();
    std::uniform_int_distribution<qint64> anyDay(first, last);
    const qint64 lengths[] = {0, 1, 40, 400, 1500};
    for (int i = 0; i < 400; ++i) {
        const QDate from = QDate::fromJulianDay(anyDay(random));
        const qint64 length = std::uniform_int_distribution<qint64>(0, lengths[i % 5])(random);
        const QDate to = QDate::fromJulianDay(std::min(last, from.toJulianDay() + length));
        const Language language = i % 2 ? Language::Slovak : Language::Czech;
        const auto rules = (i / 2) % 2 ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;
        SCOPED_TRACE(testing::Message() << from.toString(Qt::ISODate).toStdString() << ".."
                                        << to.toString(Qt::ISODate).toStdString() << " language " << int(language)
                                        << " rules " << int(rules));
        const QList<MonthTally> byDay = tools::tallyDays(from, to, language, rules);
        ASSERT_EQ(tools::tallyMonths(from, to, language, rules), byDay);
        const QStringList lines = tools::workingDayCount(from, to, false, language, rules).lines;
        const Sums s = sums(byDay);
        ASSERT_EQ(lines.at(3).section(u' ', -1).toInt(), s.working);
        ASSERT_EQ(lines.at(4).section(u' ', -1).toInt(), s.holidays);
        ASSERT_EQ(lines.at(5).section(u' ', -1).toInt(), s.weekend);
    }
    // The first and the last days of the calendar, in whole months.
    EXPECT_EQ(tools::tallyMonths(d(1, 1, 1), d(1, 3, 31), Language::Slovak),
              tools::tallyDays(d(1, 1, 1), d(1, 3, 31), Language::Slovak));
    EXPECT_EQ(tools::tallyMonths(d(9999, 11, 1), d(9999, 12, 31), Language::Czech, holidaylaw::RuleSet::Law),
              tools::tallyDays(d(9999, 11, 1), d(9999, 12, 31), Language::Czech, holidaylaw::RuleSet::Law));
}

TEST(WorkingDays, ADayOfAnEarlierMonthStillFindsItsTally)
{
    QList<MonthTally> tallies;
    tools::TallyDay(tallies, d(2024, 3, 4), Language::Slovak);
    tools::TallyDay(tallies, d(2024, 4, 4), Language::Slovak);
    tools::TallyDay(tallies, d(2024, 3, 5), Language::Slovak);
    ASSERT_EQ(tallies.size(), 2);
    EXPECT_EQ(tallies[0], (MonthTally{3, 2024, 2, 0, 0}));
    EXPECT_EQ(tallies[1], (MonthTally{4, 2024, 1, 0, 0}));
}

// The whole calendar: 119,988 months, six lines each, made only when asked for.
TEST(WorkingDays, TheWholeCalendarWithItsBreakdown)
{
    const tools::Result r = tools::workingDayCount(d(9999, 12, 31), d(1, 1, 1), true, Language::Slovak);
    ASSERT_TRUE(r.more);
    EXPECT_EQ(r.lineCount(), 8 + 119988 * 6);
    EXPECT_EQ(r.lines.at(0), QStringLiteral("Počet dní medzi dátumami:1.1.0001 a 31.12.9999 je 3652059"));
    EXPECT_EQ(r.line(8), QStringLiteral("Január 1"));
    EXPECT_EQ(r.line(r.lineCount() - 6), QStringLiteral("December 9999"));
    EXPECT_EQ(r.line(r.lineCount() - 2), QStringLiteral("  Celkom dní: 31"));
    EXPECT_EQ(r.line(r.lineCount() - 1), QString());
    // The totals agree with the month blocks.
    qint64 working = 0;
    for (qsizetype i = 9; i < r.lineCount(); i += 6)
        working += r.line(i).section(u' ', -1).toLongLong();
    EXPECT_EQ(QString::number(working), r.lines.at(3).section(u' ', -1));
}

// The count grows with the span no faster than linearly (the tally list was searched from its start for
// every new month: the whole calendar took 5 to 10 s): 8 times the span within 12 times the time.
TEST(WorkingDays, CountGrowsLinearlyWithTheSpan)
{
    struct Row {
        const char* name;
        std::function<void(int years)> count;
        int years;
    };
    const Row rows[] = {
        {"month by month with the breakdown",
         [](int years) {
             const tools::Result r = tools::workingDayCount(d(1000, 1, 1), d(999 + years, 12, 31), true,
                                                            Language::Slovak, holidaylaw::RuleSet::Law);
             ASSERT_EQ(r.lineCount(), 8 + years * 12 * 6);
         },
         1000},
        {"TallyDay day by day",
         [](int years) {
             ASSERT_EQ(tools::tallyDays(d(1000, 1, 1), d(999 + years, 12, 31), Language::Czech).size(), years * 12);
         },
         60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.count(row.years); // made once: the running totals of the rules
        const auto [once, eight] = leastTimes([&] { row.count(row.years); }, [&] { row.count(8 * row.years); });
        EXPECT_LE(eight, 12 * once) << "span " << row.years << " years: " << once << " s, 8 times: " << eight << " s";
    }
}

TEST(WorkingDays, ACancelledCountGivesNothing)
{
    tools::CountProgress progress;
    progress.cancel = true;
    EXPECT_EQ(tools::workingDayCount(d(1, 1, 1), d(9999, 12, 31), true, Language::Czech,
                                     holidaylaw::RuleSet::Library, progress),
              std::nullopt);
    EXPECT_EQ(progress.total, 119988);
    EXPECT_LT(progress.done, progress.total);

    tools::CountProgress running;
    ASSERT_TRUE(tools::workingDayCount(d(1, 1, 1), d(2000, 12, 31), true, Language::Czech,
                                       holidaylaw::RuleSet::Library, running));
    EXPECT_EQ(running.done, running.total);
    EXPECT_EQ(running.total, 24000);
    // Without the breakdown the totals need no months.
    tools::CountProgress totals;
    totals.cancel = true;
    EXPECT_TRUE(tools::workingDayCount(d(1, 1, 1), d(9999, 12, 31), false, Language::Czech,
                                       holidaylaw::RuleSet::Library, totals));
}

// With the option "Sviatky podľa zákona platného v danom roku" the warning says that the count follows
// the law of each year, not the library's tables of one day.
TEST(WorkingDays, TheWarningNamesTheRulesOfTheCount)
{
    struct Row {
        const char* name;
        Language language;
        holidaylaw::RuleSet rules;
        const char* expected;
    };
    const Row rows[] = {
        {"Slovak, by the law", Language::Slovak, holidaylaw::RuleSet::Law,
         "Výpočet prebehne na základe štátnych sviatkov a dní pracovného pokoja podľa zákona platného v danom "
         "roku (roky pred rokom 1993 podľa zákona platného v roku 1993). Štátny sviatok, ktorý zákon "
         "nestanovil ako deň pracovného pokoja, sa počíta ako pracovný deň. Vo vlastnom záujme preto "
         "používajte najnovšiu verziu programu, aby bol zohľadnený súčasný stav legislatívy!"},
        {"Czech, by the law", Language::Czech, holidaylaw::RuleSet::Law,
         "Výpočet proběhne na základě státních svátků a dnů pracovního klidu podle zákona platného v daném "
         "roce (roky před rokem 1993 podle zákona platného v roce 1993). Státní svátek, který zákon "
         "nestanovil jako den pracovního klidu, se počítá jako pracovní den. Ve vlastním zájmu proto "
         "používejte nejnovější verzi programu, aby byl zohledněn současný stav legislativy!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tools::holidayTablesWarning(row.language, d(2001, 11, 18), row.rules),
                  QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(tools::holidayTablesWarning(Language::Czech, d(2001, 11, 18), holidaylaw::RuleSet::Library),
              tools::holidayTablesWarning(Language::Czech, d(2001, 11, 18)));
}

} // namespace
