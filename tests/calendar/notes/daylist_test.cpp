// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/daylist.h"

#include "calendar/model/poznamky.h"
#include "namedays/namedays.h"
#include "platform/datevalue.h"

#include <QFont>
#include <gtest/gtest.h>

#include "tests/support/guiapp.h"

using notes::DayListModel;
using notes::NoteSymbol;

namespace
{

QVariant at(const DayListModel& m, int row, int role)
{
    return m.data(m.index(row), role);
}

TEST(DayList, OneRowADayWithTheMonthsLengthAndNamesOfTheChosenCalendar)
{
    ASSERT_TRUE(ensureGuiApp());
    Poznamky store;
    DayListModel m(store);
    struct Row {
        const char* name;
        QDate day;
        int rows;
    } rows[] = {{"leap February", {2024, 2, 10}, 29}, {"common February", {2023, 2, 1}, 28},
                {"January", {2024, 1, 31}, 31}, {"back to 30", {2024, 4, 30}, 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m.RefreshListBox(row.day);
        EXPECT_EQ(m.rowCount(), row.rows);
        EXPECT_EQ(at(m, 0, DayListModel::DayRole).toDate(), QDate(row.day.year(), row.day.month(), 1));
    }
    m.setCalendar(NameCalendar::Czech);
    m.setLanguage(Language::Czech);
    m.RefreshListBox({2024, 3, 1});
    EXPECT_EQ(at(m, 4, DayListModel::NamesRole).toString(), namedays::NameDayEntry(NameCalendar::Czech, 3, 5));
    EXPECT_EQ(at(m, 4, DayListModel::DateTextRole).toString(), QStringLiteral("5.3.2024"));
    EXPECT_EQ(at(m, 4, DayListModel::WeekdayRole).toString(), namedays::WeekdayName(Language::Czech, 2));
    EXPECT_EQ(m.rowOf({2024, 3, 31}), 30);
    EXPECT_EQ(m.rowOf({2024, 4, 1}), -1);
}

TEST(DayList, ColoursBoldWeekendsAndHolidays)
{
    ASSERT_TRUE(ensureGuiApp());
    Poznamky store;
    DayListModel m(store);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    m.setFont(verdana);
    m.setColours({0x00FF00 /*even back*/, 0xFF0000 /*odd back*/, 0x0000FF, 0x808080, 0x00FFFF}, QPalette());
    m.RefreshListBox({2024, 5, 1});
    const QColor oddBack(0, 0, 255), evenBack(0, 255, 0), oddText(128, 128, 128), evenText(255, 0, 0),
        holiday(255, 255, 0);
    struct Row {
        const char* name;
        int day;
        QColor back, text;
        bool bold;
    } rows[] = {
        {"1 May: holiday, odd, Wednesday", 1, oddBack, holiday, false},
        {"2 May: even", 2, evenBack, evenText, false},
        {"3 May: odd", 3, oddBack, oddText, false},
        {"4 May: Saturday, even", 4, evenBack, evenText, true},
        {"5 May: Sunday, odd", 5, oddBack, oddText, true},
        {"8 May: holiday, even", 8, evenBack, holiday, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(at(m, row.day - 1, Qt::BackgroundRole).value<QColor>(), row.back);
        EXPECT_EQ(at(m, row.day - 1, Qt::ForegroundRole).value<QColor>(), row.text);
        EXPECT_EQ(at(m, row.day - 1, Qt::FontRole).value<QFont>().bold(), row.bold);
        EXPECT_EQ(at(m, row.day - 1, Qt::FontRole).value<QFont>().pixelSize(), 13);
    }
    // 29 August is a Slovak holiday, not a Czech one; 28 September is a Czech one.
    m.RefreshListBox({2024, 8, 1});
    EXPECT_TRUE(at(m, 28, DayListModel::HolidayRole).toBool());
    m.setCalendar(NameCalendar::Czech);
    m.RefreshListBox({2024, 8, 1});
    EXPECT_FALSE(at(m, 28, DayListModel::HolidayRole).toBool());
    m.RefreshListBox({2024, 9, 1});
    EXPECT_TRUE(at(m, 27, DayListModel::HolidayRole).toBool());
}

TEST(DayList, SymbolsFollowTheNotes)
{
    ASSERT_TRUE(ensureGuiApp());
    Poznamky store;
    const double d1 = datevalue::fromYmd(2024, 6, 1), d2 = datevalue::fromYmd(2024, 6, 2),
                 d3 = datevalue::fromYmd(2024, 6, 3);
    store.SetNote({d1, notes::kPrivate, "p"});
    store.SetNote({d1, notes::kBusiness, "b"});
    store.SetNote({d2, notes::kPrivate, "p only"});
    store.SetNote({d3, notes::kBusiness, "b only"});
    DayListModel m(store);
    m.RefreshListBox({2024, 6, 15});
    EXPECT_EQ(at(m, 0, DayListModel::SymbolRole).toInt(), int(NoteSymbol::Both));
    EXPECT_EQ(at(m, 1, DayListModel::SymbolRole).toInt(), int(NoteSymbol::Private));
    EXPECT_EQ(at(m, 2, DayListModel::SymbolRole).toInt(), int(NoteSymbol::Business));
    EXPECT_EQ(at(m, 3, DayListModel::SymbolRole).toInt(), int(NoteSymbol::None));
    EXPECT_EQ(at(m, 1, DayListModel::PrivateNoteRole).toString(), QStringLiteral("p only"));
    store.SetNote({d1, notes::kBusiness, ""});
    m.RefreshListBox({2024, 6, 15});
    EXPECT_EQ(at(m, 0, DayListModel::SymbolRole).toInt(), int(NoteSymbol::Private));
}

} // namespace

namespace
{

// A screen reader hears what the note symbol shows, and the notes themselves as the description.
TEST(DayList, RowsSayWhichNotesTheDayHas)
{
    ASSERT_TRUE(ensureGuiApp());
    Poznamky store;
    store.SetNote({datevalue::fromYmd(2026, 12, 1), notes::kPrivate, "p"});
    store.SetNote({datevalue::fromYmd(2026, 12, 1), notes::kBusiness, "b"});
    store.SetNote({datevalue::fromYmd(2026, 12, 2), notes::kBusiness, "porada"});
    struct Row {
        Language language;
        int row;
        const char* ending;
        const char* description;
    };
    const Row rows[] = {
        {Language::Slovak, 0, ", súkromná a služobná poznámka", "Súkromná poznámka: p\nSlužobná poznámka: b"},
        {Language::Slovak, 1, ", služobná poznámka", "Služobná poznámka: porada"},
        {Language::Czech, 0, ", soukromá a služební poznámka", "Soukromá poznámka: p\nSlužební poznámka: b"},
        {Language::Czech, 1, ", služební poznámka", "Služební poznámka: porada"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ending);
        DayListModel m(store);
        m.setLanguage(r.language);
        m.RefreshListBox({2026, 12, 15});
        EXPECT_TRUE(at(m, r.row, Qt::DisplayRole).toString().endsWith(QString::fromUtf8(r.ending)))
            << at(m, r.row, Qt::DisplayRole).toString().toStdString();
        EXPECT_EQ(at(m, r.row, Qt::AccessibleDescriptionRole).toString(), QString::fromUtf8(r.description));
        EXPECT_FALSE(at(m, 2, Qt::DisplayRole).toString().contains(QStringLiteral("pozn")));
    }
    // A day without names (Christmas Day in the Slovak calendar): the words follow the date at once.
    store.SetNote({datevalue::fromYmd(2026, 12, 25), notes::kPrivate, "darčeky"});
    DayListModel m(store);
    m.RefreshListBox({2026, 12, 15});
    EXPECT_EQ(at(m, 24, Qt::DisplayRole).toString(), QStringLiteral("Piatok 25.12.2026, súkromná poznámka"));
    EXPECT_EQ(at(m, 25, Qt::DisplayRole).toString(), QStringLiteral("Sobota 26.12.2026 Štefan"));
}

} // namespace
