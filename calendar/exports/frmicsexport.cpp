// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/frmicsexport.h"

#include "calendar/dialogs/command.h"
#include "calendar/documents/results.h"
#include "platform/application.h"
#include "platform/ioerror.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmIcsExport::TfrmIcsExport(tools::FileChooser chooser, QWidget* parent)
    : ToolDialog(parent), m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("frmIcsExport"));
    const auto spin = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(1, 9999);
        return box;
    };
    const auto label = [this](const char* name, QWidget* buddy) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setBuddy(buddy);
        return l;
    };
    const auto check = [this](const char* name) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        return box;
    };
    const auto button = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    seOd = spin("seOd");
    seDo = spin("seDo");
    lblOd = label("lblOd", seOd);
    lblDo = label("lblDo", seDo);
    chkSviatky = check("chkSviatky");
    chkMeniny = check("chkMeniny");
    chkPoznamky = check("chkPoznamky");
    gbSubor = new QGroupBox(this);
    gbSubor->setObjectName(QStringLiteral("gbSubor"));
    ediSubor = new QLineEdit(gbSubor);
    ediSubor->setObjectName(QStringLiteral("ediSubor"));
    ediSubor->setMinimumWidth(260);
    btnNalistovat = button(gbSubor, "btnNalistovat");
    btnOK = button(this, "btnOK");
    btnOK->setText(QStringLiteral("&OK"));
    btnOK->setDefault(true);
    btnStorno = button(this, "btnStorno");
    btnStorno->setText(QStringLiteral("&Storno"));

    auto* years = new QGridLayout;
    years->addWidget(lblOd, 0, 0);
    years->addWidget(seOd, 0, 1);
    years->addWidget(lblDo, 1, 0);
    years->addWidget(seDo, 1, 1);
    auto* file = new QHBoxLayout(gbSubor);
    file->addWidget(ediSubor, 1);
    file->addWidget(btnNalistovat);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(years);
    layout->addWidget(chkSviatky);
    layout->addWidget(chkMeniny);
    layout->addWidget(chkPoznamky);
    layout->addWidget(gbSubor);
    layout->addLayout(buttons);

    connect(btnNalistovat, &QPushButton::clicked, this, &TfrmIcsExport::btnNalistovatClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmIcsExport::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmIcsExport::prepare(const icsexport::Options& base, int year, const QString& notesFile)
{
    m_base = base;
    m_notesFile = notesFile;
    using tools::Bilingual;
    const Language l = base.language;
    setWindowTitle(Bilingual{u"Exportovať do iCalendar", u"Exportovat do iCalendar"}(l));
    lblOd->setText(Bilingual{u"&Od roku:", u"&Od roku:"}(l));
    lblDo->setText(Bilingual{u"&Do roku:", u"&Do roku:"}(l));
    seOd->setAccessibleName(Bilingual{u"Od roku", u"Od roku"}(l));
    seDo->setAccessibleName(Bilingual{u"Do roku", u"Do roku"}(l));
    chkSviatky->setText(Bilingual{u"&Sviatky", u"&Svátky"}(l));
    chkMeniny->setText(Bilingual{u"&Meniny", u"&Jmeniny"}(l));
    chkPoznamky->setText(Bilingual{u"&Poznámky", u"&Poznámky"}(l));
    gbSubor->setTitle(Bilingual{u"Výstupný súbor", u"Výstupní soubor"}(l));
    ediSubor->setAccessibleName(gbSubor->title());
    btnNalistovat->setText(Bilingual{u"Nalistovať...", u"Nalistovat..."}(l));
    seOd->setValue(year);
    seDo->setValue(year);
    seOd->setFocus();
}

void TfrmIcsExport::btnNalistovatClick()
{
    int filter = 0;
    const QString file = m_chooser(this,
                                   {tools::Bilingual{u"Uložiť ako...", u"Uložit jako..."}(m_base.language),
                                    {QStringLiteral("iCalendar (*.ics)"), QStringLiteral("*.* (*)")},
                                    ediSubor->text(),
                                    true},
                                   &filter);
    if (!file.isEmpty())
        ediSubor->setText(file);
}

void TfrmIcsExport::btnOKClick()
{
    // Wrong input is answered in the interface language, and the dialog stays open.
    using tools::Bilingual;
    const Language l = m_base.language;
    if (seDo->value() < seOd->value()) {
        QMessageBox::information(this, windowTitle(),
                                 Bilingual{u"Rok „Do“ nesmie byť skorší ako rok „Od“.",
                                           u"Rok „Do“ nesmí být dřívější než rok „Od“."}(l),
                                 QMessageBox::Ok);
        seDo->setFocus();
        return;
    }
    if (!chkSviatky->isChecked() && !chkMeniny->isChecked() && !chkPoznamky->isChecked()) {
        QMessageBox::information(this, windowTitle(),
                                 Bilingual{u"Vyberte, čo sa má exportovať.", u"Vyberte, co se má exportovat."}(l),
                                 QMessageBox::Ok);
        chkSviatky->setFocus();
        return;
    }
    if (ediSubor->text().trimmed().isEmpty()) {
        QMessageBox::information(this, windowTitle(), tools::noOutputFileMessage(l), QMessageBox::Ok);
        ediSubor->setFocus();
        return;
    }
    bool written = false;
    if (core::runCommand(this, l, [&] { written = exportFile(); }) && written)
        accept();
}

bool TfrmIcsExport::exportFile()
{
    using tools::Bilingual;
    const Language l = m_base.language;
    icsexport::Options options = m_base;
    options.firstYear = seOd->value();
    options.lastYear = seDo->value();
    options.holidays = chkSviatky->isChecked();
    options.nameDays = chkMeniny->isChecked();
    options.notes = chkPoznamky->isChecked();
    Poznamky store;
    // The notes file is only read: a missing file has no notes, and one that ends inside a record gives
    // the whole records before it, as the large view shows them; any other failure stops the export.
    std::optional<IoError> damaged;
    if (options.notes && !m_notesFile.isEmpty()) {
        try {
            store.LoadFromFile(m_notesFile);
        } catch (const IoError& e) {
            if (e.action() != IoError::Damaged)
                throw;
            damaged = e;
        }
    }

    // A long export (many years of name days) shows how far it is and can be stopped; the old file then
    // stays as it was and the dialog stays open.
    QProgressDialog progress(Bilingual{u"Zapisuje sa súbor iCalendar...", u"Zapisuje se soubor iCalendar..."}(l),
                             QStringLiteral("Storno"), 0, kProgressSteps, this);
    progress.setObjectName(QStringLiteral("pdExport"));
    progress.setWindowTitle(windowTitle());
    progress.setMinimumWidth(captionWidth(&progress)); // the caption whole, not "Export...lendar"
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    const icsexport::Written written = icsexport::save(
        ediSubor->text().trimmed(), options, store.Items(),
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")),
        [&](qint64 done, qint64 total) {
            progress.setValue(total > 0 ? int(done * kProgressSteps / total) : kProgressSteps);
            return !progress.wasCanceled();
        });
    progress.close();
    if (written.cancelled)
        return false;
    if (damaged)
        Application::showError(core::errorText(*damaged, l) + u' ' +
                                   Bilingual{u"Do súboru iCalendar sa zapísali poznámky, ktoré sa dali prečítať.",
                                             u"Do souboru iCalendar se zapsaly poznámky, které se daly přečíst."}(l),
                               this);
    if (!written.changed.isEmpty())
        Application::showInformation(notes::exportChangesNotice(written.changed, l), this);
    return true;
}
