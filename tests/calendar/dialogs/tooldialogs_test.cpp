// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators' and name tools' dialogs driven as a user would (offscreen): typed fields, clicked
// buttons.
#include "tests/calendar/dialogs/tooldialog_fixture.h"

#include "calendar/calculators/dmr.h"
#include "calendar/calculators/prepocet.h"
#include "calendar/calculators/vypocet.h"
#include "calendar/names/hladmeno.h"
#include "calendar/names/namelists.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "tests/support/qtprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

TEST_F(ToolDialogTest, DayCountAndWorkingDays)
{
    TfrmDMR dialog(today, sink());
    EXPECT_EQ(dialog.dtpOd->date(), today);
    EXPECT_EQ(dialog.dtpDo->date(), today);
    // The pickers hold every day of the main calendar: nothing is clamped silently.
    dialog.dtpOd->setDate(QDate(1500, 5, 5));
    EXPECT_EQ(dialog.dtpOd->date(), QDate(1500, 5, 5));
    dialog.dtpOd->setDate(QDate(1, 1, 1));
    EXPECT_EQ(dialog.dtpOd->date(), QDate(1, 1, 1));

    dialog.prepareDayCount(Language::Czech, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyberte si den, měsíc a rok"));
    EXPECT_EQ(dialog.chkPodrobny->text(), QStringLiteral("Podrobný rozpis dnů"));
    EXPECT_FALSE(dialog.chkPodrobny->isEnabled());
    EXPECT_TRUE(dialog.gbUpozornenie->isHidden());
    dialog.dtpOd->setDate(QDate(2024, 3, 10));
    dialog.dtpDo->setDate(QDate(2024, 3, 1));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].lines, QStringList{QStringLiteral("Počet dnů mezi daty 1.3.2024 a 10.3.2024 je 10")});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Working days: the caption stays, the warning names the library and the tables' day; before 2001
    // the box comes first and the count follows.
    dialog.prepareWorkingDays(Language::Slovak, QDate(2024, 1, 1));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyberte si den, měsíc a rok"));
    EXPECT_FALSE(dialog.gbUpozornenie->isHidden());
    EXPECT_EQ(dialog.gbUpozornenie->title(), QStringLiteral("Upozornenie:"));
    EXPECT_TRUE(dialog.chkPodrobny->isEnabled());
    EXPECT_TRUE(dialog.Memo1->toPlainText().contains(QStringLiteral("dňa 1.1.2024. Vo vlastnom")));
    EXPECT_TRUE(dialog.Memo1->toPlainText().contains(QStringLiteral("(respektíve súboru libdorvex.so)")));
    dialog.dtpOd->setDate(QDate(2001, 1, 15));
    dialog.dtpDo->setDate(QDate(2000, 12, 15));
    dialog.chkPodrobny->setChecked(true);
    answerNextBox();
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Z dôvodu neustálej zmeny dátumov sviatkov\n")));
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].heading, QStringLiteral("Počet pracovných dní medzi dátumami"));
    EXPECT_TRUE(results[1].allLines().contains(QStringLiteral("December 2000")));
    EXPECT_TRUE(results[1].allLines().contains(QStringLiteral("Január 2001")));

    // From 2001 on no box.
    dialog.dtpDo->setDate(QDate(2001, 1, 1));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(results.size(), 3);
}

// The count of the whole calendar with its breakdown runs beside the event loop and arrives whole; with
// the law of each year the warning says so.
TEST_F(ToolDialogTest, WorkingDaysOfTheWholeCalendarByTheLaw)
{
    TfrmDMR dialog(today, sink());
    dialog.prepareWorkingDays(Language::Czech, QDate(2001, 11, 18), holidaylaw::RuleSet::Law);
    EXPECT_TRUE(dialog.Memo1->toPlainText().startsWith(
        QStringLiteral("Výpočet proběhne na základě státních svátků a dnů pracovního klidu podle zákona platného v daném roce")));
    EXPECT_FALSE(dialog.Memo1->toPlainText().contains(QStringLiteral("18.11.2001")));
    dialog.setProgressDelay(0);
    dialog.dtpOd->setDate(QDate(1, 1, 1));
    dialog.dtpDo->setDate(QDate(9999, 12, 31));
    dialog.chkPodrobny->setChecked(true);
    answerNextBox();
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].lineCount(), 8 + 119988 * 6);
    EXPECT_EQ(results[0].line(8), QStringLiteral("Leden 1"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Button1->isEnabled());

    // Back to the library's tables: the warning of the tables' day.
    dialog.prepareWorkingDays(Language::Czech, QDate(2001, 11, 18));
    EXPECT_TRUE(dialog.Memo1->toPlainText().contains(QStringLiteral("platných dne 18.11.2001")));
}

TEST_F(ToolDialogTest, PrepocetReadsTheTextAsTyped)
{
    TfrmPrepocet dialog(sink());
    dialog.prepare(Language::Czech);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Přepočet dnů"));
    EXPECT_EQ(dialog.lblPocet->text(), QStringLiteral("Počet dnů:"));
    type(dialog.sePocet, QStringLiteral("800"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].heading, QStringLiteral("800 dnů je:"));

    // A cleared field: Qt shows the old 800 again once the field is left, but the text the user left is
    // empty, which is no integer.
    dialog.setResult(0);
    type(dialog.sePocet, QString());
    EXPECT_EQ(dialog.sePocet->value(), 800);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(errors, QStringList{QStringLiteral("'' není platné celé číslo")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    type(dialog.sePocet, QStringLiteral("-10"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].lines[0], QStringLiteral("0 roků, -1 týdnů a -3 dní, anebo"));
}

TEST_F(ToolDialogTest, VypocetKeepsTheDatesLinkedAndInRange)
{
    TfrmVypocet dialog(QDate(2024, 1, 1), sink());
    dialog.prepare(Language::Slovak, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Výpočet n-tého dňa od zadaného dátumu"));
    EXPECT_EQ(dialog.sePocet->value(), 0);
    type(dialog.sePocet, QStringLiteral("10"));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 1, 11));
    dialog.dtpDruhy->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(dialog.dtpPrvy->date(), QDate(2024, 1, 22));
    EXPECT_EQ(dialog.sePocet->typedText(), QStringLiteral("10"));
    dialog.dtpPrvy->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 3, 11));
    QTest::mouseClick(dialog.btnVypisat, Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].lines[0], QStringLiteral("Odo dňa 1.3.2024 po uplynutí 10 dní bude 11.3.2024"));

    // A count past 31.12.9999: each keystroke moves the second date while it can (300000 days are in
    // range), then the dates stay, the notice shows, and no wrong result is written.
    type(dialog.sePocet, QStringLiteral("3000000"));
    EXPECT_EQ(dialog.dtpPrvy->date(), QDate(2024, 3, 1));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 3, 1).addDays(300000));
    EXPECT_FALSE(dialog.lblRozsah->isHidden());
    // The range in the date form of the fields themselves (it said 1.1.1 where a field shows 1.1.0001).
    EXPECT_TRUE(dialog.lblRozsah->text().contains(datevalue::formatShort(QDate(1, 1, 1)) + QStringLiteral(" až ") +
                                                  datevalue::formatShort(QDate(9999, 12, 31))))
        << dialog.lblRozsah->text().toStdString();
    QTest::mouseClick(dialog.btnVypisat, Qt::LeftButton);
    EXPECT_EQ(results.size(), 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Dátum by ležal mimo rozsahu")));
    type(dialog.sePocet, QStringLiteral("-5"));
    EXPECT_TRUE(dialog.lblRozsah->isHidden());
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 2, 25));

    // A text that is no integer changes nothing and is quoted as typed.
    type(dialog.sePocet, QStringLiteral("-"));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 2, 25));
    QTest::mouseClick(dialog.btnVypisat, Qt::LeftButton);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].lines[0], QStringLiteral("Odo dňa 1.3.2024 po uplynutí - dní bude 25.2.2024"));
}

TEST_F(ToolDialogTest, RokUsesTheTypedYear)
{
    TfrmRok dialog(today, sink());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyberte si rok"));
    EXPECT_EQ(dialog.seRok->value(), 2024);
    dialog.prepare(Language::Czech);
    type(dialog.seRok, QStringLiteral("2025"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].heading, QStringLiteral("Velikonoční svátky v roce 2025"));
    EXPECT_EQ(results[0].lines[0], QStringLiteral("18.4.2025\tVelikonoční pátek"));
    type(dialog.seRok, QString());
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(results.size(), 1);
    EXPECT_EQ(errors, QStringList{QStringLiteral("'' není platné celé číslo")});
}

TEST_F(ToolDialogTest, FindNameWithoutAccentsOnlyWhenTicked)
{
    TfrmHladMeno find(sink());
    // The box for names without accents is off until the user ticks it; ticked, "lubica" finds "Ľubica".
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(find.chkBezDiakritiky->isChecked());
        EXPECT_EQ(find.chkBezDiakritiky->text(), QStringLiteral("&Hľadať aj bez diakritiky"));
        find.leditMain->setText(QStringLiteral("lubica"));
        QTest::mouseClick(find.btnOK, Qt::LeftButton);
    });
    find.run(NameCalendar::Slovak, Language::Slovak);
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0].lines.isEmpty());
    QTimer::singleShot(0, [&] {
        find.chkBezDiakritiky->setChecked(true);
        find.leditMain->setText(QStringLiteral("stepan"));
        QTest::mouseClick(find.btnOK, Qt::LeftButton);
    });
    find.run(NameCalendar::Czech, Language::Czech);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(find.chkBezDiakritiky->text(), QStringLiteral("&Hledat i bez diakritiky"));
    EXPECT_EQ(results[1].lines, QStringList{QStringLiteral("26.12\tŠtěpán")});

}

TEST_F(ToolDialogTest, FindNameListsAndLetters)
{
    TfrmHladMeno find(sink());
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(find.windowTitle(), QStringLiteral("Hledat jméno"));
        EXPECT_EQ(find.lblMain->text(), QStringLiteral("Zadejte hledané jméno:"));
        find.leditMain->setText(QStringLiteral("Karina"));
        QTest::mouseClick(find.btnOK, Qt::LeftButton);
    });
    find.run(NameCalendar::Slovak, Language::Czech);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].heading, QStringLiteral("Hledané jméno: Karina"));
    EXPECT_EQ(results[0].lines.first(), QStringLiteral("2.1\tAlexandra, Karina"));
    // The text stays for the next time; Storno and an empty text show nothing.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(find.leditMain->text(), QStringLiteral("Karina"));
        QTest::mouseClick(find.btnStorno, Qt::LeftButton);
    });
    find.run(NameCalendar::Slovak, Language::Slovak);
    QTimer::singleShot(0, [&] {
        find.leditMain->clear();
        QTest::keyClick(find.leditMain, Qt::Key_Return);
    });
    find.run(NameCalendar::Slovak, Language::Slovak);
    EXPECT_EQ(results.size(), 1);

    TfrmMesiac month(sink());
    month.prepare(NameCalendar::Czech, Language::Slovak, 2);
    EXPECT_EQ(month.windowTitle(), QStringLiteral("Vyberte si mesiac"));
    EXPECT_EQ(month.cbMesiac->itemText(1), QStringLiteral("Únor"));
    EXPECT_EQ(month.cbMesiac->currentIndex(), 1);
    QTest::mouseClick(month.btnOK, Qt::LeftButton);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[1].lines.size(), 29);
    EXPECT_FALSE(results[1].heading);

    TfrmPismeno letter(sink());
    letter.prepare(NameCalendar::Slovak, Language::Czech);
    EXPECT_EQ(letter.windowTitle(), QStringLiteral("Vyberte si písmeno"));
    EXPECT_EQ(letter.cbPismeno->count(), 27);
    EXPECT_EQ(letter.cbPismeno->currentText(), QStringLiteral("A"));
    EXPECT_EQ(letter.cbZoradit->itemText(0), QStringLiteral("Seřadit podle datumu"));
    EXPECT_EQ(letter.cbZoradit->currentIndex(), 1);
    letter.cbPismeno->setCurrentIndex(26);
    QTest::mouseClick(letter.btnOK, Qt::LeftButton);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[2].lines.first(), QStringLiteral("Žaneta      \t1.6"));
    letter.prepare(NameCalendar::Slovak, Language::Czech);
    EXPECT_EQ(letter.cbPismeno->currentText(), QStringLiteral("A"));
}

// The two dates and the count agree, or the notice says why they cannot: also when the second date is
// the one that would push the first out of the known dates, and until a change makes them agree again.
TEST_F(ToolDialogTest, VypocetNoticeStandsWhileTheDatesAndTheCountDisagree)
{
    TfrmVypocet dialog(QDate(2024, 1, 1), sink());
    dialog.prepare(Language::Slovak, {});
    dialog.show();
    type(dialog.sePocet, QStringLiteral("5"));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 1, 6));
    dialog.dtpDruhy->setDate(QDate(1, 1, 1));
    EXPECT_EQ(dialog.dtpPrvy->date(), QDate(2024, 1, 1));
    EXPECT_FALSE(dialog.lblRozsah->isHidden());
    // A count the field cannot read leaves nothing to disagree with.
    type(dialog.sePocet, QStringLiteral("-"));
    EXPECT_TRUE(dialog.lblRozsah->isHidden()) << "no count: nothing to disagree with";
    type(dialog.sePocet, QStringLiteral("5"));
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 1, 6));
    EXPECT_TRUE(dialog.lblRozsah->isHidden());
    dialog.dtpPrvy->setDate(QDate(9999, 12, 30));
    EXPECT_FALSE(dialog.lblRozsah->isHidden());
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(2024, 1, 6));
    dialog.dtpPrvy->setDate(QDate(9999, 12, 1));
    EXPECT_TRUE(dialog.lblRozsah->isHidden());
    EXPECT_EQ(dialog.dtpDruhy->date(), QDate(9999, 12, 6));
}

} // namespace
