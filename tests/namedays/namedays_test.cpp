// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedays/namedays.h"
#include "platform/cp1250.h"

#include <gtest/gtest.h>

using namespace namedays;

// Readable failure messages for texts with accented letters.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{

constexpr NameCalendar kCalendars[] = {NameCalendar::Slovak, NameCalendar::Czech};
constexpr Language kLanguages[] = {Language::Slovak, Language::Czech};

struct CalendarCounts {
    int days = 0;
    int nonEmpty = 0;
    int names = 0;
    int multiName = 0;
};

CalendarCounts countCalendar(NameCalendar calendar)
{
    CalendarCounts counts;
    for (int month = 1; month <= 12; ++month) {
        for (const MonthDay& row : NamesOfMonth(calendar, month)) {
            ++counts.days;
            const QStringList names = SplitNameDayEntry(row.entry);
            counts.nonEmpty += names.isEmpty() ? 0 : 1;
            counts.names += int(names.size());
            counts.multiName += names.size() > 1 ? 1 : 0;
        }
    }
    return counts;
}

QList<QString> texts(const QList<DayText>& rows)
{
    QList<QString> out;
    for (const DayText& row : rows)
        out.append(DayMonthText(row.day, row.month) + u' ' + row.text);
    return out;
}

} // namespace

TEST(NameDayTables, CountsOfBothCalendars)
{
    const CalendarCounts sk = countCalendar(NameCalendar::Slovak);
    EXPECT_EQ(sk.days, 366);
    EXPECT_EQ(sk.nonEmpty, 362);
    EXPECT_EQ(sk.names, 401);
    EXPECT_EQ(sk.multiName, 38);
    const CalendarCounts cz = countCalendar(NameCalendar::Czech);
    EXPECT_EQ(cz.days, 366);
    EXPECT_EQ(cz.nonEmpty, 357);
    EXPECT_EQ(cz.names, 370);
    EXPECT_EQ(cz.multiName, 13);
}

TEST(NameDayTables, MonthLengthsWithFebruaryAlways29)
{
    const int expected[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthLength(month), expected[month - 1]) << month;
        for (NameCalendar calendar : kCalendars)
            EXPECT_EQ(NamesOfMonth(calendar, month).size(), expected[month - 1]) << month;
    }
    EXPECT_EQ(MonthLength(0), 0);
    EXPECT_EQ(MonthLength(13), 0);
}

TEST(NameDayTables, EmptyDaysAreExactlyTheListedOnes)
{
    const struct {
        NameCalendar calendar;
        QList<QString> emptyDays;
    } cases[] = {
        {NameCalendar::Slovak, {"1.1", "1.5", "2.11", "25.12"}},
        {NameCalendar::Czech, {"1.1", "6.1", "23.4", "1.5", "8.5", "6.7", "29.10", "2.11", "25.12"}},
    };
    for (const auto& c : cases) {
        QList<QString> found;
        for (int month = 1; month <= 12; ++month)
            for (const MonthDay& row : NamesOfMonth(c.calendar, month))
                if (row.entry.isEmpty())
                    found.append(DayMonthText(row.day, month));
        EXPECT_EQ(found, c.emptyDays);
    }
}

TEST(NameDayTables, EveryTextHasACodePage1250FormAndSurvivesTheRoundTrip)
{
    QStringList all;
    for (NameCalendar calendar : kCalendars)
        for (int month = 1; month <= 12; ++month)
            for (const MonthDay& row : NamesOfMonth(calendar, month))
                all.append(row.entry);
    for (Language language : kLanguages) {
        for (int n = 1; n <= 7; ++n)
            all << WeekdayName(language, n) << WeekdayShortName(language, n);
        for (int n = 1; n <= 12; ++n)
            all << MonthName(language, n);
    }
    for (const QString& text : all) {
        EXPECT_TRUE(cp1250::representable(text)) << text.toStdString();
        EXPECT_EQ(cp1250::decode(cp1250::encode(text)), text) << text.toStdString();
        EXPECT_FALSE(text.startsWith(u' ') || text.endsWith(u' ') || text.contains(u"  "))
            << text.toStdString();
    }
}

TEST(NameDayTables, NamesAreNonEmptyAndFreeOfSeparators)
{
    for (NameCalendar calendar : kCalendars)
        for (int month = 1; month <= 12; ++month)
            for (const MonthDay& row : NamesOfMonth(calendar, month))
                for (const QString& name : SplitNameDayEntry(row.entry)) {
                    EXPECT_FALSE(name.isEmpty()) << DayMonthText(row.day, month).toStdString();
                    EXPECT_FALSE(name.contains(u',') || name.contains(u' ') || name.contains(u';'))
                        << name.toStdString();
                }
}

TEST(NameDayEntry, KnownDays)
{
    const struct {
        const char* row;
        NameCalendar calendar;
        int month, day;
        QString expected;
    } cases[] = {
        {"two names", NameCalendar::Slovak, 1, 2, "Alexandra, Karina"},
        {"czech 2 January", NameCalendar::Czech, 1, 2, "Karina"},
        {"slovak new year empty", NameCalendar::Slovak, 1, 1, ""},
        {"czech new year empty", NameCalendar::Czech, 1, 1, ""},
        {"slovak leap day", NameCalendar::Slovak, 2, 29, u"Radomír"_qs},
        {"czech leap day", NameCalendar::Czech, 2, 29, u"Horymír"_qs},
        {"czech epiphany empty", NameCalendar::Czech, 1, 6, ""},
        {"czech 7 January", NameCalendar::Czech, 1, 7, "Vilma"},
        {"stored form Rodtislav", NameCalendar::Czech, 4, 19, "Rodtislav"},
        {"stored form Rúžena", NameCalendar::Czech, 3, 13, u"Rúžena"_qs},
        {"repeated Ida 15", NameCalendar::Czech, 3, 15, "Ida"},
        {"repeated Ida 16", NameCalendar::Czech, 3, 16, "Ida"},
        {"capital Ľ", NameCalendar::Slovak, 3, 17, u"Ľubica"_qs},
        {"three names", NameCalendar::Slovak, 6, 29, "Peter, Pavol, Petra"},
        {"last day slovak", NameCalendar::Slovak, 12, 31, "Silvester"},
        {"last day czech", NameCalendar::Czech, 12, 31, "Silvestr"},
        {"day past month end", NameCalendar::Slovak, 2, 30, ""},
        {"day 31 of a 30-day month", NameCalendar::Czech, 4, 31, ""},
        {"month 0", NameCalendar::Slovak, 0, 1, ""},
        {"month 13", NameCalendar::Czech, 13, 1, ""},
        {"day 0", NameCalendar::Slovak, 3, 0, ""},
        {"negative day", NameCalendar::Slovak, 3, -5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameDayEntry(c.calendar, c.month, c.day), c.expected) << c.row;
}

TEST(NameDayEntry, FirstAndLastDayOfEveryMonthCatchAShiftedMonth)
{
    const struct {
        NameCalendar calendar;
        int month, lastDay;
        QString last, first;
    } cases[] = {
        {NameCalendar::Slovak, 1, 31, u"Emil"_qs, u""_qs},
        {NameCalendar::Slovak, 2, 29, u"Radomír"_qs, u"Tatiana"_qs},
        {NameCalendar::Slovak, 3, 31, u"Benjamín"_qs, u"Albín"_qs},
        {NameCalendar::Slovak, 4, 30, u"Anastázia"_qs, u"Hugo"_qs},
        {NameCalendar::Slovak, 5, 31, u"Petrana, Petronela"_qs, u""_qs},
        {NameCalendar::Slovak, 6, 30, u"Melánia"_qs, u"Žaneta"_qs},
        {NameCalendar::Slovak, 7, 31, u"Ignác"_qs, u"Diana"_qs},
        {NameCalendar::Slovak, 8, 31, u"Nora"_qs, u"Božidara"_qs},
        {NameCalendar::Slovak, 9, 30, u"Jarolím"_qs, u"Drahoslava"_qs},
        {NameCalendar::Slovak, 10, 31, u"Aurélia"_qs, u"Arnold"_qs},
        {NameCalendar::Slovak, 11, 30, u"Andrej, Ondrej"_qs, u"Denis, Denisa"_qs},
        {NameCalendar::Slovak, 12, 31, u"Silvester"_qs, u"Edmund"_qs},
        {NameCalendar::Czech, 1, 31, u"Marika"_qs, u""_qs},
        {NameCalendar::Czech, 2, 29, u"Horymír"_qs, u"Hynek"_qs},
        {NameCalendar::Czech, 3, 31, u"Kvido"_qs, u"Bedřich"_qs},
        {NameCalendar::Czech, 4, 30, u"Blahoslav"_qs, u"Hugo"_qs},
        {NameCalendar::Czech, 5, 31, u"Kamila"_qs, u""_qs},
        {NameCalendar::Czech, 6, 30, u"Šárka"_qs, u"Laura"_qs},
        {NameCalendar::Czech, 7, 31, u"Ignác"_qs, u"Jaroslava"_qs},
        {NameCalendar::Czech, 8, 31, u"Pavlína"_qs, u"Oskar"_qs},
        {NameCalendar::Czech, 9, 30, u"Jeroným"_qs, u"Linda, Samuel"_qs},
        {NameCalendar::Czech, 10, 31, u"Tadeáš"_qs, u"Igor"_qs},
        {NameCalendar::Czech, 11, 30, u"Ondřej"_qs, u"Felix"_qs},
        {NameCalendar::Czech, 12, 31, u"Silvestr"_qs, u"Iva"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameDayEntry(c.calendar, c.month, 1), c.first) << c.month;
        EXPECT_EQ(NameDayEntry(c.calendar, c.month, c.lastDay), c.last) << c.month;
    }
}

TEST(SplitNameDayEntry, CutsAtCommaBlank)
{
    const struct {
        QString entry;
        QStringList names;
    } cases[] = {
        {"", {}},
        {"Ema", {"Ema"}},
        {"Alexandra, Karina", {"Alexandra", "Karina"}},
        {NameDayEntry(NameCalendar::Slovak, 6, 29), {"Peter", "Pavol", "Petra"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitNameDayEntry(c.entry), c.names) << c.entry.toStdString();
}

TEST(FindNameDays, MatchesAsciiLettersWithoutCaseOnly)
{
    const struct {
        const char* row;
        NameCalendar calendar;
        QString query;
        QList<QString> expected;
    } cases[] = {
        {"empty query finds nothing", NameCalendar::Slovak, "", {}},
        {"accented small letter keeps its case", NameCalendar::Slovak, u"ľub"_qs, {}},
        {"accented capital matches itself", NameCalendar::Slovak, u"Ľubica"_qs, {u"17.3 Ľubica"_qs}},
        {"query spans the separator", NameCalendar::Slovak, "r, p", {"29.6 Peter, Pavol, Petra"}},
        {"part of a name in any case", NameCalendar::Czech, "oRyM", {u"29.2 Horymír"_qs}},
        {"czech repeated name", NameCalendar::Czech, "ida", {"15.3 Ida", "16.3 Ida"}},
        {"nothing found", NameCalendar::Czech, "qqq", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(FindNameDays(c.calendar, c.query)), c.expected) << c.row;
}

TEST(FindNameDays, MilFindsEveryEntryContainingMilInDateOrder)
{
    const QList<DayText> found = FindNameDays(NameCalendar::Slovak, "mil");
    const QList<QString> got = texts(found);
    for (const char* expected : {"31.1 Emil", "13.3 Vlastimil", "9.4 Milena", "3.3 Bohumil, Bohumila"})
        EXPECT_TRUE(got.contains(QString::fromUtf8(expected))) << expected;
    int previous = 0;
    for (const DayText& row : found) {
        EXPECT_TRUE(UpperAsciiLetters(row.text).contains(u"MIL")) << row.text.toStdString();
        EXPECT_EQ(row.text, NameDayEntry(NameCalendar::Slovak, row.month, row.day));
        const int key = row.month * 100 + row.day;
        EXPECT_GT(key, previous);
        previous = key;
    }
    // Every entry holding MIL after conversion is found, none twice.
    int expectedCount = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= MonthLength(month); ++day)
            expectedCount +=
                UpperAsciiLetters(NameDayEntry(NameCalendar::Slovak, month, day)).contains(u"MIL");
    EXPECT_EQ(found.size(), expectedCount);
}

TEST(FindNameDays, LeapDayIsSearched)
{
    EXPECT_EQ(texts(FindNameDays(NameCalendar::Slovak, "radom")), QList<QString>{u"29.2 Radomír"_qs});
}

TEST(NamesByLetter, FirstCharacterComparedExactly)
{
    const struct {
        const char* row;
        NameCalendar calendar;
        QChar letter;
        QList<QString> expected;
    } cases[] = {
        {"first name of an entry", NameCalendar::Slovak, u'X', {u"2.6 Xénia"_qs}},
        {"small letter is not a capital", NameCalendar::Slovak, u'x', {}},
        {"capital with caron",
         NameCalendar::Slovak,
         QChar(0x017D),
         {u"2.5 Žigmund"_qs, u"15.5 Žofia"_qs, u"23.5 Želmíra"_qs, u"1.6 Žaneta"_qs}},
        {"second name of an entry",
         NameCalendar::Slovak,
         u'O',
         {"2.6 Oxana", u"25.6 Olívia"_qs, "7.7 Oliver", u"23.7 Oľga"_qs, u"8.8 Oskár"_qs, "10.9 Oleg",
          "17.9 Olympia", "30.11 Ondrej", "3.12 Oldrich", "5.12 Oto", u"12.12 Otília"_qs}},
        {"accented capital is its own letter", NameCalendar::Czech, QChar(0x0158), {u"12.3 Řehoř"_qs}},
        {"separator character finds nothing", NameCalendar::Czech, u',', {}},
        {"blank finds nothing", NameCalendar::Czech, u' ', {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(NamesByLetter(c.calendar, c.letter)), c.expected) << c.row;
}

TEST(NamesByLetter, DayWithTwoMatchingNamesGivesTwoRowsInEntryOrder)
{
    const QList<QString> found = texts(NamesByLetter(NameCalendar::Czech, u'R'));
    ASSERT_GE(found.size(), 2);
    EXPECT_EQ(found.mid(found.size() - 2), (QList<QString>{"15.12 Radana", "15.12 Radan"}));
    EXPECT_EQ(found.front(), "3.1 Radmila");
}

TEST(NamesOfMonth, FebruaryEndsWithTheLeapDayAndKeepsEmptyDays)
{
    for (NameCalendar calendar : kCalendars) {
        const QList<MonthDay> february = NamesOfMonth(calendar, 2);
        ASSERT_EQ(february.size(), 29);
        EXPECT_EQ(february.back().day, 29);
        EXPECT_EQ(february.back().entry, NameDayEntry(calendar, 2, 29));
        const QList<MonthDay> january = NamesOfMonth(calendar, 1);
        EXPECT_EQ(january.front(), (MonthDay{1, ""}));
    }
    EXPECT_TRUE(NamesOfMonth(NameCalendar::Slovak, 0).isEmpty());
    EXPECT_TRUE(NamesOfMonth(NameCalendar::Czech, 13).isEmpty());
}

TEST(CalendarWords, WeekdaysAndMonthsInBothLanguages)
{
    const struct {
        Language language;
        int number;
        QString weekday, weekdayShort, month;
    } cases[] = {
        {Language::Slovak, 1, "Pondelok", "Po", u"Január"_qs},
        {Language::Czech, 1, u"Pondelí"_qs, "Po", "Leden"},
        {Language::Slovak, 2, "Utorok", "Ut", u"Február"_qs},
        {Language::Czech, 2, u"Úterí"_qs, u"Út"_qs, u"Únor"_qs},
        {Language::Czech, 3, u"Středa"_qs, "St", u"Březen"_qs},
        {Language::Slovak, 4, u"Štvrtok"_qs, u"Št"_qs, u"Apríl"_qs},
        {Language::Czech, 4, u"Čtvrtek"_qs, u"Čt"_qs, "Duben"},
        {Language::Czech, 5, u"Pátek"_qs, u"Pá"_qs, u"Květen"_qs},
        {Language::Slovak, 7, u"Nedeľa"_qs, "Ne", u"Júl"_qs},
        {Language::Czech, 7, u"Neděle"_qs, "Ne", u"Červenec"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdayName(c.language, c.number), c.weekday) << c.number;
        EXPECT_EQ(WeekdayShortName(c.language, c.number), c.weekdayShort) << c.number;
        EXPECT_EQ(MonthName(c.language, c.number), c.month) << c.number;
    }
    EXPECT_EQ(MonthName(Language::Slovak, 12), "December");
    EXPECT_EQ(MonthName(Language::Czech, 12), "Prosinec");
    EXPECT_EQ(MonthName(Language::Czech, 9), u"Září"_qs);
    EXPECT_EQ(MonthName(Language::Czech, 10), u"Říjen"_qs);
    for (Language language : kLanguages) {
        EXPECT_EQ(WeekdayName(language, 0), "");
        EXPECT_EQ(WeekdayName(language, 8), "");
        EXPECT_EQ(WeekdayShortName(language, -1), "");
        EXPECT_EQ(MonthName(language, 0), "");
        EXPECT_EQ(MonthName(language, 13), "");
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(WeekdayShortName(language, n).size(), 2);
    }
}

TEST(CalendarWords, DayMonthTextHasNoLeadingZerosNorTrailingStop)
{
    EXPECT_EQ(DayMonthText(2, 1), "2.1");
    EXPECT_EQ(DayMonthText(29, 2), "29.2");
    EXPECT_EQ(DayMonthText(31, 12), "31.12");
}

TEST(UpperAsciiLetters, OnlyAToZChange)
{
    EXPECT_EQ(UpperAsciiLetters(u"abz AZ ľščťžýáíé Ľ 09,"_qs), u"ABZ AZ ľščťžýáíé Ľ 09,"_qs);
}

TEST(FindNameDaysIgnoringAccents, FindsNamesTypedWithoutAccents)
{
    const struct {
        const char* row;
        NameCalendar calendar;
        QString query;
        QList<QString> expected;
    } cases[] = {
        {"Lubica finds Ľubica", NameCalendar::Slovak, "Lubica", {u"17.3 Ľubica"_qs}},
        {"small letters, no accents", NameCalendar::Slovak, "lubica", {u"17.3 Ľubica"_qs}},
        {"stepan finds Štěpán", NameCalendar::Czech, "stepan", {u"26.12 Štěpán"_qs}},
        {"accents typed still match", NameCalendar::Czech, u"ŠTĚPÁN"_qs, {u"26.12 Štěpán"_qs}},
        {"a wrong accent matches too", NameCalendar::Czech, u"štépan"_qs, {u"26.12 Štěpán"_qs}},
        {"empty query finds nothing", NameCalendar::Slovak, "", {}},
        {"a lone mark finds nothing", NameCalendar::Slovak, QString(QChar(0x030C)), {}},
        {"nothing found", NameCalendar::Czech, "qqq", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(FindNameDaysIgnoringAccents(c.calendar, c.query)), c.expected) << c.row;
}

// Over both whole tables: every name, typed without accents, finds its day exactly once, with the entry
// as written; every name folds to plain letters a user can type on any keyboard.
TEST(FindNameDaysIgnoringAccents, NoNameLostOrDoubled)
{
    for (const NameCalendar calendar : {NameCalendar::Slovak, NameCalendar::Czech}) {
        int names = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= MonthLength(month); ++day) {
                const QString entry = NameDayEntry(calendar, month, day);
                for (const QString& name : SplitNameDayEntry(entry)) {
                    ++names;
                    const QString folded = FoldAccents(name);
                    for (const QChar c : folded)
                        ASSERT_TRUE((c >= u'a' && c <= u'z') || c == u' ' || c == u'-' || c == u'.')
                            << name.toStdString() << " folds to " << folded.toStdString();
                    const QList<DayText> found = FindNameDaysIgnoringAccents(calendar, folded);
                    const auto here = std::count_if(found.begin(), found.end(), [&](const DayText& row) {
                        return row.day == day && row.month == month;
                    });
                    ASSERT_EQ(here, 1) << name.toStdString();
                    for (const DayText& row : found)
                        ASSERT_EQ(row.text, NameDayEntry(calendar, row.month, row.day));
                }
            }
        }
        EXPECT_GT(names, 300);
    }
}

TEST(FindNameDaysIgnoringAccents, TheDescribedSearchStaysAsItWas)
{
    // The described search still tells accents apart; only the new one folds them.
    EXPECT_TRUE(FindNameDays(NameCalendar::Slovak, "Lubica").isEmpty());
    // Whatever the described search finds, the folding one finds too ("mil" also finds an "Míl...").
    const QList<DayText> folded = FindNameDaysIgnoringAccents(NameCalendar::Slovak, "mil");
    for (const DayText& row : FindNameDays(NameCalendar::Slovak, "mil"))
        EXPECT_TRUE(folded.contains(row)) << row.text.toStdString();
    EXPECT_GT(folded.size(), FindNameDays(NameCalendar::Slovak, "mil").size());
}
