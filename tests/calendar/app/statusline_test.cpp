// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status line: its rotation, its texts and language, the information file.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/status/informacie.h"
#include "platform/datevalue.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace
{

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

} // namespace
