// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/names/expmena.h"

#include "calendar/dialogs/colourbox.h"
#include "calendar/dialogs/command.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmExportovatMena::TfrmExportovatMena(tools::FileChooser chooser, tools::FileOpener opener, QWidget* parent)
    : ToolDialog(parent), m_chooser(std::move(chooser)), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("frmExportovatMena"));
    const tools::ExportFileGroup file = tools::makeExportFileGroup(this, 260);
    gbSubor = file.gbSubor;
    ediSubor = file.ediSubor;
    btnNalistovat = file.btnNalistovat;

    gbFarby = new QGroupBox(QStringLiteral("Farby:"), this);
    gbFarby->setObjectName(QStringLiteral("gbFarby"));
    const tools::PageColourBoxes boxes = tools::makePageColourBoxes(gbFarby);
    lblPozadie = boxes.lblPozadie;
    colbPozadie = boxes.colbPozadie;
    lblText = boxes.lblText;
    colbText = boxes.colbText;

    gbMoznosti = new QGroupBox(QStringLiteral("Možnosti:"), this);
    gbMoznosti->setObjectName(QStringLiteral("gbMoznosti"));
    cbZoradit = new QComboBox(gbMoznosti);
    cbZoradit->setObjectName(QStringLiteral("cbZoradit"));
    (new QVBoxLayout(gbMoznosti))->addWidget(cbZoradit);

    gbMain = new QGroupBox(this);
    gbMain->setObjectName(QStringLiteral("gbMain"));
    btnUkazat = tools::makeButton(gbMain, "btnUkazat", {}, true);
    btnNeukazat = tools::makeButton(gbMain, "btnNeukazat");
    btnStorno = tools::makeButton(gbMain, "btnStorno", QStringLiteral("&Storno"));
    auto* buttons = new QHBoxLayout(gbMain);
    buttons->addWidget(btnUkazat);
    buttons->addWidget(btnNeukazat);
    buttons->addWidget(btnStorno);

    auto* middle = new QHBoxLayout;
    middle->addWidget(gbFarby, 1);
    middle->addWidget(gbMoznosti, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbSubor);
    layout->addLayout(middle);
    layout->addWidget(gbMain);

    connect(btnNalistovat, &QPushButton::clicked, this, &TfrmExportovatMena::btnNalistovatClick);
    connect(btnUkazat, &QPushButton::clicked, this, &TfrmExportovatMena::btnUkazatClick);
    connect(btnNeukazat, &QPushButton::clicked, this, &TfrmExportovatMena::btnNeukazatClick);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmExportovatMena::btnStornoClick);
    prepare(NameCalendar::Slovak, Language::Slovak);
}

void TfrmExportovatMena::prepare(NameCalendar calendar, Language l)
{
    m_calendar = calendar;
    m_language = l;
    using tools::Bilingual;
    setWindowTitle(Bilingual{u"Exportovať mená (podľa písmena)", u"Exportovat jména (podle písmene)"}(l));
    gbSubor->setTitle(Bilingual{u"Výstupný súbor", u"Výstupní soubor"}(l));
    ediSubor->setAccessibleName(gbSubor->title());
    lblPozadie->setText(Bilingual{u"Pozadie:", u"Pozadí:"}(l));
    btnNalistovat->setText(Bilingual{u"Nalistovať...", u"Nalistovat..."}(l));
    btnUkazat->setText(Bilingual{u"&Vygenerovať a ukázať", u"&Vygenerovat a ukázat"}(l));
    btnNeukazat->setText(Bilingual{u"Vygenerovať a &neukázať", u"Vygenerovat a &neukázat"}(l));
    colbPozadie->setLanguage(l == Language::Slovak);
    colbText->setLanguage(l == Language::Slovak);
    cbZoradit->clear();
    cbZoradit->addItems(tools::sortItems(l));
    cbZoradit->setCurrentIndex(1);
    cbZoradit->setAccessibleName(gbMoznosti->title());
}

void TfrmExportovatMena::btnNalistovatClick()
{
    int filter = 0;
    const QString file = m_chooser(this,
                                   {QStringLiteral("Uložiť rok ako..."),
                                    {QStringLiteral("HTML (*.htm *.html)"), QStringLiteral("*.* (*)")},
                                    ediSubor->text(),
                                    true},
                                   &filter);
    if (!file.isEmpty())
        ediSubor->setText(file);
}

void TfrmExportovatMena::ExportMena()
{
    tools::namesPage(m_calendar, cbZoradit->currentIndex() == 1, colours::toColor(colbPozadie->selected()),
                     colours::toColor(colbText->selected()), m_language)
        .save(ediSubor->text());
}

void TfrmExportovatMena::generate(bool show)
{
    if (ediSubor->text().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tools::noOutputFileMessage(m_language), QMessageBox::Ok);
        return;
    }
    if (!core::runCommand(this, m_language, [this] { ExportMena(); }))
        return;
    if (show)
        m_opener(ediSubor->text());
    accept();
}
