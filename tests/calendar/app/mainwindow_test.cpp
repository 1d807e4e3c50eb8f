// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calendar/app/window_fixture.h"

#include "tests/support/nofilegrowth.h"
#include <sys/stat.h>

#include "calendar/app/captions.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/app/pnrok.h"
#include "calendar/colours/frmfarby.h"
#include "calendar/dialogs/colourbox.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "calendar/status/informacie.h"
#include "calendar/status/stavovy.h"
#include "namedays/namedays.h"
#include "platform/datevalue.h"
#include "platform/inifile.h"
#include "platform/ioerror.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace
{

QAction* item(TfrmMain& w, MenuItem name)
{
    return w.mainMenu()->action(name);
}

TEST_F(WindowTest, NoSettingsFileGivesTheDefaults)
{
    TfrmMain& w = open();
    EXPECT_FALSE(w.mcMain->weekNumbers());
    EXPECT_TRUE(w.mcMain->todayLine());
    EXPECT_TRUE(w.mcMain->todayCircle());
    EXPECT_FALSE(item(w, MenuItem::mnuMoznostiCislovatTyzdne)->isChecked());
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiVypisatDnesnyDen)->isChecked());
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->isChecked());
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Slovak);
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiSlovenskeMena)->isChecked());
    EXPECT_EQ(w.sbMainPanel0->text(), QStringLiteral("SK"));
    EXPECT_EQ(w.language(), Language::Slovak);
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiSlovenskaVP)->isChecked());
    EXPECT_EQ(item(w, MenuItem::mnuSubor)->text(), QStringLiteral("Súbor"));
    EXPECT_EQ(w.pos(), QPoint(50, 50));
    EXPECT_EQ(w.tmrStavovy->interval(), 5000);
    EXPECT_TRUE(w.tmrStavovy->isActive());
    EXPECT_FALSE(w.largeMode());
    EXPECT_EQ(w.mcMain->colours(),
              (tools::MonthColours{0xFFFFFF, core::systemColour(8), core::systemColour(2), 0xFFFFFF,
                                   core::systemColour(3)}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zorvanik Pro 2.0"));
    EXPECT_EQ(w.selectedDate(), clock.today());
    EXPECT_EQ(w.stMain->text(), namedays::NameDayEntry(NameCalendar::Slovak, 11, 13));
    EXPECT_EQ(w.statusText(), QStringLiteral("318.deň / do konca roka 48 dní"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, SettingsRoundTripKeepsWhatTheWindowDoesNotOwn)
{
    writeSettings(
        "[Foreign]\nKey=stays\r\n[Stavovy]\nSekundy=7\nMeniny=0\n[Moznosti]\nSlovencina=0\nPSlovencina=0\n"
        "CislovatTyzdne=1\n[Meniny]\nLink=/x/meniny.desktop\n[Program]\nLeft=120\nTop=80\n"
        "[Colors]\nBack=65280\n[Design]\nBigWidth=900\n");
    TfrmMain& w = open();
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Czech);
    EXPECT_EQ(w.sbMainPanel0->text(), QStringLiteral("CZ"));
    EXPECT_EQ(w.language(), Language::Czech);
    EXPECT_EQ(item(w, MenuItem::mnuSubor)->text(), QStringLiteral("Soubor"));
    EXPECT_TRUE(w.mcMain->weekNumbers());
    // Link names an entry that is not there: the greeter does not start, so the item is unchecked.
    EXPECT_FALSE(item(w, MenuItem::mnuSluzbyPriSpusteni)->isChecked());
    EXPECT_EQ(w.pos(), QPoint(120, 80));
    EXPECT_EQ(w.tmrStavovy->interval(), 7000);
    EXPECT_EQ(w.mcMain->colours().back, 65280);

    // A setting changed in the menu is written at once, so that the next activation's reload finds it.
    item(w, MenuItem::mnuMoznostiCislovatTyzdne)->trigger();
    item(w, MenuItem::mnuMoznostiSlovenskeMena)->trigger();
    EXPECT_FALSE(w.mcMain->weekNumbers());
    EXPECT_EQ(w.sbMainPanel0->text(), QStringLiteral("SK"));
    EXPECT_TRUE(settingsBytes().contains("CislovatTyzdne=0"));
    EXPECT_TRUE(settingsBytes().contains("Slovencina=1"));
    EXPECT_TRUE(settingsBytes().contains("Sekundy=7")) << "the status-line dialog's keys stay";

    item(w, MenuItem::mnuSuborKoniec)->trigger();
    EXPECT_FALSE(w.isVisible());
    const IniFile after(paths().settingsFile);
    EXPECT_EQ(after.readString("Foreign", "Key"), QStringLiteral("stays"));
    EXPECT_EQ(after.readString("Stavovy", "Sekundy"), QStringLiteral("7"));
    EXPECT_EQ(after.readString("Stavovy", "Meniny"), QStringLiteral("0"));
    EXPECT_EQ(after.readString("Moznosti", "CislovatTyzdne"), QStringLiteral("0"));
    EXPECT_EQ(after.readString("Moznosti", "Slovencina"), QStringLiteral("1"));
    EXPECT_EQ(after.readString("Moznosti", "PSlovencina"), QStringLiteral("0"));
    EXPECT_EQ(after.readString("Meniny", "Link"), QStringLiteral("/x/meniny.desktop"));
    EXPECT_EQ(after.readString("Colors", "Back"), QStringLiteral("65280"));
    EXPECT_EQ(after.readString("Colors", "Text"), QStringLiteral("-2147483640"));
    EXPECT_EQ(after.readString("Design", "BigWidth"), QStringLiteral("900"));
    EXPECT_EQ(after.readString("Moznosti", "Fyz"), QStringLiteral("1"));
    EXPECT_TRUE(settingsBytes().startsWith("[Foreign]\nKey=stays\r\n"));
}

TEST_F(WindowTest, LargeModeFlagIsReadAtStartOnlyAndSavedAsItStands)
{
    writeSettings("[Design]\nFormType=1\n");
    TfrmMain& w = open();
    EXPECT_TRUE(w.largeMode());

    // A later activation reads the options again, but not the flag of the view the program started in.
    writeSettings("[Design]\nFormType=0\n[Moznosti]\nCislovatTyzdne=1\n");
    w.FormActivate();
    EXPECT_TRUE(w.mcMain->weekNumbers());
    EXPECT_TRUE(w.largeMode());
    w.close();
    EXPECT_EQ(IniFile(paths().settingsFile).readString("Design", "FormType"), QStringLiteral("1"));
}

TEST_F(WindowTest, PlaceOffEveryScreenFallsBackToTheDefault)
{
    writeSettings("[Program]\nLeft=-30000\nTop=40000\n");
    TfrmMain& w = open();
    EXPECT_EQ(w.pos(), QPoint(50, 50));
}

TEST_F(WindowTest, SettingsFileThatCannotBeWrittenKeepsTheWindowOpenOnce)
{
    TfrmMain& w = open();
    {
        NoFileGrowth full;
        w.close();
    }
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("sa nepodarilo uložiť"))) << errors[0].toStdString();
    // Told once, the user can still end the program.
    {
        NoFileGrowth full;
        w.close();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(errors.size(), 2);
}

// A settings file that cannot be read is never replaced (its keys would be lost), and no second close
// changes that: the window closes on the first request, the reason told once in the run, at the first
// activation that met it or at the close.
TEST_F(WindowTest, SettingsFileThatCannotBeReadIsToldOnceAndDoesNotHoldTheWindowOpen)
{
    const QString ini = paths().settingsFile;
    enum class When { AtStart, BeforeAnActivation, BeforeTheClose };
    const struct {
        const char* name;
        std::function<void()> spoil;
        When when;
    } rows[] = {
        {"a pipe from the start", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0); },
         When::AtStart},
        {"a file over 4 MiB from the start",
         [&] { writeFile(ini, "[Moznosti]\n" + QByteArray((4 << 20) + 1, ';')); }, When::AtStart},
        {"a pipe made while the program is away",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0); }, When::BeforeAnActivation},
        {"a folder made just before the close", [&] { ASSERT_TRUE(QDir().mkpath(ini)); }, When::BeforeTheClose},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors.clear();
        if (r.when == When::AtStart)
            r.spoil();
        TfrmMain& w = open();
        if (r.when == When::BeforeAnActivation)
            r.spoil();
        for (int i = 0; i < 2; ++i) {
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(errors.size(), r.when == When::BeforeTheClose ? 0 : 1) << "told once";
        if (r.when == When::BeforeTheClose)
            r.spoil();
        w.close();
        EXPECT_FALSE(w.isVisible()) << "closed on the first request";
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("sa nepodarilo prečítať"))) << errors[0].toStdString();
        window.reset();
        QFileInfo(ini).isDir() ? (void)QDir(ini).removeRecursively() : (void)QFile::remove(ini);
    }
}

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

TEST_F(WindowTest, StatusLineRotation)
{
    TInformacie list;
    list.AddItem({1, 0, datevalue::fromDate(QDate(2024, 12, 24)), QStringLiteral("Vianoc")});
    list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 11, 12)), QStringLiteral("porady")});
    list.SaveToFile(paths().infFile);

    TfrmMain& w = open();
    QStringList shown;
    QObject::connect(&w, &TfrmMain::statusTextChanged, [&](const QString& t) { shown.append(t); });
    // The first tick ran at activation.
    EXPECT_EQ(w.statusText(), QStringLiteral("318.deň / do konca roka 48 dní"));
    for (int i = 0; i < 4; ++i)
        w.tmrStavovyTimer();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("41 dní do Vianoc"), QStringLiteral("1 dní od porady"),
                                  QStringLiteral("318.deň / do konca roka 48 dní"),
                                  QStringLiteral("41 dní do Vianoc")}));
}

// A countdown's own text is shown as typed: a "<b>" in it is no markup.
TEST_F(WindowTest, StatusLineShowsTheTextAsTyped)
{
    TInformacie list;
    list.AddItem({1, 0, datevalue::fromDate(QDate(2024, 12, 24)), QStringLiteral("<b>Vianoc</b>")});
    list.SaveToFile(paths().infFile);
    TfrmMain& w = open();
    w.tmrStavovyTimer();
    EXPECT_EQ(w.statusText(), QStringLiteral("41 dní do <b>Vianoc</b>"));
    EXPECT_EQ(w.sbMainPanel1->textFormat(), Qt::PlainText) << "the tags are drawn as characters";
    EXPECT_EQ(w.stMain->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, StatusLineSpeaksTheNewLanguageAtOnceWithoutLosingItsPlace)
{
    TInformacie list;
    list.AddItem({1, 0, datevalue::fromDate(QDate(2024, 12, 24)), QStringLiteral("Vianoc")});
    list.AddItem({3, 1, datevalue::fromDate(QDate(2024, 12, 24)), QStringLiteral("sviatkov")});
    list.SaveToFile(paths().infFile);
    writeSettings("[Stavovy]\nSekundy=0\n"); // the line stands still: only a switch can change it
    TfrmMain& w = open();
    w.tmrStavovyTimer();
    w.tmrStavovyTimer();
    EXPECT_EQ(w.statusText(), QStringLiteral("28 pracovných dní do sviatkov"));

    struct Step {
        MenuItem item;
        QString shown;
    };
    const Step steps[] = {
        {MenuItem::mnuMoznostiCeskaVP, QStringLiteral("28 pracovních dnů do sviatkov")},
        {MenuItem::mnuMoznostiSlovenskaVP, QStringLiteral("28 pracovných dní do sviatkov")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(menuitems::objectName(step.item));
        item(w, step.item)->trigger();
        EXPECT_EQ(w.statusText(), step.shown);
    }
    // The rotation goes on from where it stood.
    w.tmrStavovyTimer();
    EXPECT_EQ(w.statusText(), QStringLiteral("318.deň / do konca roka 48 dní"));

    // A double click's text is written again for its day, even after the selection moved on.
    w.setSelectedDate(QDate(2024, 12, 31));
    emit w.mcMain->activated(w.selectedDate());
    w.tbNextDayClick();
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_EQ(w.statusText(), QStringLiteral("366.den / do konce roku 0 dní"));
}

TEST_F(WindowTest, LongInformationIsShortenedInThePanelButWholeInItsTooltip)
{
    const QString text = QString(50, u'Ž');
    TInformacie list;
    list.AddItem({3, 1, datevalue::fromDate(QDate(2024, 12, 24)), text});
    list.SaveToFile(paths().infFile);
    TfrmMain& w = open();
    w.tmrStavovyTimer();
    const QString whole = QStringLiteral("28 pracovných dní do ") + text;
    EXPECT_EQ(w.statusText(), whole);
    EXPECT_EQ(w.sbMainPanel1->toolTip(), whole);
    EXPECT_TRUE(w.sbMainPanel1->text().endsWith(u'…'));
    EXPECT_LE(w.sbMainPanel1->fontMetrics().horizontalAdvance(w.sbMainPanel1->text()),
              w.sbMainPanel1->contentsRect().width());
}

TEST_F(WindowTest, StatusLineStandsStillWithAPeriodOfZero)
{
    writeSettings("[Stavovy]\nSekundy=0\n");
    TfrmMain& w = open();
    EXPECT_FALSE(w.tmrStavovy->isActive());
    EXPECT_EQ(w.statusText(), QStringLiteral("318.deň / do konca roka 48 dní"));
}

TEST_F(WindowTest, BrokenInfFileIsReportedAndItsWholeRecordsShown)
{
    TInformacie list;
    list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 11, 20)), QStringLiteral("skúšky")});
    list.SaveToFile(paths().infFile);
    QFile f(paths().infFile);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("tail");
    f.close();

    TfrmMain& w = open();
    // Shown over the main window, in the interface language, with the file's name.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errorWindows[0], &w);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Súbor ") + QDir::toNativeSeparators(paths().infFile) +
                                     QStringLiteral(" je poškodený")))
        << errors[0].toStdString();
    w.tmrStavovyTimer();
    EXPECT_EQ(w.statusText(), QStringLiteral("7 dní do skúšky"));
}

// Every text a user or a screen reader meets in the window and its menus.
QMap<QString, QString> captions(TfrmMain& w)
{
    QMap<QString, QString> all;
    for (QAction* a : w.mainMenu()->allActions())
        all.insert(QStringLiteral("action ") + a->objectName(), a->text() + u'|' + a->toolTip());
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty())
            continue;
        all.insert(QStringLiteral("widget ") + child->objectName(),
                   child->accessibleName() + u'|' + child->toolTip());
    }
    all.insert(QStringLiteral("title"), w.windowTitle());
    all.insert(QStringLiteral("day"), w.stMain->text() + u'|' + w.stTomorow->text());
    return all;
}

TEST_F(WindowTest, LanguageSwitchThereAndBackRestoresEveryCaption)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 5, 1));
    const auto slovak = captions(w);

    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiCeskaVP)->isChecked());
    EXPECT_FALSE(item(w, MenuItem::mnuMoznostiSlovenskaVP)->isChecked());
    const auto czech = captions(w);
    for (const core::CaptionRow& row : core::captionTable(Language::Czech))
        EXPECT_EQ(item(w, row.item)->text(), QString::fromUtf16(row.text)) << menuitems::objectName(row.item);
    EXPECT_EQ(item(w, MenuItem::mnuSluzbyKondiciogram)->text(), QStringLiteral("&Kondiciogram"));
    EXPECT_TRUE(w.stTomorow->text().startsWith(QStringLiteral("Následující den: ")));
    EXPECT_EQ(w.tbPrevYear->toolTip(), QStringLiteral("Předchozí rok"));
    EXPECT_NE(czech, slovak);

    item(w, MenuItem::mnuMoznostiSlovenskaVP)->trigger();
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiSlovenskaVP)->isChecked());
    EXPECT_FALSE(item(w, MenuItem::mnuMoznostiCeskaVP)->isChecked());
    EXPECT_EQ(captions(w), slovak);
    for (const core::CaptionRow& row : core::captionTable(Language::Slovak))
        EXPECT_EQ(item(w, row.item)->text(), QString::fromUtf16(row.text)) << menuitems::objectName(row.item);
    EXPECT_EQ(item(w, MenuItem::mnuSluzbyKondiciogram)->text(), QStringLiteral("&Kondiciogram"));
}

TEST_F(WindowTest, MenusAreCreatedOnceAndEveryItemCarriesItsObjectName)
{
    TfrmMain& w = open();
    // Every name of the list is one item of the menus, under that object name (screen readers and
    // tests find it by it).
    QSet<QAction*> seen;
    for (std::size_t i = 0; i < menuitems::kCount; ++i) {
        QAction* a = w.mainMenu()->action(menuitems::item(i));
        ASSERT_NE(a, nullptr) << menuitems::kObjectNames[i];
        EXPECT_EQ(a->objectName(), QLatin1String(menuitems::kObjectNames[i]));
        EXPECT_FALSE(seen.contains(a)) << menuitems::kObjectNames[i];
        seen.insert(a);
    }
    EXPECT_EQ(qsizetype(seen.size()), w.mainMenu()->allActions().size());
    EXPECT_EQ(w.mainMenu()->menu(MenuItem::mnuIneVypisZnamenia)->menuAction(),
              item(w, MenuItem::mnuIneVypisZnamenia));
    EXPECT_EQ(w.mainMenu()->menu(MenuItem::mnuSuborFarby), nullptr);
    // The menu bar shows the menus of the shared menu object.
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0], item(w, MenuItem::mnuSubor));
    EXPECT_EQ(bar[3], item(w, MenuItem::mnuPomoc));

    struct Shortcut {
        MenuItem name;
        QKeySequence keys;
    };
    const Shortcut shortcuts[] = {
        {MenuItem::mnuSuborExportovatMena, QKeySequence(Qt::Key_F10)},
        {MenuItem::mnuSuborExportMesiac, QKeySequence(Qt::Key_F11)},
        {MenuItem::mnuSuborExportRok, QKeySequence(Qt::Key_F12)},
        {MenuItem::mnuMoznostiCeskeMena, QKeySequence(Qt::Key_F5)},
        {MenuItem::mnuMoznostiSlovenskeMena, QKeySequence(Qt::Key_F6)},
        {MenuItem::mnuMoznostiCeskaVP, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {MenuItem::mnuMoznostiSlovenskaVP, QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {MenuItem::mnuIneHladajMeno, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {MenuItem::mnuIneVypisMesiac, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {MenuItem::mnuIneVypisPismeno, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {MenuItem::mnuRozsireneVelkyRezim, QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {MenuItem::mnuStatistickePocetDni, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {MenuItem::mnuStatistickePocetPracovnuchDni, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuItem::mnuRozsireneInfoODni, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {MenuItem::mnuPomocPomoc, QKeySequence(Qt::Key_F1)},
    };
    for (const Shortcut& s : shortcuts)
        EXPECT_EQ(item(w, s.name)->shortcut(), s.keys) << menuitems::objectName(s.name);
}

TEST_F(WindowTest, ShortcutsWorkFromTheKeyboard)
{
    TfrmMain& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(w.language(), Language::Czech);
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Czech);
    EXPECT_EQ(w.sbMainPanel0->text(), QStringLiteral("CZ"));
    QTest::keyClick(&w, Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_EQ(w.language(), Language::Slovak);
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Slovak);
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName)
{
    TfrmMain& w = open();
    for (QToolButton* b : w.tbMain->findChildren<QToolButton*>()) {
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(b->toolTip(), b->accessibleName());
    }
    for (QWidget* c : {static_cast<QWidget*>(w.mcMain), static_cast<QWidget*>(w.sbMain),
                       static_cast<QWidget*>(w.sbMainPanel0), static_cast<QWidget*>(w.sbMainPanel1),
                       static_cast<QWidget*>(w.tbMain)})
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
}

TEST_F(WindowTest, ActivationFromOutsideReturnsToTodayButADialogClosingDoesNot)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2020, 3, 3));
    whileModal<TfrmPNRok>([&] { item(w, MenuItem::pmiPNaInyRok)->trigger(); },
                          [](TfrmPNRok& d) { d.reject(); });
    EXPECT_EQ(w.selectedDate(), QDate(2020, 3, 3));

    // Another application was active, then this one again: the activation steps run, and the settings
    // read again are the ones the user chose a moment ago in the menu (written at once).
    item(w, MenuItem::mnuMoznostiCislovatTyzdne)->trigger();
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    item(w, MenuItem::mnuMoznostiCeskeMena)->trigger();
    clock.set(QDate(2024, 11, 14));
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(w.selectedDate(), QDate(2024, 11, 14));
    EXPECT_EQ(w.mcMain->today(), QDate(2024, 11, 14));
    EXPECT_TRUE(w.mcMain->weekNumbers());
    EXPECT_EQ(w.language(), Language::Czech);
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Czech);
    EXPECT_TRUE(w.biorhythmResetMark());

    // A change made in the file by another program while this one was away is read.
    writeSettings("[Moznosti]\nCislovatTyzdne=0\n");
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(w.mcMain->weekNumbers());
}

TEST_F(WindowTest, ChosenColoursReachTheCalendarThePickersAndTheFile)
{
    TfrmMain& w = open();
    const colours::Stored green = colours::fromRgb(0, 128, 0);
    whileModal<TfrmFarby>([&] { item(w, MenuItem::mnuSuborFarby)->trigger(); },
                          [&](TfrmFarby& d) {
                              EXPECT_EQ(d.colbPozadie->selected(), 0xFFFFFF);
                              EXPECT_EQ(d.colbTextSviatkov->selected(), 255);
                              d.colbPozadie->setSelected(green);
                              d.colbPozadieNeparnej->setSelected(core::systemColour(5));
                              QTest::mouseClick(d.btnOK, Qt::LeftButton);
                          });
    EXPECT_EQ(w.mcMain->colours().back, green);
    EXPECT_EQ(w.listColours().oddBack, core::systemColour(5));
    auto* view = w.mcMain->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(0, 128, 0));

    // Cancelling changes nothing, even with boxes changed.
    whileModal<TfrmFarby>([&] { item(w, MenuItem::mnuSuborFarby)->trigger(); },
                          [&](TfrmFarby& d) {
                              d.colbPozadie->setSelected(0);
                              QTest::mouseClick(d.btnStorno, Qt::LeftButton);
                          });
    EXPECT_EQ(w.mcMain->colours().back, green);

    // The status-line dialog's date picker shows the new colours.
    whileModal<TfrmStavovy>([&] { item(w, MenuItem::mnuRozsireneIVStavovomR)->trigger(); },
                            [&](TfrmStavovy& d) {
                                auto* popup = d.dtpIny->calendarWidget()->findChild<QTableView*>(
                                    QStringLiteral("qt_calendar_calendarview"));
                                ASSERT_NE(popup, nullptr);
                                EXPECT_EQ(popup->palette().color(QPalette::Base), QColor(0, 128, 0));
                            });

    w.close();
    const IniFile after(paths().settingsFile);
    EXPECT_EQ(after.readString("Colors", "Back"), QString::number(green));
    EXPECT_EQ(after.readString("Colors", "OddBack"), QStringLiteral("-2147483643"));
}

TEST_F(WindowTest, CountryDocumentsAreShownAndTheirFileRemoved)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TfrmMain& w = open();
    struct Row {
        MenuItem item;
        const char* expected; // a word the document holds
    };
    const Row rows[] = {
        {MenuItem::mnuIneStatneSviatkySR, "Štátne sviatky Slovenskej republiky"},
        {MenuItem::mnuInePamatneDniSR, "Pamätné dni Slovenskej republiky"},
        {MenuItem::mnuIneStatneSviatkyCR, "Státní svátky České republiky"},
        {MenuItem::mnuIneVyznamneDniCR, "Významné dny České republiky"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(menuitems::objectName(row.item));
        QString shown;
        whileModal<TfrmInfo>([&] { item(w, row.item)->trigger(); },
                             [&](TfrmInfo& d) { shown = d.memMain->toPlainText(); });
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.expected))) << shown.left(200).toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pamstat.rtf"))));
    }
    EXPECT_TRUE(errors.isEmpty());
    QDir::setCurrent(before);
}

TEST_F(WindowTest, ItemsWaitingForTheirWindowsAreDisabled)
{
    TfrmMain& w = open();
    for (MenuItem name :
         {MenuItem::mnuSuborImportPoznamok, MenuItem::mnuRozsireneVelkyRezim})
        EXPECT_FALSE(item(w, name)->isEnabled()) << menuitems::objectName(name);
    EXPECT_FALSE(w.ToolButton1->isEnabled());
    for (MenuItem name :
         {MenuItem::mnuSuborKoniec, MenuItem::mnuMoznostiCeskaVP, MenuItem::mnuRozsireneIVStavovomR,
          MenuItem::mnuPomocPomoc, MenuItem::pmiPNaInyRok, MenuItem::mnuSuborFarby,
          MenuItem::mnuIneStatneSviatkySR, MenuItem::mnuInePamatneDniSR, MenuItem::mnuIneStatneSviatkyCR,
          MenuItem::mnuIneVyznamneDniCR, MenuItem::mnuSluzbyPriSpusteni, MenuItem::mnuSluzbyUpozornit,
          MenuItem::mnuSuborZmenaSysCasu, MenuItem::mnuPomocOPrograme, MenuItem::mnuPomocOAutorovi,
          MenuItem::mnuPomocNaInternete, MenuItem::mnuRozsireneFazy, MenuItem::mnuRozsireneInfoODni,
          MenuItem::mnuSluzbyKondiciogram, MenuItem::mnuIneHladajZnamenie, MenuItem::mnuStatistickePocetDni,
          MenuItem::mnuStatistickePocetPracovnuchDni, MenuItem::mnuRozsirenePrepocet, MenuItem::mnuRozsireneVypocet,
          MenuItem::mnuIneVelkonocne, MenuItem::mnuIneHladajMeno, MenuItem::mnuIneVypisMesiac,
          MenuItem::mnuIneVypisPismeno, MenuItem::mnuSuborExportovatMena, MenuItem::mnuSuborExportMesiac,
          MenuItem::mnuSuborExportRok})
        EXPECT_TRUE(item(w, name)->isEnabled()) << menuitems::objectName(name);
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

} // namespace

namespace
{

// The edge of a command: what it throws is shown over the window in the interface language, and
// nothing escapes into Qt's signal machinery.
TEST_F(WindowTest, CommandHelperShowsTheErrorOverTheWindowInTheInterfaceLanguage)
{
    TfrmMain& w = open();
    const IoError failure(IoError::Write, QStringLiteral("/d/notes.dat"), QStringLiteral("Disk full"),
                          ENOSPC);
    EXPECT_FALSE(core::runCommand(&w, Language::Czech, [&] { throw failure; }));
    EXPECT_FALSE(core::runCommand(w.tbPrevDay, Language::Slovak, [&] { throw failure; }));
    EXPECT_FALSE(core::runCommand(&w, Language::Slovak, [] { throw std::runtime_error("other"); }));
    bool ran = false;
    EXPECT_TRUE(core::runCommand(&w, Language::Slovak, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    ASSERT_EQ(errors.size(), 3);
    // The reason too is in the interface language (the system said it in English).
    EXPECT_EQ(errors[0], QStringLiteral("Soubor /d/notes.dat se nepodařilo uložit: disk je plný."));
    EXPECT_EQ(errors[1], QStringLiteral("Súbor /d/notes.dat sa nepodarilo uložiť: disk je plný."));
    EXPECT_EQ(errors[2], QStringLiteral("other"));
    // Always over the window, also when a control of it ran the command.
    EXPECT_EQ(errorWindows, (QList<QWidget*>{&w, &w, &w}));
}

// A settings file that cannot be written when the user changes a setting: the error is shown, in the
// interface language, and the program goes on with the choice.
TEST_F(WindowTest, SettingThatCannotBeWrittenIsReportedAndKept)
{
    TfrmMain& w = open();
    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    ASSERT_TRUE(errors.isEmpty());
    QFile::remove(paths().settingsFile);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zorvanik.ini")));
    item(w, MenuItem::mnuMoznostiCislovatTyzdne)->trigger();
    EXPECT_TRUE(w.mcMain->weekNumbers());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Soubor ") + QDir::toNativeSeparators(paths().settingsFile)))
        << errors[0].toStdString();
    EXPECT_EQ(errorWindows[0], &w);
}

} // namespace

// "Sviatky podľa zákona platného v danom roku": off by default, the status line's working days follow
// it at once, and only its key is written, at once.
TEST_F(WindowTest, LawHolidaysOptionCountsTheStatusLineByTheLaw)
{
    clock.set(QDate(2025, 11, 10));
    TInformacie list;
    list.AddItem({1, 1, datevalue::fromDate(QDate(2025, 11, 18)), QStringLiteral("porady")});
    list.SaveToFile(paths().infFile);
    writeSettings("[Moznosti]\nCislovatTyzdne=0\n");

    TfrmMain& w = open();
    QAction* item = w.mainMenu()->action(MenuItem::mnuMoznostiSviatkyPodlaZakona);
    ASSERT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->text(), QStringLiteral("Sviatky podľa zákona platného v danom roku"));
    // Its neighbour among the exports: the iCalendar export, enabled.
    EXPECT_TRUE(w.mainMenu()->action(MenuItem::mnuSuborExportIcs)->isEnabled());
    EXPECT_EQ(w.mainMenu()->action(MenuItem::mnuSuborExportIcs)->text(), QStringLiteral("Exportovať do iCalendar (.ics)"));
    w.tmrStavovyTimer();
    EXPECT_EQ(w.statusText(), QStringLiteral("5 pracovných dní do porady"));

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(w.statusText(), QStringLiteral("6 pracovných dní do porady"));
    EXPECT_TRUE(settingsBytes().contains("SviatkyPodlaZakona=1"));
    EXPECT_TRUE(errors.isEmpty());

    // An activation reads it back; turning it off writes 0.
    w.FormActivate();
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(settingsBytes().contains("SviatkyPodlaZakona=0"));
}

namespace
{

// A data folder that cannot be made (here a file of that name) is told at start, over the window and in
// its language, and nothing is written beside it or in the folder the program was started from.
TEST_F(WindowTest, ADataFolderThatCannotBeMadeIsToldAtStart)
{
    const QString blocked = dir.filePath(QStringLiteral("zorvanik"));
    writeFile(blocked, "a file, not a folder");
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList startedFrom = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    MainPaths paths = this->paths();
    paths.dataFolder = blocked;
    paths.infFile = blocked + QStringLiteral("/inf.dat");
    window = std::make_unique<TfrmMain>(clock, paths);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_EQ(errorWindows[0], window.get());
    EXPECT_EQ(errors[0], QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť: nie je to priečinok. Súbory programu "
                                        "sa do neho nebudú dať uložiť.")
                             .arg(QDir::toNativeSeparators(blocked)));
    EXPECT_EQ(readFile(blocked), QByteArray("a file, not a folder"));
    window.reset();
    QStringList after = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    after.removeAll(QStringLiteral("zorvanik.ini")); // the settings' own folder is another
    EXPECT_EQ(after, before);
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), startedFrom);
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
