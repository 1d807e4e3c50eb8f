// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/frminfo.h"

#include "calendar/documents/results.h"
#include "calendar/documents/resultprint.h"
#include "platform/cp1250.h"
#include "platform/filedialogs.h"
#include "platform/ioerror.h"
#include "platform/placement.h"
#include "platform/records.h"
#include "platform/rtf.h"

#include <QAbstractListModel>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

const QString kArial = QStringLiteral("Arial");
// Marks the first, still empty line of a cleared view as taken, so that the next line goes below it.
constexpr int kLineTaken = 1;

QTextCharFormat arial(double points, bool bold)
{
    QTextCharFormat f;
    f.setFontFamilies({kArial});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    return f;
}

// "All Files" matches every name: the pattern "*.*" would miss names without a dot, and the save dialog
// would turn a typed "name.txt" into "name.*" when the user picks it.
QStringList saveFilters()
{
    return {QStringLiteral("Text file (*.txt)"), QStringLiteral("RTF file (*.rtf)"),
            QStringLiteral("All Files (*)")};
}

// A cursor on a new last line of the document in the given format.
QTextCursor newLine(QTextDocument* doc, const QTextCharFormat& format)
{
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    const bool fresh = doc->isEmpty() && doc->firstBlock().userState() != kLineTaken;
    if (fresh) {
        c.setBlockCharFormat(format);
        c.block().setUserState(kLineTaken);
    } else {
        c.insertBlock(QTextBlockFormat(), format);
    }
    c.setCharFormat(format);
    return c;
}

} // namespace

// The lines of a long result below its heading: the empty line after the heading and the result's
// lines, each made only when the list asks for it.
class ResultLinesModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setResult(tools::Result result)
    {
        beginResetModel();
        m_result = std::move(result);
        endResetModel();
    }
    const std::optional<QString>& heading() const { return m_result.heading; }
    qsizetype lineCount() const { return (m_result.heading ? 1 : 0) + m_result.lineCount(); }
    QString line(qsizetype row) const
    {
        if (m_result.heading)
            return row == 0 ? QString() : m_result.line(row - 1);
        return m_result.line(row);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(lineCount());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return line(index.row());
    }

private:
    tools::Result m_result;
};

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    // No caption buttons; closing it in any way counts as OK.
    setWindowFlags(placement::kNoCaptionButtons);
    placement::centreOnScreen(this);
    setModal(true);
    setFixedSize(600, 440);

    memMain = new QTextEdit(this);
    memMain->setObjectName(QStringLiteral("memMain"));
    memMain->setReadOnly(true);
    memMain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memMain->setAcceptRichText(true);
    memMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memMain->setFont(QFont(kArial, 11));
    memMain->document()->setDefaultFont(QFont(kArial, 11));

    // A long result: its heading as the text view has it, its lines in a list of equal rows.
    lblNadpis = new QLabel(this);
    lblNadpis->setObjectName(QStringLiteral("lblNadpis"));
    lblNadpis->setTextFormat(Qt::PlainText);
    lblNadpis->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont headingFont(kArial, 13);
    headingFont.setBold(true);
    lblNadpis->setFont(headingFont);
    lblNadpis->hide();
    m_lines = new ResultLinesModel(this);
    lstMain = new QListView(this);
    lstMain->setObjectName(QStringLiteral("lstMain"));
    lstMain->setUniformItemSizes(true);
    lstMain->setFont(QFont(kArial, 11));
    lstMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMain->setModel(m_lines);
    lstMain->hide();

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnSave = new QPushButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setAutoDefault(false);
    btnTlac = new QPushButton(this);
    btnTlac->setObjectName(QStringLiteral("btnTlac"));
    btnTlac->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TfrmInfo::btnOKClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmInfo::btnSaveClick);
    connect(btnTlac, &QPushButton::clicked, this, &TfrmInfo::btnTlacClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnTlac);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memMain);
    layout->addWidget(lblNadpis);
    layout->addWidget(lstMain);
    layout->addLayout(buttons);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (m_help)
            m_help();
    });

    setDefaultFormat(arial(11, false));
    applyLanguage(true);
}

void TfrmInfo::applyLanguage(bool slovak)
{
    m_slovak = slovak;
    setWindowTitle(slovak ? QStringLiteral("Informácie") : QStringLiteral("Informace"));
    btnSave->setText(slovak ? QStringLiteral("&Uložiť") : QStringLiteral("&Uložit"));
    btnTlac->setText(slovak ? QStringLiteral("&Tlač") : QStringLiteral("&Tisk"));
    memMain->setAccessibleName(windowTitle());
    lstMain->setAccessibleName(windowTitle());
}

void TfrmInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmInfo::FormActivate()
{
    applyLanguage(m_slovak);
    if (m_reset) {
        memMain->document()->setDefaultFont(QFont(kArial, 11));
        setDefaultFormat(arial(11, false));
    }
    m_reset = true;
}

void TfrmInfo::setDefaultFormat(const QTextCharFormat& format)
{
    m_defaultFormat = format;
    memMain->setCurrentCharFormat(format);
}

void TfrmInfo::clear()
{
    leaveLongResult();
    memMain->clear();
    m_foreignText = false;
}

void TfrmInfo::leaveLongResult()
{
    if (!showsLongResult())
        return;
    m_lines->setResult({});
    lblNadpis->clear();
    lblNadpis->hide();
    lstMain->hide();
    memMain->show();
}

bool TfrmInfo::showsLongResult() const
{
    return !lstMain->isHidden();
}

void TfrmInfo::showResultLines(const tools::Result& result)
{
    clear();
    if (result.lineCount() > kLongResult) {
        memMain->hide();
        lblNadpis->setText(result.heading.value_or(QString()));
        lblNadpis->setVisible(result.heading.has_value());
        m_lines->setResult(result);
        lstMain->show();
        // The keyboard starts at the top, with nothing selected, as in the text view.
        lstMain->selectionModel()->setCurrentIndex(m_lines->index(0), QItemSelectionModel::NoUpdate);
        lstMain->scrollToTop();
        return;
    }
    // One edit: the view lays the text out once, at the end.
    QTextCursor edit(memMain->document());
    edit.beginEditBlock();
    if (result.heading) {
        Nadpis(*result.heading);
        addLine(QString());
    }
    for (qsizetype i = 0, n = result.lineCount(); i < n; ++i)
        addLine(result.line(i));
    edit.endEditBlock();
    Arial();
}

std::unique_ptr<QTextDocument> TfrmInfo::longResultDocument() const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(kArial, 11));
    QTextCursor c(doc.get());
    c.beginEditBlock();
    bool first = true;
    const auto add = [&](const QString& text, const QTextCharFormat& format) {
        if (first)
            c.setBlockCharFormat(format);
        else
            c.insertBlock(QTextBlockFormat(), format);
        first = false;
        c.insertText(text, format);
    };
    if (m_lines->heading())
        add(*m_lines->heading(), arial(13, true));
    const QTextCharFormat plain = arial(11, false);
    for (qsizetype i = 0, n = m_lines->lineCount(); i < n; ++i)
        add(m_lines->line(i), plain);
    c.endEditBlock();
    return doc;
}

void TfrmInfo::Nadpis(const QString& text)
{
    const QTextCharFormat heading = arial(13, true);
    newLine(memMain->document(), heading).insertText(text, heading);
    setDefaultFormat(arial(11, false));
}

void TfrmInfo::addLine(const QString& text)
{
    newLine(memMain->document(), m_defaultFormat).insertText(text, m_defaultFormat);
}

void TfrmInfo::Arial()
{
    // Formatting the whole document lays all of it out again (17 s for the 720,000 lines of a long
    // count): done only where text came in some other way.
    if (m_foreignText) {
        QTextCursor all(memMain->document());
        all.select(QTextCursor::Document);
        QTextCharFormat family;
        family.setFontFamilies({kArial});
        all.mergeCharFormat(family);
        m_foreignText = false;
    }
    memMain->setTextCursor(QTextCursor(memMain->document()));
}

void TfrmInfo::setDocumentSource(DocumentSource source)
{
    m_source = std::move(source);
}

QString TfrmInfo::documentName(const QString& slovakName, const QString& czechName) const
{
    return !czechName.isEmpty() && !m_slovak ? czechName : slovakName;
}

void TfrmInfo::loadDocument(const QString& slovakName, const QString& czechName)
{
    const QString name = documentName(slovakName, czechName);
    const std::optional<QByteArray> bytes = m_source ? m_source(name) : std::nullopt;
    if (!bytes)
        throw IoError(m_slovak ? QStringLiteral("Dokument %1 sa nenašiel.").arg(name)
                               : QStringLiteral("Dokument %1 nebyl nalezen.").arg(name));
    loadRtf(*bytes);
}

void TfrmInfo::ShowDocument(const QString& slovakName, const QString& czechName)
{
    loadDocument(slovakName, czechName);
    exec();
}

void TfrmInfo::loadRtf(const QByteArray& bytes)
{
    // The document keeps its own formats until the window is shown next.
    m_reset = false;
    leaveLongResult();
    rtf::read(bytes, memMain->document());
    m_foreignText = true;
    memMain->setTextCursor(QTextCursor(memMain->document()));
}

void TfrmInfo::showRtf(const QByteArray& bytes)
{
    loadRtf(bytes);
    exec();
}

QByteArray TfrmInfo::plainTextBytes() const
{
    if (showsLongResult()) {
        QString text;
        const auto add = [&text](QString line) {
            line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
            text += line;
            text += QStringLiteral("\r\n");
        };
        if (m_lines->heading())
            add(*m_lines->heading());
        for (qsizetype i = 0, n = m_lines->lineCount(); i < n; ++i)
            add(m_lines->line(i));
        return cp1250::encode(text);
    }
    const QTextDocument* doc = memMain->document();
    if (doc->isEmpty() && doc->firstBlock().userState() != kLineTaken)
        return {};
    QString text;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QString line = block.text();
        line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        text += line;
        text += QStringLiteral("\r\n");
    }
    return cp1250::encode(text);
}

void TfrmInfo::saveTo(const QString& path, bool asRtf) const
{
    if (asRtf && showsLongResult())
        records::saveExport(path, rtf::write(*longResultDocument()));
    else
        records::saveExport(path, asRtf ? rtf::write(*memMain->document()) : plainTextBytes());
}

void TfrmInfo::printTo(QPrinter* printer) const
{
    printer->setDocName(QString::fromLatin1(kPrintTitle));
    // A long result goes onto the pages line by line (no text layout holds hundreds of thousands of
    // lines at a printer's resolution), showing its progress with a button that stops it.
    struct Stopped {
    };
    const auto print = [&] {
        if (!showsLongResult()) {
            memMain->print(printer);
            return;
        }
        const resultprint::Lines lines{m_lines->heading(), m_lines->lineCount(),
                                       [this](qsizetype i) { return m_lines->line(i); }};
        QProgressDialog bar(m_slovak ? QStringLiteral("Tlačí sa...") : QStringLiteral("Tiskne se..."),
                            QStringLiteral("&Storno"), 0, 1, const_cast<TfrmInfo*>(this));
        bar.setObjectName(QStringLiteral("dlgTlaci"));
        bar.setWindowTitle(windowTitle());
        bar.setWindowModality(Qt::WindowModal);
        bar.setMinimumDuration(400);
        bar.setAutoReset(false);
        bar.setAutoClose(false);
        const bool done = resultprint::print(*printer, lines, [&](int printed, int pages) {
            bar.setMaximum(pages);
            bar.setValue(printed);
            return !bar.wasCanceled();
        });
        // Stopped by the user; a printer that did not start leaves no file, which the save below tells.
        if (!done && bar.wasCanceled())
            throw Stopped{};
    };
    const QString file = printer->outputFileName();
    try {
        if (file.isEmpty()) {
            print();
            return;
        }
        // "Print to file": Qt would write straight onto whatever stands at the name.
        records::exportThroughTemporary(file, [&](const QString& temporary) {
            printer->setOutputFileName(temporary);
            print();
        });
        printer->setOutputFileName(file);
    } catch (const Stopped&) {
        // Stopped by the user: a file named for the print is left as it was.
        printer->setOutputFileName(file);
    }
}

void TfrmInfo::btnOKClick()
{
    done(QDialog::Accepted);
}

void TfrmInfo::reject()
{
    done(QDialog::Accepted);
}

QFileDialog* TfrmInfo::SaveDialog1()
{
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this);
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilters(saveFilters());
        filedialogs::addFilterExtension(*m_saveDialog);
    }
    return m_saveDialog;
}

void TfrmInfo::btnSaveClick()
{
    QFileDialog* dialog = SaveDialog1();
    filedialogs::startIn(*dialog, m_saveFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const bool asRtf = dialog->selectedNameFilter() == saveFilters().at(1);
    saveTo(files.first(), asRtf);
}

void TfrmInfo::btnTlacClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(&printer);
}

namespace tools
{

void showResult(TfrmInfo& window, const Result& result)
{
    window.showResultLines(result);
    window.exec();
}

} // namespace tools
