// The large view and the note windows driven as a user would, offscreen, over files in a temporary
// folder on a fixed day.
#include "window_fixture.h"

#include "bigform.h"
#include "cp1250.h"
#include "datevalue.h"
#include "inifile.h"
#include "ioerror.h"
#include "mainmenu.h"
#include "monthcalendar.h"
#include "namedays.h"
#include "noteicons.h"
#include "notesdialogs.h"
#include "prepisat.h"
#include "setnote.h"

#include <QDir>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenuBar>
#include <QToolButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace
{

double day(int y, int m, int d)
{
    return datevalue::fromYmd(y, m, d);
}

class BigTest : public WindowTest
{
protected:
    // Where the program keeps it (the home folder is the test's): the suite's own file, which no export
    // may replace.
    QString notesFile() const { return dir.filePath(QStringLiteral(".local/share/zorvanik/notes.dat")); }

    void writeNotes(const QList<Poznamka>& notes)
    {
        Poznamky store;
        for (const Poznamka& n : notes)
            store.SetNote(n);
        store.SaveToFile(notesFile());
    }
    Poznamky fileNotes() const
    {
        Poznamky store;
        store.LoadFromFile(notesFile());
        return store;
    }

    // The main window and the large view as the program makes them; the large view is not shown yet.
    TfrmBig& make()
    {
        window = std::make_unique<TfrmMain>(clock, paths());
        big = std::make_unique<TfrmBig>(*window, clock, notesFile());
        big->placeFromSettings();
        return *big;
    }
    TfrmBig& openBig()
    {
        make();
        big->show();
        QCoreApplication::processEvents();
        return *big;
    }
    void TearDown() override
    {
        big.reset();
        WindowTest::TearDown();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(big->lbCal, Qt::Key(k), mods);
    }
    QAction* item(MenuItem i) { return window->mainMenu()->action(i); }

    std::unique_ptr<TfrmBig> big;
};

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

} // namespace
