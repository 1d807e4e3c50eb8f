// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/frminfo.h"
#include "calendar/documents/results.h"
#include "platform/ioerror.h"
#include "platform/records.h"
#include "platform/rtf.h"
#include "tests/calendar/documents/countedlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Runs the action as soon as the dialog's own event loop runs.
void whenShown(QDialog& dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        EXPECT_TRUE(dialog.isVisible());
        action();
    });
}

const QByteArray kHolidays =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\n"
    "\\pard\\fs26\\b \\'8at\\'e1tne sviatky Slovenskej republiky:\\par\n"
    "\\pard\\fs22\\b0 1.1\\tab De\\'f2 vzniku Slovenskej republiky\\par\n"
    "\\pard\\qc\\i\\ul stred\\par\n}\n";

QTextCharFormat formatOfBlock(const TfrmInfo& info, int block)
{
    return info.memMain->document()->findBlockByNumber(block).begin().fragment().charFormat();
}

// A result as the calculators write it.
void writeResult(TfrmInfo& info)
{
    info.clear();
    info.Nadpis(QStringLiteral("Hľadané meno: Ján"));
    info.addLine(QString());
    info.addLine(QStringLiteral("Počet dní:\t5"));
    info.addLine(QStringLiteral("Ω→"));
    info.Arial();
}

class CurrentFolder
{
public:
    explicit CurrentFolder(const QString& folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

} // namespace

TEST(TfrmInfo, TextsInBothLanguages)
{
    struct Row {
        bool slovak;
        const char* caption;
        const char* save;
        const char* print;
    };
    const Row rows[] = {
        {true, "Informácie", "&Uložiť", "&Tlač"},
        {false, "Informace", "&Uložit", "&Tisk"},
        {true, "Informácie", "&Uložiť", "&Tlač"},
    };
    TfrmInfo info;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        info.applyLanguage(row.slovak);
        whenShown(info, [&] { info.btnOK->click(); });
        EXPECT_EQ(info.exec(), QDialog::Accepted);
        EXPECT_EQ(info.windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(info.btnSave->text(), QString::fromUtf8(row.save));
        EXPECT_EQ(info.btnTlac->text(), QString::fromUtf8(row.print));
        EXPECT_EQ(info.btnOK->text(), QStringLiteral("&OK"));
    }
}

TEST(TfrmInfo, HeadingIsBoldThirteenPointArialAndLinesElevenPoint)
{
    TfrmInfo info;
    writeResult(info);
    QTextDocument* doc = info.memMain->document();
    ASSERT_EQ(doc->blockCount(), 4);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), QStringLiteral("Hľadané meno: Ján"));
    EXPECT_EQ(doc->findBlockByNumber(1).text(), QString());
    const QTextCharFormat heading = formatOfBlock(info, 0);
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(heading.fontPointSize(), 13);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    const QTextCharFormat line = formatOfBlock(info, 2);
    EXPECT_EQ(line.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(line.fontPointSize(), 11);
    EXPECT_EQ(line.fontWeight(), QFont::Normal);
    EXPECT_EQ(info.memMain->textCursor().position(), 0);
    EXPECT_FALSE(info.memMain->textCursor().hasSelection());

    // A heading added below other lines formats its own line only.
    info.Nadpis(QStringLiteral("Druhý"));
    EXPECT_EQ(formatOfBlock(info, 2).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOfBlock(info, 4).fontWeight(), QFont::Bold);
}

TEST(TfrmInfo, SavingAsTextGivesOneCodePage1250LinePerViewLine)
{
    QTemporaryDir dir;
    TfrmInfo info;
    writeResult(info);
    const QString path = dir.filePath(QStringLiteral("vysledok")); // no extension is added
    info.saveTo(path, false);
    EXPECT_EQ(records::readWholeFile(path), QByteArray("H\xbe"
                                                       "adan\xe9 meno: J\xe1n\r\n"
                                                       "\r\n"
                                                       "Po\xe8"
                                                       "et dn\xed:\t5\r\n"
                                                       "??\r\n"));

    struct Row {
        const char* name;
        std::function<void(TfrmInfo&)> fill;
        QByteArray expected;
    };
    const Row rows[] = {
        {"empty view", [](TfrmInfo& i) { i.clear(); }, QByteArray()},
        {"first line empty",
         [](TfrmInfo& i) {
             i.clear();
             i.addLine(QString());
             i.addLine(QStringLiteral("x"));
         },
         QByteArray("\r\nx\r\n")},
        {"a line break inside a paragraph",
         [](TfrmInfo& i) {
             i.clear();
             i.addLine(QStringLiteral("a\u2028b"));
         },
         QByteArray("a\r\nb\r\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.fill(info);
        EXPECT_EQ(info.plainTextBytes(), row.expected);
    }
}

TEST(TfrmInfo, SavedRtfReadsBackUnchanged)
{
    QTemporaryDir dir;
    TfrmInfo info;
    info.setDocumentSource([](const QString& name) -> std::optional<QByteArray> {
        if (name == QStringLiteral("STATNESK"))
            return kHolidays;
        return std::nullopt;
    });
    info.loadDocument(QStringLiteral("STATNESK"));
    const QString path = dir.filePath(QStringLiteral("statne.rtf"));
    info.saveTo(path, true);

    QTextDocument back;
    ASSERT_TRUE(rtf::read(records::readWholeFile(path), &back));
    EXPECT_EQ(back.toPlainText(), info.memMain->document()->toPlainText());
    EXPECT_EQ(rtf::write(back), rtf::write(*info.memMain->document()));
    EXPECT_EQ(back.findBlockByNumber(0).begin().fragment().charFormat().fontPointSize(), 13);
    EXPECT_TRUE(back.findBlockByNumber(2).begin().fragment().charFormat().fontItalic());
    EXPECT_EQ(back.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

TEST(TfrmInfo, SaveDialogFilterChoosesTheFormat)
{
    QTemporaryDir dir;
    TfrmInfo info;
    writeResult(info);
    info.setSaveFolder(dir.path());
    info.SaveDialog1()->setOption(QFileDialog::DontUseNativeDialog);
    struct Row {
        const char* filter;
        const char* file;
        const char* saved; // a name typed without an extension gets the chosen filter's
        bool rtf;
    };
    const Row rows[] = {
        {"Text file (*.txt)", "a.txt", "a.txt", false},
        {"RTF file (*.rtf)", "b.rtf", "b.rtf", true},
        {"All Files (*)", "c.dat", "c.dat", false},
        {"RTF file (*.rtf)", "d", "d.rtf", true},
        {"Text file (*.txt)", "viadlg", "viadlg.txt", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filter);
        const QString path = dir.filePath(QLatin1String(row.file));
        QTimer::singleShot(0, info.SaveDialog1(), [&] {
            EXPECT_EQ(QDir(info.SaveDialog1()->directory()).canonicalPath(),
                      QDir(dir.path()).canonicalPath());
            info.SaveDialog1()->selectNameFilter(QLatin1String(row.filter));
            emit info.SaveDialog1()->filterSelected(QLatin1String(row.filter)); // as the user's choice does
            // Typed into the name field, as the user would.
            auto* name = info.SaveDialog1()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            static_cast<QDialog*>(info.SaveDialog1())->accept();
        });
        info.btnSaveClick();
        const QByteArray saved = records::readWholeFile(dir.filePath(QLatin1String(row.saved)));
        EXPECT_EQ(saved.startsWith("{\\rtf1"), row.rtf);
        if (!row.rtf)
            EXPECT_EQ(saved, info.plainTextBytes());
    }
    // Cancelling writes nothing.
    const qsizetype files = QDir(dir.path()).entryList(QDir::Files).size();
    QTimer::singleShot(0, info.SaveDialog1(), [&] { info.SaveDialog1()->reject(); });
    info.btnSaveClick();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), files);
}

TEST(TfrmInfo, SaveErrorsAreReportedAsInputOutputErrors)
{
    QTemporaryDir dir;
    TfrmInfo info;
    writeResult(info);
    // A folder where the file should go cannot be written over.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("taken/inside"))));
    EXPECT_THROW(info.saveTo(dir.filePath(QStringLiteral("taken")), false), IoError);
}

TEST(TfrmInfo, DocumentNamesFollowTheInterfaceLanguage)
{
    struct Row {
        bool slovak;
        const char* sk;
        const char* cz;
        const char* shown;
    };
    const Row rows[] = {
        {false, "VELKASK", "VELKACZ", "VELKACZ"},
        {true, "VELKASK", "VELKACZ", "VELKASK"},
        {false, "ZNAMENIA", "", "ZNAMENIA"},
        {true, "CZNAMENIA", "", "CZNAMENIA"},
    };
    TfrmInfo info;
    QStringList asked;
    info.setDocumentSource([&](const QString& name) -> std::optional<QByteArray> {
        asked << name;
        return QByteArray("{\\rtf1 ") + name.toLatin1() + "}";
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        info.applyLanguage(row.slovak);
        asked.clear();
        whenShown(info, [&] { info.btnOK->click(); });
        info.ShowDocument(QLatin1String(row.sk), QLatin1String(row.cz));
        EXPECT_EQ(asked, QStringList{QLatin1String(row.shown)});
        EXPECT_EQ(info.memMain->toPlainText(), QLatin1String(row.shown));
    }
}

// A program document goes from its bytes into the view: no file is written or read for it.
TEST(TfrmInfo, DocumentLeavesNoFileInTheCurrentFolder)
{
    QTemporaryDir dir;
    CurrentFolder cwd(dir.path());
    TfrmInfo info;
    info.applyLanguage(false);
    info.setDocumentSource([](const QString& name) -> std::optional<QByteArray> {
        return QByteArray("{\\rtf1 ") + name.toLatin1() + "}";
    });
    info.loadDocument(QStringLiteral("VELKASK"), QStringLiteral("VELKACZ"));
    EXPECT_EQ(info.memMain->toPlainText(), QStringLiteral("VELKACZ"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(TfrmInfo, MissingDocumentStopsWithAnErrorAndShowsNothing)
{
    TfrmInfo info;
    info.setDocumentSource([](const QString&) { return std::nullopt; });
    writeResult(info);
    bool shown = false;
    QTimer::singleShot(0, &info, [&] {
        shown = info.isVisible();
        info.accept();
    });
    try {
        info.ShowDocument(QStringLiteral("NIC"));
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dokument NIC sa nenašiel."));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(info.memMain->toPlainText().startsWith(QStringLiteral("Hľadané meno")));
}

TEST(TfrmInfo, AfterADocumentTheNextResultStillGetsTheElevenPointDefault)
{
    TfrmInfo info;
    EXPECT_TRUE(info.resetFlag()); // set when the window is created
    info.setDocumentSource([](const QString&) -> std::optional<QByteArray> {
        return QByteArray("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs40 Big}");
    });
    info.loadDocument(QStringLiteral("X"));
    EXPECT_FALSE(info.resetFlag()); // the document keeps its own formats
    whenShown(info, [&] {
        EXPECT_EQ(formatOfBlock(info, 0).fontPointSize(), 20);
        info.btnOK->click();
    });
    info.exec();
    EXPECT_TRUE(info.resetFlag()); // set again by the activation

    info.clear();
    info.addLine(QStringLiteral("result"));
    whenShown(info, [&] { info.btnOK->click(); });
    info.exec();
    EXPECT_EQ(info.defaultFormat().fontPointSize(), 11);
    EXPECT_EQ(info.defaultFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(info.memMain->document()->defaultFont().pointSize(), 11);
    EXPECT_EQ(formatOfBlock(info, 0).fontPointSize(), 11);
}

TEST(TfrmInfo, RtfBytesAreShownWithTheirFormats)
{
    TfrmInfo info;
    whenShown(info, [&] {
        EXPECT_TRUE(info.memMain->toPlainText().startsWith(QStringLiteral("Štátne sviatky")));
        info.btnOK->click();
    });
    info.showRtf(kHolidays);
    EXPECT_EQ(formatOfBlock(info, 0).fontPointSize(), 13);
}

TEST(TfrmInfo, PrintingUsesTheJobTitle)
{
    QTemporaryDir dir;
    TfrmInfo info;
    writeResult(info);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    printer.setOutputFileName(pdf);
    info.printTo(&printer);
    EXPECT_EQ(printer.docName(), QStringLiteral("Zorvanik 1.1 - Info"));
    const QByteArray bytes = records::readWholeFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The PDF's title is the job title, in UTF-16.
    QByteArray title("\xfe\xff", 2);
    for (QChar c : QStringLiteral("Zorvanik 1.1 - Info")) {
        title += char(c.unicode() >> 8);
        title += char(c.unicode() & 0xFF);
    }
    EXPECT_TRUE(bytes.contains(title));
}

TEST(TfrmInfo, EveryWayOfClosingCountsAsOk)
{
    TfrmInfo info;
    const std::function<void()> ways[] = {
        [&] { info.btnOK->click(); }, [&] { info.reject(); }, // Escape
        [&] { info.close(); },                                // the window manager
    };
    for (const auto& way : ways) {
        whenShown(info, way);
        EXPECT_EQ(info.exec(), QDialog::Accepted);
    }
    EXPECT_TRUE(info.btnOK->isDefault());
}

TEST(TfrmInfo, F1OpensTheHelp)
{
    TfrmInfo info;
    QShortcut* f1 = nullptr;
    for (QShortcut* s : info.findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            f1 = s;
    ASSERT_NE(f1, nullptr);
    emit f1->activated(); // no handler yet: nothing happens
    int opened = 0;
    info.setHelpHandler([&] { ++opened; });
    emit f1->activated();
    EXPECT_EQ(opened, 1);
}


// A result is written in its formats as it goes in: the whole document is never formatted again after
// (that laid out 720,000 lines again for 17 s).
TEST(TfrmInfo, AResultIsWrittenInItsFormatWithoutFormattingTheWholeDocumentAgain)
{
    TfrmInfo info;
    tools::Result result{QStringLiteral("Nadpis"), {QStringLiteral("a"), QStringLiteral("b")}, {}};
    // A change of formats only is reported as as many characters removed as added.
    int changes = 0, formatChanges = 0;
    QObject::connect(info.memMain->document(), &QTextDocument::contentsChange, &info,
                     [&](int, int removed, int added) {
                         ++changes;
                         formatChanges += removed > 0 && removed == added ? 1 : 0;
                     });
    info.showResultLines(result);
    EXPECT_EQ(formatChanges, 0);
    EXPECT_FALSE(info.showsLongResult());
    ASSERT_EQ(info.memMain->document()->blockCount(), 4);
    EXPECT_EQ(formatOfBlock(info, 0).fontPointSize(), 13);
    EXPECT_EQ(formatOfBlock(info, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOfBlock(info, 3).fontPointSize(), 11);
    EXPECT_EQ(formatOfBlock(info, 3).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(info.memMain->textCursor().position(), 0);
    // Lines written one by one: Arial() formats nothing.
    writeResult(info);
    changes = 0;
    info.Arial();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(formatChanges, 0);
    // A document's own text is still set in Arial.
    info.loadRtf(QByteArray("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0 x}"));
    info.Arial();
    EXPECT_EQ(formatOfBlock(info, 0).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
}

// A long result (the working days of the whole calendar month by month: 720,000 lines) goes to a list
// that makes only the lines in sight; saved, it gives every line.
TEST(TfrmInfo, ALongResultShowsOnlyTheLinesInSight)
{
    TfrmInfo info;
    auto lines = std::make_shared<CountedLines>(720000);
    tools::Result result{QStringLiteral("Počet pracovných dní"), {QStringLiteral("prvý")}, lines};
    info.showResultLines(result);
    EXPECT_TRUE(info.showsLongResult());
    EXPECT_TRUE(info.memMain->isHidden());
    EXPECT_EQ(info.lblNadpis->text(), QStringLiteral("Počet pracovných dní"));
    ASSERT_EQ(info.lstMain->model()->rowCount(), 720002);
    EXPECT_EQ(info.lstMain->model()->index(0, 0).data().toString(), QString());
    EXPECT_EQ(info.lstMain->model()->index(1, 0).data().toString(), QStringLiteral("prvý"));
    EXPECT_EQ(info.lstMain->model()->index(720001, 0).data().toString(), QStringLiteral("riadok 719999"));
    lines->asked = 0;
    whenShown(info, [&] {
        QCoreApplication::processEvents();
        info.lstMain->scrollToBottom();
        QCoreApplication::processEvents();
        info.btnOK->click();
    });
    info.exec();
    EXPECT_LT(lines->asked, 2000) << "only the lines in sight are made";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dlhy.txt"));
    info.saveTo(path, false);
    const QByteArray saved = records::readWholeFile(path);
    EXPECT_TRUE(saved.startsWith("Po\xe8" "et pracovn\xfd" "ch dn\xed\r\n\r\nprv\xfd\r\nriadok 0\r\n"));
    EXPECT_TRUE(saved.endsWith("riadok 719999\r\n"));
    EXPECT_EQ(saved.count("\r\n"), 720003);

    // The next short result is in the text view again.
    info.showResultLines(tools::Result{std::nullopt, {QStringLiteral("krátky")}, {}});
    EXPECT_FALSE(info.showsLongResult());
    EXPECT_FALSE(info.memMain->isHidden());
    EXPECT_EQ(info.memMain->toPlainText(), QStringLiteral("krátky"));
    EXPECT_EQ(info.lstMain->model()->rowCount(), 0);
}

TEST(TfrmInfo, ALongResultSavedAsRtfKeepsTheHeadingFormat)
{
    TfrmInfo info;
    info.showResultLines(tools::Result{QStringLiteral("Nadpis"), {}, std::make_shared<CountedLines>(6000)});
    ASSERT_TRUE(info.showsLongResult());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dlhy.rtf"));
    info.saveTo(path, true);
    QTextDocument back;
    rtf::read(records::readWholeFile(path), &back);
    ASSERT_EQ(back.blockCount(), 6002);
    EXPECT_EQ(back.firstBlock().text(), QStringLiteral("Nadpis"));
    EXPECT_EQ(back.firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(back.lastBlock().text(), QStringLiteral("riadok 5999"));
}

