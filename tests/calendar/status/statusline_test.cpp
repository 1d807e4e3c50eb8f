// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/status/statusline.h"

#include "platform/civil.h"

#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

namespace
{

double day(int y, int m, int d)
{
    return civil::dayNumber(y, m, d);
}

TInformaciaRec info(uint8_t days, double date, const QString& text)
{
    return TInformaciaRec{3, days, date, text};
}

} // namespace

TEST(StatusLine, DayOfYearText)
{
    struct Row {
        double selected;
        Language language;
        const char* text;
    } const rows[] = {
        {day(2024, 11, 13), Language::Slovak, "318.deň / do konca roka 48 dní"},
        {day(2024, 11, 13), Language::Czech, "318.den / do konce roku 48 dní"},
        {day(2024, 1, 1), Language::Slovak, "1.deň / do konca roka 365 dní"},
        {day(2024, 12, 31), Language::Slovak, "366.deň / do konca roka 0 dní"},
        {day(2025, 12, 31), Language::Czech, "365.den / do konce roku 0 dní"},
        {day(2025, 3, 1) + 0.75, Language::Slovak, "60.deň / do konca roka 305 dní"},
        {day(1800, 3, 1), Language::Slovak, "60.deň / do konca roka 305 dní"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(statusline::DayOfYearText(row.selected, row.language), QString::fromUtf8(row.text));
    }
}

TEST(StatusLine, InformationText)
{
    const double christmas = day(2024, 12, 24);
    struct Row {
        const char* name;
        TInformaciaRec information;
        double seen;
        Language language;
        NameCalendar names;
        const char* text;
    } const rows[] = {
        {"41 days until Christmas", info(0, christmas, "Vianoc"), day(2024, 11, 13), Language::Slovak,
         NameCalendar::Slovak, "41 dní do Vianoc"},
        {"Czech words", info(0, christmas, "Vánoc"), day(2024, 11, 13), Language::Czech, NameCalendar::Czech,
         "41 dnů do Vánoc"},
        {"the day before", info(0, christmas, "Vianoc"), day(2024, 12, 23), Language::Slovak,
         NameCalendar::Slovak, "1 dní do Vianoc"},
        {"on the day itself", info(0, christmas, "Vianoc"), christmas, Language::Slovak, NameCalendar::Slovak,
         "0 dní do Vianoc"},
        {"one day after", info(0, christmas, "Vianoc"), day(2024, 12, 25), Language::Slovak,
         NameCalendar::Slovak, "1 dní od Vianoc"},
        {"one day after, Czech", info(0, christmas, "Vánoc"), day(2024, 12, 25), Language::Czech,
         NameCalendar::Slovak, "1 dnů od Vánoc"},
        {"times of day do not make a later day", info(0, christmas + 0.75, "Vianoc"), christmas + 0.25,
         Language::Slovak, NameCalendar::Slovak, "0 dní do Vianoc"},
        {"a time of day on the next day is later", info(0, christmas + 0.75, "Vianoc"), christmas + 1.25,
         Language::Slovak, NameCalendar::Slovak, "1 dní od Vianoc"},
        // 1-8 May 2024: 1 May is a holiday only by the Slovak table.
        {"working days, Slovak holidays", info(1, day(2024, 5, 8), "porady"), day(2024, 5, 1),
         Language::Slovak, NameCalendar::Slovak, "3 pracovných dní do porady"},
        {"working days, Czech holidays", info(1, day(2024, 5, 8), "porady"), day(2024, 5, 1),
         Language::Slovak, NameCalendar::Czech, "4 pracovných dní do porady"},
        {"working days, Czech words", info(1, day(2024, 5, 1), "porady"), day(2024, 5, 8), Language::Czech,
         NameCalendar::Czech, "4 pracovních dnů od porady"},
        {"working days, Czech words, until", info(1, day(2024, 5, 8), "porady"), day(2024, 5, 1),
         Language::Czech, NameCalendar::Czech, "4 pracovních dnů do porady"},
        {"no working day in the span", info(1, day(2024, 11, 16), "x"), day(2024, 11, 17), Language::Slovak,
         NameCalendar::Slovak, "-1 pracovných dní od x"},
        {"a day kind the program never writes counts working days", info(2, day(2024, 11, 16), "x"),
         day(2024, 11, 17), Language::Slovak, NameCalendar::Slovak, "-1 pracovných dní od x"},
        {"a date that names no day", info(0, 1e300, "x"), day(2024, 11, 17), Language::Slovak,
         NameCalendar::Slovak, "-1 dní do x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(statusline::InformationText(row.information, row.seen, row.language, row.names),
                  QString::fromUtf8(row.text));
    }
}

TEST(StatusLine, RotationWithoutInformationsShowsTheDayOfYearAtEveryTick)
{
    TInformacie none;
    statusline::Rotation rotation;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rotation.Tick(none, day(2024, 11, 13), Language::Slovak, NameCalendar::Slovak),
                  QStringLiteral("318.deň / do konca roka 48 dní"));
        EXPECT_EQ(rotation.Position(), 0);
    }
}

TEST(StatusLine, RotationCyclesThroughTheInformations)
{
    TInformacie list;
    list.AddItem(info(0, day(2024, 12, 24), QStringLiteral("Vianoc")));
    list.AddItem(info(0, day(2024, 12, 31), QStringLiteral("Silvestra")));
    const double seen = day(2024, 11, 13);
    statusline::Rotation rotation;
    QStringList shown;
    for (int i = 0; i < 7; ++i)
        shown << rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak);
    const QString year = QStringLiteral("318.deň / do konca roka 48 dní");
    const QString first = QStringLiteral("41 dní do Vianoc");
    const QString second = QStringLiteral("48 dní do Silvestra");
    EXPECT_EQ(shown, (QStringList{year, first, second, year, first, second, year}));

    // A reload starts again with the day-of-year text; a position a shorter list no longer has counts as 0.
    rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak);
    rotation.Reset();
    EXPECT_EQ(rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak), year);
    rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak);
    EXPECT_EQ(rotation.Position(), 2);
    list.DeleteItem(1);
    list.DeleteItem(0);
    EXPECT_EQ(rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak), year);
    EXPECT_EQ(rotation.Position(), 0);
}

TEST(StatusLine, RotationWritesWhatItShowedAgainWithoutAStep)
{
    TInformacie list;
    list.AddItem(info(0, day(2024, 12, 24), QStringLiteral("Vianoc")));
    const double seen = day(2024, 11, 13);
    statusline::Rotation rotation;
    const QString yearCz = QStringLiteral("318.den / do konce roku 48 dní");
    // Nothing shown yet: the day-of-year text.
    EXPECT_EQ(rotation.Shown(list, seen, Language::Czech, NameCalendar::Slovak), yearCz);
    rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak);
    rotation.Tick(list, seen, Language::Slovak, NameCalendar::Slovak);
    EXPECT_EQ(rotation.Shown(list, seen, Language::Czech, NameCalendar::Slovak),
              QStringLiteral("41 dnů do Vianoc"));
    EXPECT_EQ(rotation.Position(), 0);
    EXPECT_EQ(rotation.Shown(list, seen, Language::Czech, NameCalendar::Slovak),
              QStringLiteral("41 dnů do Vianoc"));
    // An information the list lost, or a reload, gives the day-of-year text.
    TInformacie none;
    EXPECT_EQ(rotation.Shown(none, seen, Language::Czech, NameCalendar::Slovak), yearCz);
    rotation.Reset();
    EXPECT_EQ(rotation.Shown(list, seen, Language::Czech, NameCalendar::Slovak), yearCz);
}

TEST(StatusLine, TimerInterval)
{
    struct Row {
        int seconds;
        int milliseconds;
    } const rows[] = {{5, 5000},          {1, 1000},         {0, 0}, {-3, 0}, {2147483, 2147483000},
                      {2147484, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const Row& row : rows)
        EXPECT_EQ(statusline::TimerInterval(row.seconds), row.milliseconds) << row.seconds;
}

namespace
{

// With the option "Sviatky podľa zákona platného v danom roku" the working days follow the law of each
// year; without it (the default) they stay the library's.
TEST(StatusLine, WorkingDaysByTheLawOfTheYear)
{
    struct Row {
        const char* name;
        TInformaciaRec information;
        double seen;
        NameCalendar names;
        holidaylaw::RuleSet rules;
        const char* text;
    } const rows[] = {
        // 10 to 18 November 2025: 17 November (a Monday) is no Slovak day off since 261/2025 Z. z.
        {"library table", info(1, day(2025, 11, 18), "porady"), day(2025, 11, 10), NameCalendar::Slovak,
         holidaylaw::RuleSet::Library, "5 pracovných dní do porady"},
        {"by the law", info(1, day(2025, 11, 18), "porady"), day(2025, 11, 10), NameCalendar::Slovak,
         holidaylaw::RuleSet::Law, "6 pracovných dní do porady"},
        // 28 April to 5 May 2025: 1 May (a Thursday) is a Czech day off by the law, not by the library.
        {"Czech, library", info(1, day(2025, 5, 5), "porady"), day(2025, 4, 28), NameCalendar::Czech,
         holidaylaw::RuleSet::Library, "5 pracovných dní do porady"},
        {"Czech, by the law", info(1, day(2025, 5, 5), "porady"), day(2025, 4, 28), NameCalendar::Czech,
         holidaylaw::RuleSet::Law, "4 pracovných dní do porady"},
        {"calendar days are the same", info(0, day(2025, 11, 18), "porady"), day(2025, 11, 10),
         NameCalendar::Slovak, holidaylaw::RuleSet::Law, "8 dní do porady"},
        {"a date beyond the calendar counts as the library does", info(1, 1e12, "nikdy"), day(2025, 11, 10),
         NameCalendar::Slovak, holidaylaw::RuleSet::Law, "-1 pracovných dní do nikdy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(statusline::InformationText(row.information, row.seen, Language::Slovak, row.names, row.rules),
                  QString::fromUtf8(row.text));
    }
    // The default is the library's table.
    EXPECT_EQ(statusline::InformationText(rows[0].information, rows[0].seen, Language::Slovak, NameCalendar::Slovak),
              QString::fromUtf8(rows[0].text));
}

} // namespace
