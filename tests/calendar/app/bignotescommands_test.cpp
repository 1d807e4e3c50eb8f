// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view's note commands driven as a user would, offscreen: the editor, the import, the export
// and the deletion, their errors, and two programs on one notes file.
#include "tests/calendar/app/bigform_fixture.h"

#include "tests/support/nofilegrowth.h"

#include "calendar/app/bigform.h"
#include "calendar/app/mainmenu.h"
#include "calendar/notes/notesdialogs.h"
#include "calendar/notes/prepisat.h"
#include "calendar/notes/setnote.h"
#include "platform/cp1250.h"

#include <QDir>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

TEST_F(BigTest, EditorSavesBothNotesAndTheFileAndRefreshesTheView)
{
    writeNotes({{day(2024, 11, 13), notes::kBusiness, QStringLiteral("porada")}});
    TfrmBig& b = openBig();
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Nastavenie poznámok"));
        EXPECT_EQ(e.dtpDen->date(), QDate(2024, 11, 13));
        EXPECT_TRUE(e.edtSukromna->text().isEmpty());
        EXPECT_EQ(e.edtSluzobna->text(), QStringLiteral("porada"));
        EXPECT_EQ(e.edtSukromna->maxLength(), 255);
        e.edtSukromna->setText(QStringLiteral("<img src=\"/etc/x.png\"> kino"));
        e.btnUlozit->click();
    });
    EXPECT_EQ(fileNotes().GetNote(notes::kPrivate, day(2024, 11, 13)), QStringLiteral("<img src=\"/etc/x.png\"> kino"));
    EXPECT_EQ(fileNotes().GetNote(notes::kBusiness, day(2024, 11, 13)), QStringLiteral("porada"));
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("<img src=\"/etc/x.png\"> kino")) << "shown as plain text";
    EXPECT_EQ(b.model()->data(b.model()->index(12), notes::DayListModel::SymbolRole).toInt(),
              int(notes::NoteSymbol::Both));

    // Cancelling changes nothing; emptying the business field turns the symbol into the private one.
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        e.edtSukromna->clear();
        e.btnNeulozit->click();
    });
    EXPECT_EQ(fileNotes().Count(), 2);
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        e.edtSluzobna->clear();
        e.btnUlozit->click();
    });
    EXPECT_EQ(b.model()->data(b.model()->index(12), notes::DayListModel::SymbolRole).toInt(),
              int(notes::NoteSymbol::Private));
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        e.btnVymazat->click();
        EXPECT_TRUE(e.isVisible());
        e.btnUlozit->click();
    });
    EXPECT_EQ(fileNotes().Count(), 0);
    EXPECT_TRUE(b.memSukromna->toPlainText().isEmpty());
}

TEST_F(BigTest, EditorInCzechKeepsItsSlovakCaption)
{
    writeSettings("[Moznosti]\nPSlovencina=0\n");
    TfrmBig& b = openBig();
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Nastavenie poznámok"));
        EXPECT_EQ(e.gbSukromna->title(), QStringLiteral("Soukromá poznámka:"));
        EXPECT_EQ(e.btnUlozit->text(), QStringLiteral("&Uložit změny"));
    });
}

TEST_F(BigTest, ImportFromTheSmallWindowBeforeTheLargeViewWasShownKeepsTheStoredNotes)
{
    writeNotes({{day(2024, 1, 1), notes::kPrivate, QStringLiteral("stará")}});
    writeFile(dir.filePath("in.csv"), cp1250::encode(u"2.1.2024;0;nová\r\nzlé;1;x\r\n"));
    make();
    window->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(item(MenuItem::mnuSuborImportPoznamok)->isEnabled());
    whileModal<TfrmImpNotes>([&] { item(MenuItem::mnuSuborImportPoznamok)->trigger(); }, [&](TfrmImpNotes& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Import poznámok"));
        EXPECT_TRUE(d.chkPrivate->isChecked());
        EXPECT_EQ(d.dtpDateFrom->date(), QDate(2024, 1, 1));
        EXPECT_EQ(d.dtpDateTo->date(), QDate(2024, 12, 31));
        d.lbledFileName->setText(dir.filePath("in.csv"));
        d.cmbFormat->setCurrentIndex(1);
        d.btnOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    const Poznamky after = fileNotes();
    EXPECT_EQ(after.Count(), 2);
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("stará"));
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 2)), QStringLiteral("nová"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Na riadku číslo 1 nastala chyba:\nReťazec zlé nie je")));
}

// Two instances of the program on one notes.dat, both in the small window: B reads the notes (it exports
// them), A imports a file, then B imports another. A's note must stay: each
// change starts from the file as it is then, not from what B read earlier. The same for B's editor in
// the large view, which writes only the note its user changed.
TEST_F(BigTest, TwoInstancesNeverUndoEachOthersNotes)
{
    writeNotes({{day(2024, 1, 1), notes::kPrivate, QStringLiteral("stará")}});
    writeFile(dir.filePath("a.csv"), cp1250::encode(u"2.1.2024;0;od A\r\n"));
    writeFile(dir.filePath("b.csv"), cp1250::encode(u"3.1.2024;1;od B\r\n"));
    auto mainA = std::make_unique<TfrmMain>(clock, paths());
    auto bigA = std::make_unique<TfrmBig>(*mainA, clock, notesFile());
    auto mainB = std::make_unique<TfrmMain>(clock, paths());
    auto bigB = std::make_unique<TfrmBig>(*mainB, clock, notesFile());
    mainA->show();
    mainB->show();
    QCoreApplication::processEvents();
    auto import = [&](TfrmMain& main, const char* file) {
        whileModal<TfrmImpNotes>([&] { main.mainMenu()->action(MenuItem::mnuSuborImportPoznamok)->trigger(); },
                                 [&](TfrmImpNotes& d) {
                                     d.lbledFileName->setText(dir.filePath(QString::fromLatin1(file)));
                                     d.cmbFormat->setCurrentIndex(1);
                                     d.btnOk->click();
                                 });
    };
    whileModal<TfrmExpNotes>([&] { mainB->mainMenu()->action(MenuItem::mnuSuborExportPoznamok)->trigger(); },
                             [&](TfrmExpNotes& d) {
                                 d.lbledFileName->setText(dir.filePath("out.zvp"));
                                 d.btnOk->click();
                             });
    import(*mainA, "a.csv");
    import(*mainB, "b.csv");
    Poznamky after = fileNotes();
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("stará"));
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 2)), QStringLiteral("od A")) << "A's note is gone";
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 3)), QStringLiteral("od B"));
    EXPECT_EQ(after.Count(), 3);

    // A's large view shows 2.1.2024; B's editor (opened over its own, older copy) changes the business
    // note of that day while A deletes the private note of 1.1.2024: both changes reach the file.
    mainA->setSelectedDate(QDate(2024, 1, 2));
    bigA->show();
    QCoreApplication::processEvents();
    whileModal<TfrmDelNotes>([&] { bigA->ppmiZmazat->trigger(); }, [&](TfrmDelNotes& d) {
        d.dtpDateFrom->setDate(QDate(2024, 1, 1));
        d.dtpDateTo->setDate(QDate(2024, 1, 1));
        d.btnOk->click();
    });
    mainB->setSelectedDate(QDate(2024, 1, 3));
    bigB->show();
    QCoreApplication::processEvents();
    whileModal<TfrmSetNote>([&] { bigB->ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        EXPECT_EQ(e.edtSukromna->text(), QStringLiteral("od B"));
        e.edtSluzobna->setText(QStringLiteral("služobná B"));
        e.btnUlozit->click();
    });
    after = fileNotes();
    EXPECT_FALSE(after.NoteExists(notes::kPrivate, day(2024, 1, 1))) << "A's deletion was undone";
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 2)), QStringLiteral("od A"));
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 3)), QStringLiteral("od B"));
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 3)), QStringLiteral("služobná B"));
    EXPECT_EQ(after.Count(), 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    bigB.reset();
    mainB.reset();
    bigA.reset();
    mainA.reset();
}

// Five lines without a date give one box that lists them, after the import of the good lines; not five
// boxes in a row that nothing can cancel.
TEST_F(BigTest, CsvLinesWithoutADateAreToldInOneBox)
{
    writeFile(dir.filePath("in.csv"),
              cp1250::encode(u"a;1;x\r\n2.1.2024;0;dobrá\r\nb;1;x\r\nc;1;x\r\nd;1;x\r\ne;1;x\r\n"));
    TfrmBig& b = openBig();
    whileModal<TfrmImpNotes>([&] { b.ppmiImportovat->trigger(); }, [&](TfrmImpNotes& d) {
        d.lbledFileName->setText(dir.filePath("in.csv"));
        d.cmbFormat->setCurrentIndex(1);
        d.btnOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Na 5 riadkoch nastala chyba:\nriadok 0: Reťazec a nie je")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("řádek 5: Řetězec e není platné datum !")));
    EXPECT_EQ(fileNotes().GetNote(notes::kBusiness, day(2024, 1, 2)), QStringLiteral("dobrá"));
}

// A CSV export of a note with line breaks: one line a note, and the user is told what was written so.
TEST_F(BigTest, CsvExportTellsWhatItCouldNotWriteAsItIs)
{
    writeNotes({{day(2024, 3, 5), notes::kPrivate, QStringLiteral("nákup\n24.12.2024;1;podvrh")},
                {day(2024, 3, 6), notes::kPrivate, QStringLiteral("bežná")}});
    TfrmBig& b = openBig();
    whileModal<TfrmExpNotes>([&] { b.ppmiExportovat->trigger(); }, [&](TfrmExpNotes& d) {
        d.lbledFileName->setText(dir.filePath("out.csv"));
        d.cmbFormat->setCurrentIndex(int(notes::Format::Csv));
        d.btnOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(readFile(dir.filePath("out.csv")), cp1250::encode(u"5.3.2024;1;nákup 24.12.2024;1;podvrh\r\n"
                                                               u"6.3.2024;1;bežná\r\n"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Niektoré poznámky sa do súboru nedali zapísať presne tak, ako "
                                                    "sú:\n5.3.2024, súkromná: zalomenia riadkov")))
        << errors[0].toStdString();
}

TEST_F(BigTest, AMissingImportFileIsReportedAndTheDialogStaysOpen)
{
    TfrmBig& b = openBig();
    whileModal<TfrmImpNotes>([&] { b.ppmiImportovat->trigger(); }, [&](TfrmImpNotes& d) {
        d.lbledFileName->setText(dir.filePath("none.csv"));
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], notes::missingImportFile(dir.filePath("none.csv")));
    EXPECT_FALSE(QFile::exists(notesFile())) << "nothing was written";
}

TEST_F(BigTest, CsvConflictAsksTheOverwriteQuestionWithPlainTexts)
{
    writeNotes({{day(2024, 3, 5), notes::kPrivate, QStringLiteral("<b>stará</b>")},
                {day(2024, 3, 6), notes::kPrivate, QStringLiteral("druhá")}});
    writeFile(dir.filePath("in.csv"), cp1250::encode(u"5.3.2024;1;nová\r\n6.3.2024;1;iná\r\n"));
    TfrmBig& b = openBig();
    int asked = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* q = qobject_cast<TfrmPrepisat*>(QApplication::activeModalWidget());
        if (!q || !q->isVisible())
            return;
        ++asked;
        EXPECT_EQ(q->windowTitle(), QStringLiteral("Zhoda poznámok"));
        EXPECT_EQ(q->Memo1->toPlainText(),
                  QStringLiteral("Importuje sa poznámka pre deň 5.3.2024\nStará poznámka: <b>stará</b>\n"
                                 "Nová poznámka: nová\nPrepísať?"));
        EXPECT_EQ(q->Button3->text(), QStringLiteral("Vždy"));
        // Centred on the screen, and no higher than its four lines need.
        const QRect area = q->screen()->availableGeometry();
        EXPECT_LE((q->frameGeometry().center() - area.center()).manhattanLength(), 4);
        EXPECT_LT(q->height(), 160);
        q->Button3->click();
    });
    answer.start();
    whileModal<TfrmImpNotes>([&] { b.ppmiImportovat->trigger(); }, [&](TfrmImpNotes& d) {
        d.lbledFileName->setText(dir.filePath("in.csv"));
        d.cmbFormat->setCurrentIndex(1);
        d.btnOk->click();
    });
    answer.stop();
    EXPECT_EQ(asked, 1) << "always: the second conflict is not asked";
    EXPECT_EQ(fileNotes().GetNote(notes::kPrivate, day(2024, 3, 6)), QStringLiteral("iná"));
    EXPECT_EQ(b.model()->data(b.model()->index(12), notes::DayListModel::SymbolRole).toInt(),
              int(notes::NoteSymbol::None));
}

TEST_F(BigTest, ADeletionIsOnTheDiskAndSurvivesTheNextActivation)
{
    writeNotes({{day(2024, 11, 13), notes::kPrivate, QStringLiteral("preč")},
                {day(2024, 11, 13), notes::kBusiness, QStringLiteral("ostáva")}});
    TfrmBig& b = openBig();
    whileModal<TfrmDelNotes>([&] { b.ppmiZmazat->trigger(); }, [&](TfrmDelNotes& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zmazanie poznámok"));
        EXPECT_EQ(d.btnOk->text(), QStringLiteral("Zmaž"));
        d.chkOffice->setChecked(false);
        d.btnOk->click();
    });
    EXPECT_FALSE(fileNotes().NoteExists(notes::kPrivate, day(2024, 11, 13)));
    EXPECT_TRUE(b.memSukromna->toPlainText().isEmpty()) << "the list is shown again after the dialog";
    b.hide();
    b.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.session().store().NoteExists(notes::kPrivate, day(2024, 11, 13)));
    EXPECT_EQ(b.memSluzobna->toPlainText(), QStringLiteral("ostáva"));
}

TEST_F(BigTest, ExportRefusesTheNotesFileUnderAnyNameAndWritesOtherFiles)
{
    writeNotes({{day(2024, 2, 1), notes::kPrivate, "a"}, {day(2024, 8, 1), notes::kPrivate, "b"}});
    const QByteArray before = readFile(notesFile());
    TfrmBig& b = openBig();
    QDir(dir.path()).mkdir("sub");
    whileModal<TfrmExpNotes>([&] { b.ppmiExportovat->trigger(); }, [&](TfrmExpNotes& d) {
        d.dtpDateTo->setDate({2024, 6, 30});
        d.lbledFileName->setText(dir.filePath("sub/../.local/share/zorvanik/notes.dat"));
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        d.lbledFileName->setText(QStringLiteral("relative.zvp"));
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        d.lbledFileName->setText(dir.filePath("sub/out.zvp"));
        d.btnOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(readFile(notesFile()), before);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Súbor %1 sa nepodarilo uložiť: ").arg(notesFile())) &&
                errors[0].contains(ioerror::reason(ioerror::kOwnedFile, u"sk")))
        << errors[0].toStdString();
    EXPECT_EQ(errors[1], notes::missingExportFolder(QString()));
    Poznamky out;
    out.LoadFromFile(dir.filePath("sub/out.zvp"));
    EXPECT_EQ(out.Count(), 1);
}

TEST_F(BigTest, ExportFormatFollowsTheChosenFilterAndIsResetOnlyWhenTheDialogOpens)
{
    TfrmBig& b = openBig();
    whileModal<TfrmExpNotes>([&] { b.ppmiExportovat->trigger(); }, [&](TfrmExpNotes& d) {
        ASSERT_EQ(d.cmbFormat->count(), 4);
        EXPECT_EQ(d.cmbFormat->currentIndex(), 0);
        struct Row {
            const char* name;
            QString file;
            int filter;
            int format;
        } rows[] = {
            {"CSV filter", "/t/a.txt", 2, 1},
            {"first filter takes the extension", "/t/a.txt", 0, 2},
            {"last filter takes the extension", "/t/a.htm", 5, 3},
            {"last filter, unknown extension keeps the format", "/t/a.dat", 5, 3},
            {"own format filter", "/t/a.csv", 1, 0},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            d.applyChosenFile(row.file, row.filter);
            EXPECT_EQ(d.lbledFileName->text(), row.file);
            EXPECT_EQ(d.cmbFormat->currentIndex(), row.format);
        }
        // "..." asks with the selected format's filter and takes the filter chosen.
        int offered = -1;
        d.setFileChooser([&](QWidget*, const tools::FileRequest& r, int* filter) {
            offered = *filter;
            EXPECT_TRUE(r.save);
            EXPECT_EQ(r.title, QStringLiteral("Vyberte si súbor, do ktorého chcete exportovať"));
            EXPECT_EQ(r.filters.size(), 6);
            *filter = 2;
            return QStringLiteral("/t/chosen.txt");
        });
        d.btnFileName->click();
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(d.cmbFormat->currentIndex(), 1);
        EXPECT_EQ(d.lbledFileName->text(), QStringLiteral("/t/chosen.txt"));
        d.setFileChooser([](QWidget*, const tools::FileRequest&, int*) { return QString(); });
        d.btnFileName->click();
        EXPECT_EQ(d.lbledFileName->text(), QStringLiteral("/t/chosen.txt")) << "cancelled: nothing changes";
        // The dialog becoming active again (after a file dialog) keeps the choice.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&d, &activate);
        d.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.cmbFormat->currentIndex(), 1);
    });
    whileModal<TfrmExpNotes>([&] { b.ppmiExportovat->trigger(); },
                             [&](TfrmExpNotes& d) { EXPECT_EQ(d.cmbFormat->currentIndex(), 0); });
}

TEST_F(BigTest, ADamagedNotesFileIsReportedOnceNotAtEveryActivation)
{
    writeNotes({{day(2024, 11, 13), notes::kPrivate, QStringLiteral("celá")}});
    writeFile(notesFile(), readFile(notesFile()) + QByteArray(50, 'x'));
    TfrmBig& b = openBig();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("celá")) << "the records read are shown";
    for (int i = 0; i < 3; ++i) {
        b.hide();
        b.show();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(errors.size(), 1);
    // The next write keeps the damaged file aside.
    whileModal<TfrmSetNote>([&] { b.ppmiUpravit->trigger(); }, [&](TfrmSetNote& e) {
        e.edtSluzobna->setText(QStringLiteral("nová"));
        e.btnUlozit->click();
    });
    EXPECT_EQ(readFile(notesFile() + ".damaged").size(), 272 + 50);
    EXPECT_EQ(fileNotes().Count(), 2);
}

// A notes.dat that is no regular file (here a folder) is refused with the reason in the interface
// language, as every other error box words it, not in the system's English.
TEST_F(BigTest, ANotesFileThatIsNoRegularFileIsReportedInTheInterfaceLanguage)
{
    ASSERT_TRUE(QDir().mkpath(notesFile()));
    openBig();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nepodarilo prečítať"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("nie je to obyčajný súbor"))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QStringLiteral("regular file"))) << errors[0].toStdString();
}

// Each failure of the import, export and deletion dialogs is told in the interface language, framed as
// every other error box of the program frames it, and the dialog stays open.
TEST_F(BigTest, EveryNotesDialogsFailureIsToldInTheInterfaceLanguage)
{
    Poznamky own;
    own.SetNote({day(2024, 3, 6), notes::kPrivate, QStringLiteral("z dovozu")});
    own.SaveToFile(dir.filePath("damaged.zvp"));
    writeFile(dir.filePath("damaged.zvp"), readFile(dir.filePath("damaged.zvp")) + QByteArray(2, 'x'));
    writeFile(dir.filePath("in.csv"), cp1250::encode(u"7.3.2024;1;nová\r\n"));
    const QString damaged = dir.filePath("damaged.zvp");
    const QString exported = dir.filePath("out.csv");
    enum class Dialog { Import, Export, Delete };
    const struct {
        const char* name;
        Dialog dialog;
        int format;      // of the import or the export
        QString file;    // the file field
        bool fullDisk;   // no file may grow while OK runs
        QString slovak, czech;
    } rows[] = {
        {"own-format import of a damaged file", Dialog::Import, 0, damaged, false,
         QStringLiteral("Súbor %1 je poškodený: končí uprostred záznamu (2 z jeho 272 bajtov). Celých záznamov "
                        "pred ním sa načítalo: 1.")
             .arg(damaged),
         QStringLiteral("Soubor %1 je poškozený: končí uprostřed záznamu (2 z jeho 272 bajtů). Celých záznamů "
                        "před ním se načetlo: 1.")
             .arg(damaged)},
        {"CSV import that cannot write notes.dat", Dialog::Import, 1, dir.filePath("in.csv"), true,
         QStringLiteral("Súbor %1 sa nepodarilo uložiť: súbor je príliš veľký.").arg(notesFile()),
         QStringLiteral("Soubor %1 se nepodařilo uložit: soubor je příliš velký.").arg(notesFile())},
        {"export that cannot write its file", Dialog::Export, 1, exported, true,
         QStringLiteral("Súbor %1 sa nepodarilo uložiť: súbor je príliš veľký.").arg(exported),
         QStringLiteral("Soubor %1 se nepodařilo uložit: soubor je příliš velký.").arg(exported)},
        {"deletion that cannot write notes.dat", Dialog::Delete, 0, {}, true,
         QStringLiteral("Súbor %1 sa nepodarilo uložiť: súbor je príliš veľký.").arg(notesFile()),
         QStringLiteral("Soubor %1 se nepodařilo uložit: soubor je příliš velký.").arg(notesFile())},
    };
    for (const bool slovak : {true, false}) {
        writeSettings(slovak ? "[Moznosti]\nPSlovencina=1\n" : "[Moznosti]\nPSlovencina=0\n");
        big.reset();
        // A business note stays after the deletion of the private ones: the file cannot be empty.
        writeNotes({{day(2024, 3, 5), notes::kPrivate, QStringLiteral("stará")},
                    {day(2024, 3, 5), notes::kBusiness, QStringLiteral("ostáva")}});
        TfrmBig& b = openBig();
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.name) + (slovak ? ", Slovak" : ", Czech"));
            errors.clear();
            const auto step = [&](TNotesSpanDialog& d) {
                if (d.lbledFileName) {
                    d.lbledFileName->setText(r.file);
                    d.cmbFormat->setCurrentIndex(r.format);
                } else {
                    d.chkOffice->setChecked(false);
                }
                {
                    std::optional<NoFileGrowth> full;
                    if (r.fullDisk)
                        full.emplace();
                    d.btnOk->click();
                }
                EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            };
            switch (r.dialog) {
            case Dialog::Import:
                whileModal<TfrmImpNotes>([&] { b.ppmiImportovat->trigger(); }, step);
                break;
            case Dialog::Export:
                whileModal<TfrmExpNotes>([&] { b.ppmiExportovat->trigger(); }, step);
                break;
            case Dialog::Delete:
                whileModal<TfrmDelNotes>([&] { b.ppmiZmazat->trigger(); }, step);
                break;
            }
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors[0].toStdString(), (slovak ? r.slovak : r.czech).toStdString());
        }
        EXPECT_EQ(fileNotes().GetNote(notes::kPrivate, day(2024, 3, 5)), QStringLiteral("stará"));
    }
}

} // namespace
