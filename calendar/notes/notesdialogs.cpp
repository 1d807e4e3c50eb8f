// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/notesdialogs.h"

#include "calendar/dialogs/command.h"
#include "calendar/dialogs/dialogparts.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/notes/notessession.h"
#include "calendar/settings/calendarpalette.h"
#include "platform/application.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/placement.h"
#include "platform/records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TNotesSpanDialog::TNotesSpanDialog(notes::Dialog kind, NotesSession& session, const QDate& today, QWidget* parent)
    : QDialog(parent, placement::kNoCaptionButtons),
      m_kind(kind), m_session(session), m_chooseFile(tools::desktopFileChooser())
{
    static const char* const names[] = {"frmImpNotes", "frmExpNotes", "frmDelNotes"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
    placement::centreOnScreen(this);
    using tools::named;

    gbMain = named(new QGroupBox(this), "gbMain");
    auto* grid = new QGridLayout(gbMain);
    int row = 0;
    const bool withFile = kind != notes::Dialog::Delete;
    if (withFile) {
        lblFileName = named(new QLabel(gbMain), "lblFileName");
        lbledFileName = named(new QLineEdit(gbMain), "lbledFileName");
        lbledFileName->setMinimumWidth(300);
        lblFileName->setBuddy(lbledFileName);
        btnFileName = tools::makeButton(gbMain, "btnFileName", QStringLiteral("..."));
        btnFileName->setFixedWidth(btnFileName->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
        grid->addWidget(lblFileName, row++, 0, 1, 4);
        grid->addWidget(lbledFileName, row, 0, 1, 3);
        grid->addWidget(btnFileName, row++, 3);
        connect(btnFileName, &QPushButton::clicked, this, &TNotesSpanDialog::btnFileNameClick);
    }
    chkPrivate = named(new QCheckBox(gbMain), "chkPrivate");
    chkOffice = named(new QCheckBox(gbMain), "chkOffice");
    chkPrivate->setChecked(true);
    chkOffice->setChecked(true);
    grid->addWidget(chkPrivate, row++, 0, 1, 4);
    grid->addWidget(chkOffice, row++, 0, 1, 4);
    lblDates = named(new QLabel(gbMain), "lblDates");
    grid->addWidget(lblDates, row++, 0, 1, 4);
    auto picker = [&](const char* name, const QDate& date) {
        QDateEdit* p = tools::makeDatePicker(gbMain, name);
        p->setDate(date);
        return p;
    };
    dtpDateFrom = picker("dtpDateFrom", QDate(today.year(), 1, 1));
    dtpDateTo = picker("dtpDateTo", QDate(today.year(), 12, 31));
    lblAnd = named(new QLabel(QStringLiteral("a"), gbMain), "lblAnd");
    lblAnd->setAlignment(Qt::AlignCenter);
    lblDates->setBuddy(dtpDateFrom);
    grid->addWidget(dtpDateFrom, row, 0);
    grid->addWidget(lblAnd, row, 1);
    grid->addWidget(dtpDateTo, row++, 2);
    if (withFile) {
        lblFormat = named(new QLabel(gbMain), "lblFormat");
        cmbFormat = named(new QComboBox(gbMain), "cmbFormat");
        lblFormat->setBuddy(cmbFormat);
        grid->addWidget(lblFormat, row++, 0, 1, 4);
        grid->addWidget(cmbFormat, row++, 0, 1, 4);
    }

    const notes::SpanDialogTexts& t = notes::spanDialogTexts(kind, Language::Slovak);
    btnOk = tools::makeButton(this, "btnOk", QString::fromUtf16(t.btnOk), true);
    btnCancel = tools::makeButton(this, "btnCancel", QStringLiteral("Storno"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbMain);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &TNotesSpanDialog::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TNotesSpanDialog::prepare(Language language, const tools::MonthColours& colours)
{
    m_language = language;
    const notes::SpanDialogTexts& t = notes::spanDialogTexts(m_kind, language);
    setWindowTitle(QString::fromUtf16(t.caption));
    gbMain->setTitle(QString::fromUtf16(t.gbMain));
    chkPrivate->setText(QString::fromUtf16(t.chkPrivate));
    chkOffice->setText(QString::fromUtf16(t.chkOffice));
    lblDates->setText(QString::fromUtf16(t.lblDates));
    dtpDateFrom->setAccessibleName(lblDates->text());
    dtpDateTo->setAccessibleName(lblDates->text());
    if (lblFileName) {
        lblFileName->setText(QString::fromUtf16(t.fileLabel));
        lbledFileName->setAccessibleName(lblFileName->text());
        btnFileName->setAccessibleName(QString::fromUtf16(t.fileDialog));
        btnFileName->setToolTip(btnFileName->accessibleName());
        lblFormat->setText(QString::fromUtf16(t.lblFormat));
        const int selected = std::max(0, cmbFormat->currentIndex());
        cmbFormat->clear();
        cmbFormat->addItems(notes::formatEntries(m_kind, language));
        cmbFormat->setCurrentIndex(selected);
    }
    tools::CopyCalendarColours(dtpDateFrom, colours);
    tools::CopyCalendarColours(dtpDateTo, colours);
}

notes::Selection TNotesSpanDialog::selection() const
{
    return {chkPrivate->isChecked(), chkOffice->isChecked(), dtpDateFrom->date(), dtpDateTo->date()};
}

void TNotesSpanDialog::applyChosenFile(const QString& fileName, int filterIndex)
{
    lbledFileName->setText(fileName);
    const int formats = cmbFormat->count();
    if (filterIndex >= 1 && filterIndex <= formats) {
        cmbFormat->setCurrentIndex(filterIndex - 1);
        return;
    }
    if (const std::optional<notes::Format> f = notes::formatOfFileName(fileName); f && int(*f) < formats)
        cmbFormat->setCurrentIndex(int(*f));
}

void TNotesSpanDialog::btnFileNameClick()
{
    const notes::SpanDialogTexts& t = notes::spanDialogTexts(m_kind, m_language);
    const tools::FileRequest request{QString::fromUtf16(t.fileDialog), notes::fileFilters(m_kind),
                                     lbledFileName->text(), m_kind == notes::Dialog::Export};
    int filter = cmbFormat->currentIndex() + 1;
    const QString chosen = m_chooseFile(this, request, &filter);
    if (!chosen.isEmpty())
        applyChosenFile(chosen, filter);
}

void TNotesSpanDialog::loadFirst()
{
    if (const std::optional<IoError> error = m_session.refresh())
        core::showError(this, m_language, *error);
}

void TNotesSpanDialog::showMessage(const QString& text)
{
    Application::showError(text, this);
}

TfrmImpNotes::TfrmImpNotes(NotesSession& session, const QDate& today, QWidget* parent)
    : TNotesSpanDialog(notes::Dialog::Import, session, today, parent)
{
}

void TfrmImpNotes::btnOkClick()
{
    const QString name = lbledFileName->text();
    // The name's own bytes: a name that is not UTF-8 names that file, not another.
    const paths::Kind kind = paths::kindOf(name);
    if (kind == paths::Kind::None || kind == paths::Kind::Folder) {
        showMessage(notes::missingImportFile(name));
        return;
    }
    loadFirst();
    const notes::Selection chosen = selection();
    std::optional<IoError> unreported;
    // The CSV lines without a date are told in one box once the import is done, not one box a line.
    QList<notes::CsvError> badLines;
    try {
        if (cmbFormat->currentIndex() == int(notes::Format::Own)) {
            unreported = m_session.change([&](Poznamky& store) { notes::importOwn(store, name, chosen); });
        } else {
            const notes::CsvContents contents = notes::readCsv(records::readWholeFile(name));
            badLines = contents.errors;
            unreported = m_session.change([&](Poznamky& store) { notes::importCsv(store, contents.notes, chosen, m_ask); });
        }
    } catch (const IoError& e) {
        // The notes set before a failed write stay in the store, which keeps them for the next write.
        core::showError(this, m_language, e);
        return;
    }
    if (unreported)
        core::showError(this, m_language, *unreported);
    if (!badLines.isEmpty())
        showMessage(notes::csvDateErrors(badLines));
    accept();
}

TfrmExpNotes::TfrmExpNotes(NotesSession& session, const QDate& today, QWidget* parent)
    : TNotesSpanDialog(notes::Dialog::Export, session, today, parent)
{
}

void TfrmExpNotes::prepare(Language language, const tools::MonthColours& colours)
{
    TNotesSpanDialog::prepare(language, colours);
    cmbFormat->setCurrentIndex(int(notes::Format::Own));
}

void TfrmExpNotes::btnOkClick()
{
    const QString name = lbledFileName->text();
    // A name without a folder counts as one whose folder does not exist.
    const QString folder = name.contains(u'/') ? QFileInfo(name).path() : QString();
    if (paths::kindOf(folder) != paths::Kind::Folder) {
        showMessage(notes::missingExportFolder(folder));
        return;
    }
    loadFirst();
    QList<notes::ChangedNote> changed;
    try {
        // Never onto notes.dat or another of the suite's files, whatever the name's spelling: the save
        // refuses it, in the interface language.
        changed = notes::exportNotes(m_session.store(), selection(), notes::Format(cmbFormat->currentIndex()),
                                     m_language, name);
    } catch (const IoError& e) {
        core::showError(this, m_language, e);
        return;
    }
    // What the format could not carry as it is, the user is told once.
    if (!changed.isEmpty())
        Application::showInformation(notes::exportChangesNotice(changed, m_language), this);
    accept();
}

TfrmDelNotes::TfrmDelNotes(NotesSession& session, const QDate& today, QWidget* parent)
    : TNotesSpanDialog(notes::Dialog::Delete, session, today, parent)
{
}

void TfrmDelNotes::btnOkClick()
{
    loadFirst();
    std::optional<IoError> unreported;
    try {
        unreported = m_session.deleteNotes(selection());
    } catch (const IoError& e) {
        // The deletion stays in the store, marked unwritten, so that the next write carries it.
        core::showError(this, m_language, e);
        return;
    }
    if (unreported)
        core::showError(this, m_language, *unreported);
    accept();
}
