// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators, the name tools and the exports from the main window's menu: the shortcut opens the
// dialog in the interface language, and its result comes up in the result window.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/mainmenu.h"
#include "calendar/calculators/calculatorcommands.h"
#include "calendar/calculators/dmr.h"
#include "calendar/calculators/prepocet.h"
#include "calendar/documents/frminfo.h"
#include "calendar/exports/expmonth.h"
#include "calendar/names/hladmeno.h"
#include "calendar/names/namelists.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace
{

class ToolCommandsTest : public WindowTest
{
protected:
    // Clicks the button; the result window it opens is read and closed. Its text, "" when none opened.
    static QString resultOf(QPushButton* button)
    {
        QString text;
        QTimer::singleShot(0, [&] {
            if (auto* info = qobject_cast<TfrmInfo*>(QApplication::activeModalWidget())) {
                text = info->memMain->toPlainText();
                info->accept();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return text;
    }
};

} // namespace

TEST_F(ToolCommandsTest, ShortcutsOpenTheirDialogs)
{
    TfrmMain& w = open();
    struct Row {
        MenuItem item;
        QKeySequence keys;
    };
    const Row rows[] = {
        {MenuItem::mnuStatistickePocetDni, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {MenuItem::mnuStatistickePocetPracovnuchDni, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuItem::mnuIneHladajMeno, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {MenuItem::mnuIneVypisMesiac, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {MenuItem::mnuIneVypisPismeno, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {MenuItem::mnuSuborExportovatMena, QKeySequence(Qt::Key_F10)},
        {MenuItem::mnuSuborExportMesiac, QKeySequence(Qt::Key_F11)},
        {MenuItem::mnuSuborExportRok, QKeySequence(Qt::Key_F12)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(menuitems::objectName(row.item));
        QAction* action = w.mainMenu()->action(row.item);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->shortcut(), row.keys);
    }
}

TEST_F(ToolCommandsTest, DayCountShowsItsResult)
{
    TfrmMain& w = open();
    QString shown;
    whileModal<TfrmDMR>([&] { w.mainMenu()->action(MenuItem::mnuStatistickePocetDni)->trigger(); },
                        [&](TfrmDMR& d) {
                            EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyberte si deň, mesiac a rok"));
                            EXPECT_EQ(d.dtpOd->date(), QDate(2024, 11, 13));
                            d.dtpDo->setDate(QDate(2024, 12, 31));
                            shown = resultOf(d.Button1);
                            EXPECT_FALSE(d.isVisible());
                        });
    EXPECT_EQ(shown, QStringLiteral("Počet dní medzi dátumami\n\nPočet dní medzi dátumami 13.11.2024 a 31.12.2024 je 49"));
    // The dialog is kept, with its dates.
    EXPECT_EQ(w.calculatorCommands()->frmDMR()->dtpDo->date(), QDate(2024, 12, 31));
}

TEST_F(ToolCommandsTest, CzechInterfaceWithTheSlovakCalendar)
{
    writeSettings("[Moznosti]\r\nPSlovencina=0\r\nSlovencina=1\r\n");
    TfrmMain& w = open();
    whileModal<TfrmMesiac>([&] { w.mainMenu()->action(MenuItem::mnuIneVypisMesiac)->trigger(); },
                           [&](TfrmMesiac& d) {
                               EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyberte si měsíc"));
                               EXPECT_EQ(d.cbMesiac->currentText(), QStringLiteral("November"));
                               const QString shown = resultOf(d.btnOK);
                               EXPECT_TRUE(shown.startsWith(QStringLiteral("1.11\tDenis, Denisa\n2.11\t\n")))
                                   << shown.left(40).toStdString();
                           });
    whileModal<TfrmPrepocet>([&] { w.mainMenu()->action(MenuItem::mnuRozsirenePrepocet)->trigger(); },
                             [&](TfrmPrepocet& d) { EXPECT_EQ(d.windowTitle(), QStringLiteral("Přepočet dnů")); });
    whileModal<TfrmExportMonth>([&] { w.mainMenu()->action(MenuItem::mnuSuborExportRok)->trigger(); },
                                [&](TfrmExportMonth& d) {
                                    EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportovat rok"));
                                    EXPECT_FALSE(d.monthMode());
                                    EXPECT_EQ(d.cbMesiac->currentText(), QStringLiteral("Listopad"));
                                });
}

// A menu item triggered while a dialog stands over the window (a screen reader can still reach the
// menu) raises that dialog and leaves it as it is, instead of opening it a second time inside itself.
TEST_F(ToolCommandsTest, MenuItemWhileItsDialogIsOpenRaisesIt)
{
    TfrmMain& w = open();
    struct Row {
        const char* name;
        MenuItem item;
    };
    const Row rows[] = {{"the dialog's own item", MenuItem::mnuStatistickePocetDni},
                        {"another tool", MenuItem::mnuRozsireneVypocet},
                        {"an about box", MenuItem::mnuPomocOPrograme},
                        {"a document", MenuItem::mnuIneStatneSviatkySR}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool kept = false;
        whileModal<TfrmDMR>([&] { w.mainMenu()->action(MenuItem::mnuStatistickePocetDni)->trigger(); },
                            [&](TfrmDMR& d) {
                                d.dtpDo->setDate(QDate(2030, 5, 6));
                                w.mainMenu()->action(row.item)->trigger();
                                kept = d.isVisible() && QApplication::activeModalWidget() == &d &&
                                       d.dtpDo->date() == QDate(2030, 5, 6);
                            });
        EXPECT_TRUE(kept);
    }
}

// Each item of the calculators', name tools' and exports' lists opens its own dialog, in the interface
// language: a list that named the wrong item or handler would open another one, or none.
TEST_F(ToolCommandsTest, EveryToolItemOpensItsOwnDialog)
{
    TfrmMain& w = open();
    struct Row {
        MenuItem item;
        const char* dialog; // its class
        const char* title;
    };
    const Row rows[] = {
        {MenuItem::mnuStatistickePocetDni, "TfrmDMR", "Vyberte si deň, mesiac a rok"},
        {MenuItem::mnuStatistickePocetPracovnuchDni, "TfrmDMR", "Vyberte si deň, mesiac a rok"},
        {MenuItem::mnuRozsirenePrepocet, "TfrmPrepocet", "Prepočet dní"},
        {MenuItem::mnuRozsireneVypocet, "TfrmVypocet", "Výpočet n-tého dňa od zadaného dátumu"},
        {MenuItem::mnuIneVelkonocne, "TfrmRok", "Vyberte si rok"},
        {MenuItem::mnuIneHladajMeno, "TfrmHladMeno", "Hľadať meno"},
        {MenuItem::mnuIneVypisMesiac, "TfrmMesiac", "Vyberte si mesiac"},
        {MenuItem::mnuIneVypisPismeno, "TfrmPismeno", "Vyberte si písmeno"},
        {MenuItem::mnuSuborExportovatMena, "TfrmExportovatMena", "Exportovať mená (podľa písmena)"},
        {MenuItem::mnuSuborExportMesiac, "TfrmExportMonth", "Exportovať mesiac"},
        {MenuItem::mnuSuborExportRok, "TfrmExportMonth", "Exportovať rok"},
        {MenuItem::mnuSuborExportIcs, "TfrmIcsExport", "Exportovať do iCalendar"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(menuitems::objectName(row.item));
        QString dialog, title;
        whileModal<QDialog>([&] { w.mainMenu()->action(row.item)->trigger(); },
                            [&](QDialog& d) {
                                dialog = QString::fromLatin1(d.metaObject()->className());
                                title = d.windowTitle();
                            });
        EXPECT_EQ(dialog.toStdString(), row.dialog);
        EXPECT_EQ(title.toStdString(), row.title);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
