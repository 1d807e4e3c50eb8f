// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/expmonth.h"

#include "calendar/dialogs/colourbox.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/results.h"
#include "calendar/exports/obrazok.h"
#include "namedays/namedays.h"
#include "platform/application.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

QLabel* label(QWidget* parent, const char* name, QWidget* buddy)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    return l;
}

QGroupBox* group(QWidget* parent, const char* name)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

} // namespace

TfrmExportMonth::TfrmExportMonth(tools::FileChooser chooser, tools::FileOpener opener, QWidget* parent)
    : ToolDialog(parent), m_chooser(std::move(chooser)), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("frmExportMonth"));
    m_obrazok = new TfrmObrazok(m_chooser, this);

    gbObdobie = group(this, "gbObdobie");
    cbMesiac = new QComboBox(gbObdobie);
    cbMesiac->setObjectName(QStringLiteral("cbMesiac"));
    sediRok = new tools::TypedSpinBox(gbObdobie);
    sediRok->setObjectName(QStringLiteral("sediRok"));
    sediRok->setRange(1976, 2100);
    lblMesiac = label(gbObdobie, "lblMesiac", cbMesiac);
    lblRok = label(gbObdobie, "lblRok", sediRok);
    auto* period = new QGridLayout(gbObdobie);
    period->addWidget(lblMesiac, 0, 0);
    period->addWidget(cbMesiac, 0, 1);
    period->addWidget(lblRok, 1, 0);
    period->addWidget(sediRok, 1, 1);

    const tools::ExportFileGroup file = tools::makeExportFileGroup(this, 240);
    gbSubor = file.gbSubor;
    ediSubor = file.ediSubor;
    btnNalistovat = file.btnNalistovat;

    gbVystup = group(this, "gbVystup");
    btnObrazok = tools::makeButton(gbVystup, "btnObrazok", tools::exportCaptions(true, Language::Slovak).obrazok);
    (new QVBoxLayout(gbVystup))->addWidget(btnObrazok);

    gbPoradie = group(this, "gbPoradie");
    chklbPoradie = new QListWidget(gbPoradie);
    chklbPoradie->setObjectName(QStringLiteral("chklbPoradie"));
    chklbPoradie->setMinimumHeight(chklbPoradie->fontMetrics().height() * 8);
    btnHore = tools::makeButton(gbPoradie, "btnHore", QStringLiteral("▲"));
    btnDole = tools::makeButton(gbPoradie, "btnDole", QStringLiteral("▼"));
    auto* moves = new QVBoxLayout;
    moves->addWidget(btnHore);
    moves->addWidget(btnDole);
    moves->addStretch(1);
    auto* order = new QHBoxLayout(gbPoradie);
    order->addWidget(chklbPoradie, 1);
    order->addLayout(moves);

    gbNadpis = group(this, "gbNadpis");
    cbNadpis = new QComboBox(gbNadpis);
    cbNadpis->setObjectName(QStringLiteral("cbNadpis"));
    cbNadpis->addItems(tools::headingForms());
    cbNadpis->setCurrentIndex(0);
    (new QVBoxLayout(gbNadpis))->addWidget(cbNadpis);

    gbFarby = group(this, "gbFarby");
    const tools::PageColourBoxes boxes = tools::makePageColourBoxes(gbFarby);
    lblPozadie = boxes.lblPozadie;
    colbPozadie = boxes.colbPozadie;
    lblText = boxes.lblText;
    colbText = boxes.colbText;

    btnUkazat = tools::makeButton(this, "btnUkazat", {}, true);
    btnNeukazat = tools::makeButton(this, "btnNeukazat");
    btnStorno = tools::makeButton(this, "btnStorno");

    auto* left = new QVBoxLayout;
    left->addWidget(gbObdobie);
    left->addWidget(gbSubor);
    left->addWidget(gbVystup);
    left->addWidget(gbNadpis);
    left->addWidget(gbFarby);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(gbPoradie, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnUkazat);
    buttons->addWidget(btnNeukazat);
    buttons->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(btnNalistovat, &QPushButton::clicked, this, &TfrmExportMonth::btnNalistovatClick);
    connect(btnUkazat, &QPushButton::clicked, this, &TfrmExportMonth::btnUkazatClick);
    connect(btnNeukazat, &QPushButton::clicked, this, &TfrmExportMonth::btnNeukazatClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHore, &QPushButton::clicked, this, &TfrmExportMonth::btnHoreClick);
    connect(btnDole, &QPushButton::clicked, this, &TfrmExportMonth::btnDoleClick);
    connect(btnObrazok, &QPushButton::clicked, this, &TfrmExportMonth::btnObrazokClick);
}

void TfrmExportMonth::prepare(bool monthMode, Language language, const QDate& selected)
{
    m_monthMode = monthMode;
    m_language = language;
    const tools::ExportCaptions t = tools::exportCaptions(monthMode, language);
    setWindowTitle(t.caption);
    gbObdobie->setTitle(t.obdobie);
    gbPoradie->setTitle(t.poradie);
    gbSubor->setTitle(t.subor);
    gbNadpis->setTitle(t.nadpis);
    gbVystup->setTitle(t.vystup);
    if (!t.obrazok.isEmpty())
        btnObrazok->setText(t.obrazok);
    gbFarby->setTitle(t.farby);
    btnNalistovat->setText(t.nalistovat);
    btnUkazat->setText(t.ukazat);
    btnNeukazat->setText(t.neukazat);
    btnStorno->setText(t.storno);
    lblMesiac->setText(t.mesiac);
    lblRok->setText(t.rok);
    lblPozadie->setText(t.pozadie);
    lblText->setText(t.text);
    ediSubor->setAccessibleName(t.subor);
    chklbPoradie->setAccessibleName(t.poradie);
    cbNadpis->setAccessibleName(t.nadpis);
    btnHore->setAccessibleName(language == Language::Slovak ? QStringLiteral("Posunúť hore")
                                                            : QStringLiteral("Posunout nahoru"));
    btnDole->setAccessibleName(language == Language::Slovak ? QStringLiteral("Posunúť dole")
                                                            : QStringLiteral("Posunout dolů"));
    btnHore->setToolTip(btnHore->accessibleName());
    btnDole->setToolTip(btnDole->accessibleName());
    colbPozadie->setLanguage(language == Language::Slovak);
    colbText->setLanguage(language == Language::Slovak);

    cbMesiac->clear();
    for (int m = 1; m <= 12; ++m)
        cbMesiac->addItem(namedays::MonthName(language, m));
    cbMesiac->setCurrentIndex(selected.month() - 1);
    sediRok->setTypedValue(std::clamp(selected.year(), sediRok->minimum(), sediRok->maximum()));

    chklbPoradie->clear();
    for (const tools::ColumnItem& column : tools::defaultColumns(language)) {
        auto* item = new QListWidgetItem(column.text, chklbPoradie);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(column.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmExportMonth::showEvent(QShowEvent* event)
{
    ToolDialog::showEvent(event);
    btnUkazat->setFocus();
}

tools::MonthExport TfrmExportMonth::exportSettings() const
{
    tools::MonthExport settings;
    for (int i = 0; i < chklbPoradie->count(); ++i)
        if (chklbPoradie->item(i)->checkState() == Qt::Checked)
            settings.columns << chklbPoradie->item(i)->text();
    settings.headingForm = cbNadpis->currentIndex();
    settings.background = colours::toColor(colbPozadie->selected());
    settings.text = colours::toColor(colbText->selected());
    settings.pictureStyle = m_picture.file.isEmpty() ? QString() : m_pictureStyle;
    return settings;
}

void TfrmExportMonth::btnNalistovatClick()
{
    int filter = m_filter;
    const QString file = m_chooser(this,
                                   {QStringLiteral("Uložiť rok ako..."),
                                    {QStringLiteral("HTML (*.htm *.html)"), QStringLiteral("CSV (*.csv *.txt)"),
                                     QStringLiteral("*.* (*)")},
                                    ediSubor->text(),
                                    true},
                                   &filter);
    if (file.isEmpty())
        return;
    ediSubor->setText(file);
    m_filter = filter;
    // The chosen filter decides the format, never the file's extension.
    m_csv = filter == 1;
}

void TfrmExportMonth::moveSelected(int step)
{
    const int row = chklbPoradie->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= chklbPoradie->count())
        return;
    QListWidgetItem* item = chklbPoradie->takeItem(row);
    chklbPoradie->insertItem(target, item);
    chklbPoradie->setCurrentRow(target);
}

void TfrmExportMonth::btnObrazokClick()
{
    m_obrazok->radSkopirovat->setChecked(true);
    m_obrazok->prepare(m_language, m_picture);
    if (m_obrazok->exec() != QDialog::Accepted)
        return;
    m_picture = m_obrazok->picture();
    m_pictureStyle = tools::pictureStyle(m_picture);
}

void TfrmExportMonth::copyPicture()
{
    if (m_obrazok->radSkopirovat->isChecked() && !m_picture.file.isEmpty())
        tools::copyPictureBeside(m_picture.file, ediSubor->text());
}

void TfrmExportMonth::ExportHTML(const QString& yearText, int year)
{
    tools::monthHtml(exportSettings(), cbMesiac->currentIndex() + 1, yearText, year).save(ediSubor->text());
    copyPicture();
}

void TfrmExportMonth::ExportCSV(const QString& yearText, int year)
{
    tools::monthCsv(exportSettings(), cbMesiac->currentIndex() + 1, yearText, year).save(ediSubor->text());
}

void TfrmExportMonth::ExportHTMLYear(int year)
{
    tools::yearHtml(exportSettings(), cbMesiac->currentIndex() + 1, year).save(ediSubor->text());
    copyPicture();
}

void TfrmExportMonth::ExportCSVYear(int year)
{
    tools::yearCsv(exportSettings(), cbMesiac->currentIndex() + 1, year).save(ediSubor->text());
}

void TfrmExportMonth::generate(bool show)
{
    if (ediSubor->text().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tools::noOutputFileMessage(m_language), QMessageBox::Ok);
        return;
    }
    const QString yearText = sediRok->typedText().trimmed();
    const std::optional<int> year = tools::parseInteger(yearText);
    if (!year || *year < sediRok->minimum() || *year > sediRok->maximum()) {
        Application::showError(year ? tools::yearRangeMessage(m_language, sediRok->minimum(), sediRok->maximum())
                                    : tools::notAnIntegerMessage(m_language, yearText),
                               this);
        sediRok->setFocus();
        return;
    }
    const bool done = core::runCommand(this, m_language, [&] {
        if (m_monthMode)
            m_csv ? ExportCSV(yearText, *year) : ExportHTML(yearText, *year);
        else
            m_csv ? ExportCSVYear(*year) : ExportHTMLYear(*year);
    });
    if (!done)
        return;
    if (show)
        m_opener(ediSubor->text());
    accept();
}
