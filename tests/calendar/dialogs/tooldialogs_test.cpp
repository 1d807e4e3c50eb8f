// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators', name tools' and exports' dialogs driven as a user would (offscreen): typed fields,
// clicked buttons, the file dialog and the browser stood in for by the test.
#include "calendar/calculators/dmr.h"
#include "calendar/calculators/prepocet.h"
#include "calendar/calculators/vypocet.h"
#include "calendar/dialogs/colourbox.h"
#include "calendar/exports/expmonth.h"
#include "calendar/exports/frmicsexport.h"
#include "calendar/exports/obrazok.h"
#include "calendar/model/poznamky.h"
#include "calendar/names/expmena.h"
#include "calendar/names/hladmeno.h"
#include "calendar/names/namelists.h"
#include "platform/application.h"
#include "platform/cp1250.h"
#include "platform/datevalue.h"
#include "tests/support/qtprint.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Collects what would go to the result window, and the error boxes.
class ToolDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::setErrorSink([this](const QString& message, QWidget*) { errors.append(message); });
    }
    void TearDown() override { Application::setErrorSink({}); }

    tools::ResultSink sink()
    {
        return [this](const tools::Result& r) { results.append(r); };
    }

    // Answers the next message box with OK and keeps its text.
    void answerNextBox()
    {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.append(box->text());
                box->accept();
            }
        });
    }

    // Types the text into the spin box as the user would (select all, type), then leaves the field, which
    // makes Qt put its last valid value back.
    static void type(QSpinBox* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(field, text);
        field->clearFocus();
    }

    QList<tools::Result> results;
    QStringList errors;
    QStringList boxes;
    QDate today{2024, 11, 13};
};

} // namespace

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

TEST_F(ToolDialogTest, IcsExportWritesTheChosenYearsAndKinds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalendár.ics"));
    const QString notesFile = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky notes;
    notes.SetNote({datevalue::fromDate(QDate(2026, 12, 24)), notes::kPrivate, QStringLiteral("Kúpiť kapra")});
    notes.SaveToFile(notesFile);
    TfrmIcsExport dialog([&](QWidget*, const tools::FileRequest& request, int*) {
        EXPECT_EQ(request.filters.front(), QStringLiteral("iCalendar (*.ics)"));
        EXPECT_TRUE(request.save);
        return path;
    });
    icsexport::Options base;
    base.holidayRules = holidaylaw::RuleSet::Law;
    dialog.prepare(base, 2026, notesFile);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportovať do iCalendar"));
    EXPECT_EQ(dialog.seOd->value(), 2026);
    EXPECT_TRUE(dialog.chkSviatky->isChecked() && dialog.chkMeniny->isChecked() && dialog.chkPoznamky->isChecked());

    // No file yet, years the wrong way round, nothing chosen: a box each, nothing written.
    answerNextBox();
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    dialog.seDo->setValue(2025);
    answerNextBox();
    QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    dialog.seDo->setValue(2026);
    for (QCheckBox* box : {dialog.chkSviatky, dialog.chkMeniny, dialog.chkPoznamky})
        box->setChecked(false);
    answerNextBox();
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Nezadali ste názov výstupného súboru !"),
                                  QStringLiteral("Rok „Do“ nesmie byť skorší ako rok „Od“."),
                                  QStringLiteral("Vyberte, čo sa má exportovať.")}));
    EXPECT_FALSE(QFile::exists(path));

    dialog.chkSviatky->setChecked(true);
    dialog.chkPoznamky->setChecked(true);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QByteArray file = readFile(path);
    // The law's eleven Slovak days off of 2026 and the note, no name days.
    EXPECT_EQ(file.count("BEGIN:VEVENT"), 12);
    EXPECT_TRUE(file.contains("SUMMARY:Kúpiť kapra"));
    EXPECT_FALSE(file.contains("UID:names-"));
    EXPECT_FALSE(file.contains("holiday-sk-20260508")) << "8 May 2026 is no day off by the law";
    EXPECT_TRUE(errors.isEmpty());
}

// A long export (years 1 to 9999) shows its progress; stopping it keeps the old file and the dialog open.
TEST_F(ToolDialogTest, ALongIcsExportShowsItsProgressAndCanBeStopped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalendár.ics"));
    writeFile(path, "the old calendar");
    TfrmIcsExport dialog([&](QWidget*, const tools::FileRequest&, int*) { return path; });
    dialog.prepare(icsexport::Options{}, 2026, QString());
    dialog.show();
    dialog.ediSubor->setText(path);
    dialog.seOd->setValue(1);
    dialog.seDo->setValue(9999);
    QString label;
    QTimer stop;
    stop.setInterval(10);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        auto* progress = dialog.findChild<QProgressDialog*>(QStringLiteral("pdExport"));
        if (!progress || !progress->isVisible())
            return;
        stop.stop();
        label = progress->labelText();
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Storno"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    stop.start();
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    stop.stop();
    EXPECT_EQ(label, QStringLiteral("Zapisuje sa súbor iCalendar..."));
    EXPECT_TRUE(dialog.isVisible()) << "stopped: the dialog stays open";
    EXPECT_EQ(readFile(path), QByteArray("the old calendar"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kalendár.ics")});
    EXPECT_TRUE(errors.isEmpty());
}

// A notes file that ends inside a record: the records before it are exported, as the large view shows
// them, and the user is told once.
TEST_F(ToolDialogTest, IcsExportOfADamagedNotesFileWritesTheRecordsReadAndSaysSoOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kalendár.ics"));
    const QString notesFile = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky notes;
    notes.SetNote({datevalue::fromDate(QDate(2026, 12, 24)), notes::kPrivate, QStringLiteral("Kúpiť kapra")});
    notes.SetNote({datevalue::fromDate(QDate(2026, 12, 25)), notes::kPrivate, QStringLiteral("zvonec\a")});
    notes.SaveToFile(notesFile);
    writeFile(notesFile, readFile(notesFile) + QByteArray(10, 'x'));
    for (const Language language : {Language::Slovak, Language::Czech}) {
        SCOPED_TRACE(language == Language::Slovak ? "Slovak" : "Czech");
        errors.clear();
        QFile::remove(path);
        TfrmIcsExport dialog([&](QWidget*, const tools::FileRequest&, int*) { return path; });
        icsexport::Options base;
        base.language = language;
        dialog.prepare(base, 2026, notesFile);
        dialog.ediSubor->setText(path);
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const QByteArray file = readFile(path);
        EXPECT_TRUE(file.contains("SUMMARY:Kúpiť kapra"));
        EXPECT_TRUE(file.contains("SUMMARY:zvonec "));
        ASSERT_EQ(errors.size(), 2) << "the damage, then the note written with a blank";
        EXPECT_TRUE(errors[0].contains(language == Language::Slovak ? QStringLiteral("je poškodený")
                                                                    : QStringLiteral("je poškozený")))
            << errors[0].toStdString();
        EXPECT_TRUE(errors[0].endsWith(language == Language::Slovak
                                           ? QStringLiteral("sa zapísali poznámky, ktoré sa dali prečítať.")
                                           : QStringLiteral("se zapsaly poznámky, které se daly přečíst.")));
        EXPECT_TRUE(errors[1].contains(language == Language::Slovak ? QStringLiteral("25.12.2026, súkromná: riadiace")
                                                                    : QStringLiteral("25.12.2026, soukromá: řídicí")))
            << errors[1].toStdString();
    }
}

TEST_F(ToolDialogTest, NamesExportWritesChoosesAndOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mená podľa písmena.htm"));
    QStringList opened;
    int chooserCalls = 0;
    TfrmExportovatMena dialog(
        [&](QWidget*, const tools::FileRequest& request, int* filter) {
            ++chooserCalls;
            EXPECT_EQ(request.title, QStringLiteral("Uložiť rok ako..."));
            EXPECT_EQ(request.filters, (QStringList{QStringLiteral("HTML (*.htm *.html)"), QStringLiteral("*.* (*)")}));
            EXPECT_TRUE(request.save);
            *filter = 0;
            return path;
        },
        [&](const QString& file) { opened.append(file); });
    dialog.prepare(NameCalendar::Czech, Language::Czech);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportovat jména (podle písmene)"));
    EXPECT_EQ(dialog.gbSubor->title(), QStringLiteral("Výstupní soubor"));
    EXPECT_EQ(dialog.btnNalistovat->text(), QStringLiteral("Nalistovat..."));
    EXPECT_EQ(dialog.colbPozadie->selected(), colours::kSkyBlue);

    // No file yet: the box, nothing written, the dialog stays.
    answerNextBox();
    QTest::mouseClick(dialog.btnUkazat, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nezadali jste název výstupního souboru !")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
    EXPECT_EQ(dialog.ediSubor->text(), path);
    QTest::mouseClick(dialog.btnUkazat, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString page = cp1250::decode(readFile(path));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html><head><title>Jména podle písmene</title>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>Ř</h2>\r\nŘehoř")));

    // A file that cannot be written: the error, the dialog stays, nothing opened.
    dialog.setResult(0);
    dialog.ediSubor->setText(dir.filePath(QStringLiteral("mená podľa písmena.htm/x.htm")));
    QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(ToolDialogTest, MonthExportColumnsFormatAndPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("moje \"obrázky\"")));
    const QString picture = dir.filePath(QStringLiteral("moje \"obrázky\"/nebo (1).bmp"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture, "BMP"));
    const QByteArray pictureBytes = readFile(picture);

    QString chosen = dir.filePath(QStringLiteral("marec.htm"));
    int chosenFilter = 1; // CSV, whatever the extension
    QStringList opened;
    TfrmExportMonth dialog(
        [&](QWidget*, const tools::FileRequest& request, int* filter) {
            if (!request.save) {
                EXPECT_EQ(request.filters, QStringList{QStringLiteral("(*.jpg *.jpeg *.bmp *.gif)")});
                return picture;
            }
            EXPECT_EQ(request.filters.size(), 3);
            *filter = chosenFilter;
            return chosen;
        },
        [&](const QString& file) { opened.append(file); });
    dialog.prepare(true, Language::Slovak, QDate(2024, 3, 5));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportovať mesiac"));
    EXPECT_EQ(dialog.cbMesiac->currentText(), QStringLiteral("Marec"));
    EXPECT_EQ(dialog.sediRok->value(), 2024);
    ASSERT_EQ(dialog.chklbPoradie->count(), 7);

    // Move "Mená (slovenské)" (row 5) to the top: it keeps its check mark and stays selected.
    dialog.chklbPoradie->setCurrentRow(5);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(dialog.btnHore, Qt::LeftButton);
    EXPECT_EQ(dialog.chklbPoradie->item(0)->text(), QStringLiteral("Mená (slovenské)"));
    EXPECT_EQ(dialog.chklbPoradie->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.chklbPoradie->currentRow(), 0);
    EXPECT_EQ(dialog.exportSettings().columns,
              (QStringList{QStringLiteral("Mená (slovenské)"), QStringLiteral("Dátum"),
                           QStringLiteral("Názov dňa (slovensky)")}));

    QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
    EXPECT_TRUE(dialog.csv());
    QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
    const QByteArray csv = readFile(chosen);
    EXPECT_TRUE(csv.startsWith("\r\n") == false);
    EXPECT_TRUE(csv.contains("\r\nFridrich;5.3.2024;Utorok;\r\n")) << csv.left(200).toStdString();
    EXPECT_TRUE(opened.isEmpty());

    // Reopening restores the columns; the file and its format stay.
    dialog.prepare(false, Language::Czech, QDate(2024, 11, 13));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportovat rok"));
    EXPECT_EQ(dialog.gbObdobie->title(), QStringLiteral("Začíť měsícem:"));
    EXPECT_EQ(dialog.chklbPoradie->item(0)->text(), QStringLiteral("Datum"));
    EXPECT_EQ(dialog.ediSubor->text(), chosen);

    // The picture, referred to by its full path (not copied): choices made before the file dialog stay.
    chosen = dir.filePath(QStringLiteral("out/rok.html"));
    chosenFilter = 0;
    QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
    EXPECT_FALSE(dialog.csv());
    QTimer::singleShot(0, [&] {
        TfrmObrazok* o = dialog.frmObrazok();
        EXPECT_TRUE(o->radSkopirovat->isChecked());
        EXPECT_EQ(o->rgOpakovanie->findChildren<QRadioButton*>().size(), 4);
        EXPECT_EQ(o->opakovanie->checkedId(), 3);
        o->opakovanie->button(0)->setChecked(true);
        o->radNeskopirovat->setChecked(true);
        QTest::mouseClick(o->btnNalistovat, Qt::LeftButton);
        EXPECT_EQ(o->ediSubor->text(), picture);
        EXPECT_FALSE(o->imgNahlad->pixmap().isNull());
        EXPECT_EQ(o->opakovanie->checkedId(), 0);
        EXPECT_TRUE(o->radNeskopirovat->isChecked());
        QTest::mouseClick(o->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.btnObrazok, Qt::LeftButton);
    dialog.frmObrazok()->radNeskopirovat->setChecked(true);
    QTest::mouseClick(dialog.btnUkazat, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{chosen});
    const QString page = cp1250::decode(readFile(chosen));
    EXPECT_TRUE(page.contains(QStringLiteral("background-image: url(\"file://") +
                              QString::fromLatin1(QUrl::toPercentEncoding(dir.path(), "/")) +
                              QStringLiteral("/moje%20%22obr%C3%A1zky%22/nebo%20%281%29.bmp\"); background-repeat: repeat-x; ")))
        << page.left(600).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out/nebo (1).bmp"))));

    // Copied beside the page: the page names it alone, and the source is whole.
    dialog.prepare(true, Language::Slovak, QDate(2024, 2, 1));
    QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.frmObrazok()->btnOK, Qt::LeftButton); });
    QTest::mouseClick(dialog.btnObrazok, Qt::LeftButton);
    QTest::mouseClick(dialog.btnNeukazat, Qt::LeftButton);
    EXPECT_TRUE(cp1250::decode(readFile(chosen)).contains(QStringLiteral("url(\"nebo%20%281%29.bmp\")")));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("out/nebo (1).bmp"))), pictureBytes);
    EXPECT_EQ(readFile(picture), pictureBytes);
}

TEST_F(ToolDialogTest, UnsupportedPictureKeepsTheFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString notAPicture = dir.filePath(QStringLiteral("text.jpg"));
    writeFile(notAPicture, "not a picture");
    TfrmObrazok dialog([&](QWidget*, const tools::FileRequest&, int*) { return notAPicture; });
    dialog.prepare(Language::Czech, {});
    EXPECT_EQ(dialog.rgUchytenie->title(), QStringLiteral("Uchycení obrázku vůči textu:"));
    EXPECT_EQ(dialog.uchytenie->button(0)->text(), QStringLiteral("Vobrázek se hejb&e spolu s textem"));
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Nepodrporovanej formát vobrázku, náhled vobrázku nebude."));
        box->accept();
    });
    QTest::mouseClick(dialog.btnNalistovat, Qt::LeftButton);
    EXPECT_EQ(dialog.ediSubor->text(), notAPicture);
    EXPECT_TRUE(dialog.imgNahlad->pixmap().isNull());
    EXPECT_EQ(dialog.picture().file, notAPicture);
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
