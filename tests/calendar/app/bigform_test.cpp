// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view driven as a user would, offscreen: its moves, list, rows, toolbar, and the switch
// between the views.
#include "tests/calendar/app/bigform_fixture.h"

#include "tests/support/nofilegrowth.h"

#include "calendar/app/bigform.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/notes/noteicons.h"
#include "namedays/namedays.h"
#include "platform/inifile.h"

#include <QAction>
#include <QMenuBar>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <sys/stat.h>

namespace
{

TEST_F(BigTest, MovesKeepBothWindowsOnOneDayAndTheListOnItsMonth)
{
    TfrmBig& b = openBig();
    EXPECT_EQ(b.CurrentDate(), clock.today());
    struct Row {
        const char* name;
        QDate from;
        int key;
        Qt::KeyboardModifiers mods;
        QDate to;
        int rows;
    } rows[] = {
        {"next month from 31 January, leap year", {2024, 1, 31}, Qt::Key_Right, {}, {2024, 2, 29}, 29},
        {"next month from 31 January, common year", {2023, 1, 31}, Qt::Key_Right, {}, {2023, 2, 28}, 28},
        {"Page Up on 3 March", {2024, 3, 3}, Qt::Key_PageUp, {}, {2024, 2, 25}, 29},
        {"Page Down", {2024, 3, 3}, Qt::Key_PageDown, {}, {2024, 3, 10}, 31},
        {"Up", {2024, 3, 1}, Qt::Key_Up, {}, {2024, 2, 29}, 29},
        {"Down", {2024, 12, 31}, Qt::Key_Down, {}, {2025, 1, 1}, 31},
        {"Left from January", {2024, 1, 15}, Qt::Key_Left, {}, {2023, 12, 15}, 31},
        {"keypad minus", {2024, 2, 29}, Qt::Key_Minus, Qt::KeypadModifier, {2023, 2, 28}, 28},
        {"keypad plus", {2024, 4, 30}, Qt::Key_Plus, Qt::KeypadModifier, {2025, 4, 30}, 30},
        {"Home", {2020, 6, 6}, Qt::Key_Home, {}, {2024, 11, 13}, 30},
        {"a letter moves nothing", {2024, 6, 6}, Qt::Key_A, {}, {2024, 6, 6}, 30},
        {"plain minus moves nothing", {2024, 6, 6}, Qt::Key_Minus, {}, {2024, 6, 6}, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->setSelectedDate(row.from);
        EXPECT_EQ(b.CurrentDate(), row.from) << "the large view follows the main window";
        key(row.key, row.mods);
        EXPECT_EQ(b.CurrentDate(), row.to);
        EXPECT_EQ(window->selectedDate(), row.to) << "the main window follows the large view";
        EXPECT_EQ(b.model()->rowCount(), row.rows);
        EXPECT_EQ(b.lbCal->currentIndex().row(), row.to.day() - 1);
    }
    // The toolbar moves the same way.
    window->setSelectedDate({2024, 1, 31});
    b.tbNextMonth->click();
    EXPECT_EQ(window->selectedDate(), QDate(2024, 2, 29));
}

TEST_F(BigTest, ClickOnARowSelectsItsDayAndBelowTheLastRowClearsTheSelection)
{
    writeNotes({{day(2024, 11, 5), notes::kPrivate, QStringLiteral("pätého")}});
    TfrmBig& b = openBig();
    b.resize(700, 900);
    QCoreApplication::processEvents();
    const QRect fifth = b.lbCal->visualRect(b.model()->index(4));
    QTest::mouseClick(b.lbCal->viewport(), Qt::LeftButton, {}, fifth.center());
    EXPECT_EQ(b.CurrentDate(), QDate(2024, 11, 5));
    EXPECT_EQ(window->selectedDate(), QDate(2024, 11, 5));
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("pätého"));

    const QRect last = b.lbCal->visualRect(b.model()->index(b.model()->rowCount() - 1));
    ASSERT_LT(last.bottom() + 5, b.lbCal->viewport()->height());
    QTest::mouseClick(b.lbCal->viewport(), Qt::LeftButton, {}, QPoint(30, last.bottom() + 5));
    EXPECT_TRUE(b.lbCal->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(b.CurrentDate(), QDate(2024, 11, 5));
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("pätého"));
}

TEST_F(BigTest, ContextMenuKeyShiftF10AndTabAreNotSwallowedByTheList)
{
    TfrmBig& b = openBig();
    b.lbCal->setFocus();
    for (auto [k, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}, std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(int(k));
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(b.ppmListBox->isVisible());
            EXPECT_EQ(b.ppmiUpravit->text(), QStringLiteral("Upraviť poznámky"));
            EXPECT_EQ(b.ppmiZmazat->text(), QStringLiteral("Zmazať poznámky"));
            b.ppmListBox->close();
        });
        key(k, mods);
        QCoreApplication::processEvents();
        b.ppmListBox->close();
    }
    b.activateWindow();
    b.lbCal->setFocus();
    QTest::keyClick(b.lbCal, Qt::Key_Tab);
    EXPECT_FALSE(b.lbCal->hasFocus());
}

TEST_F(BigTest, RowsShowSymbolsColoursAndNamesOfTheChosenCalendar)
{
    writeNotes({{day(2024, 11, 1), notes::kPrivate, "p"}, {day(2024, 11, 1), notes::kBusiness, "b"},
                {day(2024, 11, 2), notes::kPrivate, "p"}, {day(2024, 11, 4), notes::kBusiness, "b"}});
    writeSettings("[Moznosti]\nSlovencina=0\n[Colors]\nOddBack=16711680\nEvenBack=65280\nOddText=0\n"
                  "EvenText=8421504\nHolidayText=65535\n");
    TfrmBig& b = openBig();
    const notes::DayListModel& m = *b.model();
    EXPECT_EQ(b.sbMainBigPanel0->text(), QStringLiteral("CZ"));
    EXPECT_EQ(m.data(m.index(0), notes::DayListModel::SymbolRole).toInt(), int(notes::NoteSymbol::Both));
    EXPECT_EQ(m.data(m.index(1), notes::DayListModel::SymbolRole).toInt(), int(notes::NoteSymbol::Private));
    EXPECT_EQ(m.data(m.index(3), notes::DayListModel::SymbolRole).toInt(), int(notes::NoteSymbol::Business));
    EXPECT_EQ(m.data(m.index(2), notes::DayListModel::NamesRole).toString(),
              namedays::NameDayEntry(NameCalendar::Czech, 11, 3));
    // 17 November is a Czech holiday; 2 November is a Saturday (bold), 3 November a Sunday.
    EXPECT_TRUE(m.data(m.index(16), notes::DayListModel::HolidayRole).toBool());
    EXPECT_EQ(m.data(m.index(16), Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_TRUE(m.data(m.index(1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m.data(m.index(3), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m.data(m.index(0), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(m.data(m.index(1), Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));

    // One row drawn: the fill, the symbol at (2, 0) and the date's ink in the holiday colour.
    QStyleOptionViewItem option;
    option.initFrom(b.lbCal);
    option.rect = QRect(0, 0, 400, notes::DayListDelegate::kRowHeight);
    option.state = QStyle::State_Enabled;
    QImage image(400, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        b.lbCal->itemDelegate()->paint(&p, option, m.index(0));
    }
    EXPECT_EQ(QColor(image.pixel(395, 8)), QColor(0, 0, 255)) << "odd row fill";
    QImage symbol(16, 16, QImage::Format_ARGB32);
    symbol.fill(QColor(0, 0, 255));
    {
        QPainter p(&symbol);
        p.drawPixmap(0, 0, notes::noteSymbolPixmap(notes::NoteSymbol::Both));
    }
    EXPECT_EQ(image.copy(2, 0, 16, 16), symbol) << "image of a day with both notes";
    QImage holidayRow(400, 16, QImage::Format_ARGB32);
    {
        QPainter p(&holidayRow);
        option.rect = QRect(0, 0, 400, 16);
        b.lbCal->itemDelegate()->paint(&p, option, m.index(16));
    }
    int inked = 0;
    for (int x = 100; x < 220; ++x)
        for (int y = 0; y < 16; ++y)
            inked += QColor(holidayRow.pixel(x, y)) == QColor(255, 255, 0);
    EXPECT_GT(inked, 10) << "the date is written in the holiday colour";
}

// The large view closes on the first request over a settings file that cannot be read (it is never
// replaced), told once; a file that cannot be written keeps it open once.
TEST_F(BigTest, ASettingsFileThatCannotBeReadDoesNotHoldTheLargeViewOpen)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(paths().settingsFile).constData(), 0600), 0);
    TfrmBig& b = openBig();
    EXPECT_EQ(errors.size(), 1) << "told at the first activation";
    b.close();
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(errors.size(), 1) << "not told again at the close";

    ASSERT_TRUE(QFile::remove(paths().settingsFile));
    writeSettings("[Design]\nFormType=1\n");
    errors.clear();
    TfrmBig& again = openBig();
    {
        NoFileGrowth full;
        again.close();
    }
    EXPECT_TRUE(again.isVisible()) << "a write that failed keeps it open once";
    EXPECT_EQ(errors.size(), 1);
    again.close();
    EXPECT_FALSE(again.isVisible());
}

TEST_F(BigTest, SwitchingViewsAndClosingSavesTheFlagThePlaceAndTheNotes)
{
    writeSettings("[Design]\nFormType=1\nBigLeft=120\nBigTop=90\nBigWidth=700\nBigHeight=500\n");
    TfrmBig& b = make();
    EXPECT_TRUE(window->largeMode());
    EXPECT_EQ(b.size(), QSize(700, 500));
    b.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(item(MenuItem::mnuRozsireneVelkyRezim)->isEnabled());
    EXPECT_TRUE(window->ToolButton1->isEnabled());
    EXPECT_EQ(b.tbPrepnut->defaultAction(), item(MenuItem::mnuRozsireneVelkyRezim));

    item(MenuItem::mnuRozsireneVelkyRezim)->trigger();
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->largeMode());
    window->ToolButton1->click();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->largeMode());

    b.resize(640, 480);
    b.close();
    const core::Settings s = core::readSettings(IniFile(paths().settingsFile));
    EXPECT_TRUE(s.formType);
    EXPECT_EQ(s.bigWidth, 640);
    EXPECT_EQ(s.bigHeight, 480);
}

TEST_F(BigTest, SwitchingFromTheSmallWindowKeepsItsDay)
{
    writeNotes({{day(2024, 3, 5), notes::kPrivate, QStringLiteral("piaty marec")}});
    TfrmBig& b = make();
    window->show();
    QCoreApplication::processEvents();
    window->setSelectedDate({2024, 3, 5});
    item(MenuItem::mnuRozsireneVelkyRezim)->trigger();
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.CurrentDate(), QDate(2024, 3, 5));
    EXPECT_EQ(window->selectedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("piaty marec"));
    // The status panel shows the whole text as soon as the window is laid out, not cut to the width
    // the panel had before.
    QCoreApplication::processEvents();
    const QString whole = b.sbMainBigPanel1->toolTip();
    ASSERT_FALSE(whole.isEmpty());
    if (b.sbMainBigPanel1->fontMetrics().horizontalAdvance(whole) < b.sbMainBigPanel1->contentsRect().width())
        EXPECT_EQ(b.sbMainBigPanel1->text(), whole);
    else
        EXPECT_TRUE(b.sbMainBigPanel1->text().endsWith(QChar(0x2026))) << "cut only where it does not fit";
}

TEST_F(BigTest, CheckMarksAndStatesAreTheMainWindowsActions)
{
    TfrmBig& b = openBig();
    QAction* weeks = item(MenuItem::mnuMoznostiCislovatTyzdne);
    EXPECT_TRUE(b.menuBar()->actions().contains(window->mainMenu()->mainMenus().first()->menuAction()));
    weeks->trigger();
    EXPECT_TRUE(weeks->isChecked());
    EXPECT_TRUE(window->mcMain->weekNumbers());
    // A command without its window yet stays disabled on the large view's button too.
    auto* months = b.findChild<QToolButton*>(QStringLiteral("tbSuborExportMesiac"));
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->isEnabled(), item(MenuItem::mnuSuborExportMesiac)->isEnabled());
}

// Every command button carries a picture and its caption; at the window's least width every one is on
// the bar (none behind the overflow arrow), and a window wide enough shows the captions beside them.
TEST_F(BigTest, EveryCommandButtonHasAPictureAndIsOnTheBarAtTheLeastWidth)
{
    TfrmBig& b = openBig();
    const char* const names[] = {"tbSuborExportMesiac", "tbSuborExportRok", "tbSuborExportMena", "tbPrepnut",
                                 "tbHladajMeno",        "tbHladajZnamenie", "tbFazyMesiaca",     "tbKondiciogram",
                                 "tbStavovy",           "tbFarby",          "tbUpozornovac",     "tbAutor",
                                 "tbProgram",           "tbNaNete",         "tbHelp"};
    const auto onTheBar = [&](QToolButton* button) {
        return button->isVisible() && b.tbMain->rect().contains(button->geometry());
    };
    for (int width : {b.minimumWidth(), 600, 800}) {
        SCOPED_TRACE(width);
        b.resize(width, 400);
        QCoreApplication::processEvents();
        b.tbMain->layout()->activate();
        EXPECT_LE(b.minimumWidth(), 640) << "the least width stays a small window's";
        for (const char* name : names) {
            SCOPED_TRACE(name);
            auto* button = b.findChild<QToolButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_FALSE(button->text().isEmpty());
            EXPECT_TRUE(onTheBar(button));
        }
    }
    b.resize(3000, 400);
    QCoreApplication::processEvents();
    b.tbMain->layout()->activate();
    auto* last = b.findChild<QToolButton*>(QStringLiteral("tbHelp"));
    EXPECT_EQ(last->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_TRUE(onTheBar(last));
    EXPECT_FALSE(last->icon().isNull()) << "a change of the action keeps the button's picture";
}

} // namespace
