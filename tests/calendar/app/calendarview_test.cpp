// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of the main window: moving the selected day, its lines, the jumps and the fixed size.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/app/pnrok.h"
#include "namedays/namedays.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

TEST_F(WindowTest, ToolbarMoves)
{
    struct Row {
        const char* name;
        QDate from;
        QToolButton* TfrmMain::*button;
        QDate to;
    };
    const Row rows[] = {
        {"31 January 2023, next month", {2023, 1, 31}, &TfrmMain::tbNextMonth, {2023, 2, 28}},
        {"31 January 2024, next month", {2024, 1, 31}, &TfrmMain::tbNextMonth, {2024, 2, 29}},
        {"31 March, previous month", {2023, 3, 31}, &TfrmMain::tbPrevMonth, {2023, 2, 28}},
        {"29 February 2024, next year", {2024, 2, 29}, &TfrmMain::tbNextYear, {2025, 2, 28}},
        {"29 February 2024, previous year", {2024, 2, 29}, &TfrmMain::tbPrevYear, {2023, 2, 28}},
        {"31 December, next day", {2024, 12, 31}, &TfrmMain::tbNextDay, {2025, 1, 1}},
        {"1 January, previous day", {2025, 1, 1}, &TfrmMain::tbPrevDay, {2024, 12, 31}},
        {"3 March, previous week", {2024, 3, 3}, &TfrmMain::tbPrevWeek, {2024, 2, 25}},
        {"next week", {2024, 12, 28}, &TfrmMain::tbNextWeek, {2025, 1, 4}},
        {"today", {2001, 5, 5}, &TfrmMain::tbDnes, {2024, 11, 13}},
    };
    TfrmMain& w = open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w.setSelectedDate(row.from);
        QTest::mouseClick(w.*row.button, Qt::LeftButton);
        EXPECT_EQ(w.selectedDate(), row.to);
        EXPECT_EQ(w.mcMain->monthShown(), row.to.month());
        EXPECT_EQ(w.stMain->text(),
                  namedays::NameDayEntry(NameCalendar::Slovak, row.to.month(), row.to.day()));
    }
}

TEST_F(WindowTest, DayLinesFollowTheSelectedDayAcrossTheYear)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 12, 30));
    QTest::mouseClick(w.tbNextDay, Qt::LeftButton);
    EXPECT_EQ(w.stMain->text(), QStringLiteral("Silvester"));
    EXPECT_EQ(w.stTomorow->text(),
              QStringLiteral("Nasledujúci deň: ") + namedays::NameDayEntry(NameCalendar::Slovak, 1, 1));
    QTest::mouseClick(w.tbNextDay, Qt::LeftButton);
    EXPECT_EQ(w.selectedDate(), QDate(2025, 1, 1));
    EXPECT_EQ(w.stTomorow->text(), QStringLiteral("Nasledujúci deň: Alexandra, Karina"));

    item(w, MenuItem::mnuMoznostiCeskeMena)->trigger();
    EXPECT_EQ(w.stTomorow->text(), QStringLiteral("Nasledujúci deň: Karina"));
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_EQ(w.stTomorow->text(), QStringLiteral("Následující den: Karina"));
}

TEST_F(WindowTest, WeeksBeginOnMondayWhateverLocaleTheCalendarGets)
{
    TfrmMain& w = open();
    EXPECT_EQ(w.mcMain->firstDayOfWeek(), Qt::Monday);
    // A locale whose weeks begin on Sunday, then a switch of language: the calendar keeps Monday.
    w.mcMain->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(w.mcMain->firstDayOfWeek(), Qt::Monday);
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_EQ(w.mcMain->firstDayOfWeek(), Qt::Monday);
}

TEST_F(WindowTest, ClickOnADayWritesItsLinesOnce)
{
    TfrmMain& w = open();
    auto* view = w.mcMain->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    QSignalSpy refreshed(&w, &TfrmMain::selectedDateChanged);
    // A cell in the middle of the grid: a day of the shown month other than the selected one.
    const QModelIndex cell = view->model()->index(4, 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    ASSERT_NE(w.selectedDate(), QDate(2024, 11, 13));
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(w.stMain->text(),
              namedays::NameDayEntry(NameCalendar::Slovak, w.selectedDate().month(), w.selectedDate().day()));
}

TEST_F(WindowTest, PopupMenuJumps)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 7, 10));
    item(w, MenuItem::pmiPNaVelkuNoc)->trigger();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 3, 29));
    item(w, MenuItem::pmiPNaVianoce)->trigger();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 12, 24));
    item(w, MenuItem::pmiPNaSilvester)->trigger();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 12, 31));
    item(w, MenuItem::pmiPNaDnesnyDen)->trigger();
    EXPECT_EQ(w.selectedDate(), clock.today());
}

TEST_F(WindowTest, GoToYearDialog)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 2, 29));
    whileModal<TfrmPNRok>([&] { item(w, MenuItem::pmiPNaInyRok)->trigger(); },
                          [](TfrmPNRok& d) {
                              EXPECT_EQ(d.windowTitle(), QStringLiteral("Prejsť na rok"));
                              EXPECT_EQ(d.seRok->value(), 2024);
                              EXPECT_EQ(d.seRok->minimum(), 1900);
                              EXPECT_EQ(d.seRok->maximum(), 5000);
                              d.seRok->setValue(2023);
                              QTest::keyClick(d.seRok, Qt::Key_Return);
                          });
    EXPECT_EQ(w.selectedDate(), QDate(2023, 2, 28));

    whileModal<TfrmPNRok>([&] { item(w, MenuItem::pmiPNaInyRok)->trigger(); },
                          [](TfrmPNRok& d) {
                              d.seRok->setValue(1999);
                              QTest::mouseClick(d.btnStorno, Qt::LeftButton);
                          });
    EXPECT_EQ(w.selectedDate(), QDate(2023, 2, 28));
}

TEST_F(WindowTest, GoToYearDialogReportsAFieldWithoutAYearAndStaysOpen)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 7, 10));
    struct Row {
        const char* typed;
        bool accepted;
    };
    const Row rows[] = {{"", false}, {"19", false}, {"1899", false}, {"1900", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        errors.clear();
        bool open = true;
        whileModal<TfrmPNRok>([&] { item(w, MenuItem::pmiPNaInyRok)->trigger(); },
                              [&](TfrmPNRok& d) {
                                  auto* field = d.seRok->findChild<QLineEdit*>();
                                  ASSERT_NE(field, nullptr);
                                  field->selectAll();
                                  QTest::keyClick(field, Qt::Key_Backspace);
                                  QTest::keyClicks(field, QString::fromLatin1(row.typed));
                                  QTest::keyClick(d.seRok, Qt::Key_Return);
                                  open = d.isVisible();
                              });
        EXPECT_EQ(open, !row.accepted);
        if (row.accepted) {
            EXPECT_TRUE(errors.isEmpty());
            EXPECT_EQ(w.selectedDate(), QDate(1900, 7, 10));
        } else {
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors.first(), QStringLiteral("Rok musí byť celé číslo od 1900 do 5000."));
            EXPECT_EQ(w.selectedDate(), QDate(2024, 7, 10));
        }
    }
}

TEST_F(WindowTest, DoubleClickShowsTheDayOfTheYear)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 12, 31));
    emit w.mcMain->activated(w.selectedDate());
    EXPECT_EQ(w.statusText(), QStringLiteral("366.deň / do konca roka 0 dní"));
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    emit w.mcMain->activated(w.selectedDate());
    EXPECT_EQ(w.statusText(), QStringLiteral("366.den / do konce roku 0 dní"));
}

TEST_F(WindowTest, WindowIsFixedAndHoldsItsTexts)
{
    TfrmMain& w = open();
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    const QSize slovak = w.size();
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        for (NameCalendar calendar : {NameCalendar::Slovak, NameCalendar::Czech}) {
            for (Language language : {Language::Slovak, Language::Czech}) {
                const core::DayTexts texts = core::dayTexts(day, calendar, language);
                ASSERT_LE(w.stMain->fontMetrics().horizontalAdvance(texts.names),
                          w.stMain->contentsRect().width())
                    << texts.names.toStdString();
                ASSERT_LE(w.stTomorow->fontMetrics().horizontalAdvance(texts.nextDay),
                          w.stTomorow->contentsRect().width())
                    << texts.nextDay.toStdString();
            }
        }
    }
    // The window does not jump when the language changes.
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_EQ(w.size(), slovak);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

// The fixed window has one size whatever the day: a day without names (1 January) leaves its line as
// high as a day with names.
TEST_F(WindowTest, WindowSizeDoesNotDependOnTheDay)
{
    QSize first;
    for (const QDate day : {QDate(2024, 1, 1), QDate(2024, 1, 6), QDate(2024, 5, 1), QDate(2024, 12, 24)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        clock.set(day);
        TfrmMain& w = open();
        if (!first.isValid())
            first = w.size();
        EXPECT_EQ(w.size(), first) << "names: '" << w.stMain->text().toStdString() << "'";
        window.reset();
    }
}

// The calendar's own month arrows move the selected day as the toolbar's month buttons do, and the day
// lines follow it.
TEST_F(WindowTest, CalendarsOwnMonthArrowsMoveTheSelection)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 1, 31));
    auto* next = w.mcMain->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    auto* previous = w.mcMain->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    QSignalSpy moved(&w, &TfrmMain::selectedDateChanged);
    next->click();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 2, 29)); // lowered to February's length
    EXPECT_EQ(w.stMain->text(), core::dayTexts(QDate(2024, 2, 29), NameCalendar::Slovak, Language::Slovak).names);
    EXPECT_EQ(moved.count(), 1);
    next->click();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 3, 29));
    previous->click();
    previous->click();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 1, 29));
    // The page and the selection agree after a toolbar move too (no second move).
    w.tbNextMonthClick();
    EXPECT_EQ(w.selectedDate(), QDate(2024, 2, 29));
    EXPECT_EQ(w.mcMain->monthShown(), 2);
    // The month and year fields of the calendar's title turn the page as well.
    w.mcMain->setCurrentPage(2023, 2);
    EXPECT_EQ(w.selectedDate(), QDate(2023, 2, 28));
}

} // namespace
