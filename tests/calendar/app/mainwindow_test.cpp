// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start, its settings file (read, written, kept), its place and its activation.
#include "tests/calendar/app/window_fixture.h"

#include "tests/support/nofilegrowth.h"
#include <sys/stat.h>

#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/app/pnrok.h"
#include "calendar/colours/frmfarby.h"
#include "calendar/dialogs/colourbox.h"
#include "calendar/status/stavovy.h"
#include "namedays/namedays.h"
#include "platform/inifile.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace
{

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

TEST_F(WindowTest, AMovedWindowStaysWhereTheUserPutItUntilAnotherPlaceIsStored)
{
    writeSettings("[Program]\nLeft=120\nTop=80\n");
    TfrmMain& w = open();
    ASSERT_EQ(w.pos(), QPoint(120, 80));

    // Moved by the user, then away to another program and back: the file still holds the place of the
    // start, which is not the window's any more.
    w.move(300, 200);
    w.FormActivate();
    EXPECT_EQ(w.pos(), QPoint(300, 200));

    // A setting changed in the menu writes the place as it stands; the next activation keeps it.
    item(w, MenuItem::mnuMoznostiCislovatTyzdne)->trigger();
    EXPECT_TRUE(settingsBytes().contains("Left=300"));
    w.move(310, 210);
    w.FormActivate();
    EXPECT_EQ(w.pos(), QPoint(310, 210));

    // Another instance closed at another place: that place is new, so the activation takes it.
    writeSettings("[Program]\nLeft=400\nTop=150\n");
    w.FormActivate();
    EXPECT_EQ(w.pos(), QPoint(400, 150));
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

} // namespace
