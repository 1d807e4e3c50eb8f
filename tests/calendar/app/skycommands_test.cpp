// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moon, chart, sign and selected-day commands of the main window.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/mainmenu.h"
#include "calendar/day/vybranyden.h"
#include "calendar/dialogs/tmoon.h"
#include "calendar/documents/frminfo.h"
#include "calendar/sky/biorytmy.h"
#include "calendar/sky/denmes.h"
#include "calendar/sky/fazy.h"
#include "platform/inifile.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

TEST_F(WindowTest, SelectedDayWindowShowsTheMainDateAndMovesIt)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(1500, 5, 5));
    whileModal<TfrmVybranyDen>([&] { item(w, MenuItem::mnuRozsireneInfoODni)->trigger(); },
                               [&](TfrmVybranyDen& d) {
                                   EXPECT_EQ(d.dtpDen->date(), QDate(1500, 5, 5));
                                   d.btnOK->click();
                               });
    EXPECT_EQ(w.selectedDate(), QDate(1500, 5, 5));
    whileModal<TfrmVybranyDen>([&] { item(w, MenuItem::mnuRozsireneInfoODni)->trigger(); },
                               [&](TfrmVybranyDen& d) {
                                   EXPECT_EQ(d.dtpDen->date(), QDate(1500, 5, 5)) << "not clamped to 1752";
                                   d.dtpDen->setDate(QDate(2025, 4, 21));
                                   EXPECT_EQ(d.lblDruhDna->text(), QStringLiteral("Veľká noc"));
                                   d.btnUkazat->click();
                               });
    EXPECT_EQ(w.selectedDate(), QDate(2025, 4, 21));
    EXPECT_EQ(item(w, MenuItem::mnuRozsireneInfoODni)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, ChartChecksComeFromTheSettingsAndAreSavedWithThem)
{
    writeSettings("[Moznosti]\nFyz=1\nPsy=0\nDus=1\n");
    TfrmMain& w = open();
    whileModal<TfrmBiorytmy>([&] { item(w, MenuItem::mnuSluzbyKondiciogram)->trigger(); },
                             [&](TfrmBiorytmy& d) {
                                 EXPECT_TRUE(d.chkFyzicky->isChecked());
                                 EXPECT_FALSE(d.chkPsychicky->isChecked());
                                 EXPECT_EQ(d.dtpNarodenie->date(), QDate(1970, 1, 1));
                                 EXPECT_EQ(d.dtpZobraz->date(), QDate(2024, 11, 13));
                                 d.chkDusevny->setChecked(false);
                                 d.dtpNarodenie->setDate(QDate(1990, 3, 3));
                                 d.btnKoniec->click();
                             });
    EXPECT_FALSE(w.biorhythmResetMark());
    // The next opening keeps the user's choice and dates (no activation between).
    whileModal<TfrmBiorytmy>([&] { item(w, MenuItem::mnuSluzbyKondiciogram)->trigger(); },
                             [&](TfrmBiorytmy& d) {
                                 EXPECT_FALSE(d.chkDusevny->isChecked());
                                 EXPECT_EQ(d.dtpNarodenie->date(), QDate(1990, 3, 3));
                                 d.btnKoniec->click();
                             });
    item(w, MenuItem::mnuSuborKoniec)->trigger();
    const IniFile after(paths().settingsFile);
    EXPECT_EQ(after.readString("Moznosti", "Fyz"), QStringLiteral("1"));
    EXPECT_EQ(after.readString("Moznosti", "Psy"), QStringLiteral("0"));
    EXPECT_EQ(after.readString("Moznosti", "Dus"), QStringLiteral("0"));
}

TEST_F(WindowTest, PhasesAndSignWindowsOpenFromTheirItems)
{
    writeSettings("[Moznosti]\nPSlovencina=0\n");
    TfrmMain& w = open();
    whileModal<TfrmFazyMesiaca>(
        [&] { item(w, MenuItem::mnuRozsireneFazy)->trigger(); },
        [&](TfrmFazyMesiaca& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Fáze měsíce"));
            EXPECT_EQ(d.dtpDna->date(), QDate(2024, 11, 13));
            EXPECT_TRUE(d.lblPrevNew->text().startsWith(QStringLiteral("Předcházející nov: ")));
            // The information button shows the Czech document over the window.
            whileModal<TfrmInfo>([&] { d.btnInfo->click(); },
                                 [&](TfrmInfo& info) {
                                     EXPECT_FALSE(info.memMain->toPlainText().isEmpty());
                                     info.btnOK->click();
                                 });
            d.btnOK->click();
        });
    w.setSelectedDate(QDate(2020, 2, 15));
    whileModal<TfrmDenMes>([&] { item(w, MenuItem::mnuIneHladajZnamenie)->trigger(); },
                           [&](TfrmDenMes& d) {
                               EXPECT_EQ(d.dtpDatum->date(), QDate(2020, 2, 15));
                               whileModal<TfrmInfo>([&] { d.btnOK->click(); },
                                                    [&](TfrmInfo& info) {
                                                        EXPECT_TRUE(info.memMain->toPlainText().contains(
                                                            QStringLiteral("Krysa")));
                                                        info.btnOK->click();
                                                    });
                               EXPECT_FALSE(d.isVisible());
                           });
    EXPECT_TRUE(errors.isEmpty());
}
