// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exports' dialogs driven as a user would (offscreen): typed fields, clicked buttons, the file dialog
// and the browser stood in for by the test.
#include "tests/calendar/dialogs/tooldialog_fixture.h"

#include "calendar/dialogs/colourbox.h"
#include "calendar/exports/expmonth.h"
#include "calendar/exports/frmicsexport.h"
#include "calendar/exports/obrazok.h"
#include "calendar/model/poznamky.h"
#include "calendar/names/expmena.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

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
        // Wide enough for its caption beside the title bar's icon and three buttons (it read
        // "Export...lendar").
        QFont bold = progress->font();
        bold.setBold(true);
        EXPECT_GE(progress->width(), QFontMetrics(bold).horizontalAdvance(progress->windowTitle()) + 4 * 24);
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

} // namespace
