// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/fazy.h"

#include "calendar/dialogs/dialogparts.h"
#include "calendar/dialogs/tmoon.h"
#include "calendar/settings/calendarpalette.h"
#include "calendar/sky/skytexts.h"
#include "platform/datevalue.h"
#include "platform/placement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
using tools::named;

// The searches answer only within these dates (none before the calendar reform).
QDateEdit* phasePicker(QWidget* parent, const char* name, const QDate& day)
{
    auto* picker =
        tools::datePicker(parent, name, skytexts::phasesMinimumDate(), skytexts::phasesMaximumDate());
    picker->setDate(day);
    return picker;
}
} // namespace

TfrmFazyMesiaca::TfrmFazyMesiaca(const QDate& today, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFazyMesiaca"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    gbAktualna = named(new QGroupBox(this), "gbAktualna");
    moonMain = named(new TMoon(datevalue::fromDate(today), gbAktualna), "moonMain");
    lblDna = named(new QLabel(skytexts::kLblDna, gbAktualna), "lblDna");
    dtpDna = phasePicker(gbAktualna, "dtpDna", today);
    lblDna->setBuddy(dtpDna);
    auto* aktualna = new QVBoxLayout(gbAktualna);
    aktualna->addWidget(moonMain, 0, Qt::AlignHCenter);
    aktualna->addWidget(lblDna);
    aktualna->addWidget(dtpDna);
    aktualna->addStretch();

    gbFazy = named(new QGroupBox(this), "gbFazy");
    lblFazy = named(new QLabel(gbFazy), "lblFazy");
    dtpFazy = phasePicker(gbFazy, "dtpFazy", today);
    lblFazy->setBuddy(dtpFazy);
    auto* fazy = new QGridLayout(gbFazy);
    fazy->addWidget(lblFazy, 0, 0);
    fazy->addWidget(dtpFazy, 0, 1);
    const char* names[8] = {"lblPrevNew", "lblPrevFirst", "lblPrevFull", "lblPrevLast",
                            "lblNextNew", "lblNextFirst", "lblNextFull", "lblNextLast"};
    QLabel** members[8] = {&lblPrevNew, &lblPrevFirst, &lblPrevFull, &lblPrevLast,
                           &lblNextNew, &lblNextFirst, &lblNextFull, &lblNextLast};
    for (int i = 0; i < 8; ++i) {
        *members[i] = named(new QLabel(gbFazy), names[i]);
        (*members[i])->setTextFormat(Qt::PlainText);
        fazy->addWidget(*members[i], 1 + i, 0, 1, 2);
    }

    gbMoznosti = named(new QGroupBox(this), "gbMoznosti");
    btnOK = named(new QPushButton(QStringLiteral("&OK"), gbMoznosti), "btnOK");
    btnInfo = named(new QPushButton(gbMoznosti), "btnInfo");
    btnOK->setDefault(true);
    auto* moznosti = new QHBoxLayout(gbMoznosti);
    moznosti->addWidget(btnInfo);
    moznosti->addStretch();
    moznosti->addWidget(btnOK);

    auto* top = new QHBoxLayout;
    top->addWidget(gbAktualna);
    top->addWidget(gbFazy, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gbMoznosti);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(dtpDna, &QDateEdit::dateChanged, this, &TfrmFazyMesiaca::dtpDnaChange);
    connect(dtpFazy, &QDateEdit::dateChanged, this, &TfrmFazyMesiaca::dtpFazyChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnInfo, &QPushButton::clicked, this, &TfrmFazyMesiaca::btnInfoClick);
    applyLanguage(true);
}

std::array<QLabel*, 8> TfrmFazyMesiaca::resultLabels() const
{
    return {lblPrevNew, lblPrevFirst, lblPrevFull, lblPrevLast,
            lblNextNew, lblNextFirst, lblNextFull, lblNextLast};
}

void TfrmFazyMesiaca::applyLanguage(bool slovak)
{
    m_slovak = slovak;
    const auto c = skytexts::fazyCaptions(slovak);
    setWindowTitle(c.window);
    gbAktualna->setTitle(c.gbAktualna);
    gbFazy->setTitle(c.gbFazy);
    lblFazy->setText(c.lblFazy);
    gbMoznosti->setTitle(c.gbMoznosti);
    btnInfo->setText(c.btnInfo);
    moonMain->describeAs(c.gbAktualna, slovak);
    dtpDna->setAccessibleName(skytexts::kLblDna);
    dtpFazy->setAccessibleName(c.lblFazy);
}

void TfrmFazyMesiaca::open(bool slovak, const tools::MonthColours& colours)
{
    applyLanguage(slovak);
    tools::CopyCalendarColours(dtpFazy, colours);
    tools::CopyCalendarColours(dtpDna, colours);
    dtpFazyChange();
    exec();
}

void TfrmFazyMesiaca::dtpDnaChange()
{
    moonMain->setDate(datevalue::fromDate(dtpDna->date()));
}

void TfrmFazyMesiaca::dtpFazyChange()
{
    const auto lines = skytexts::phaseLines(dtpFazy->date(), m_slovak);
    const auto labels = resultLabels();
    for (int i = 0; i < 8; ++i)
        labels[i]->setText(lines[i]);
}

void TfrmFazyMesiaca::btnInfoClick()
{
    if (m_viewer)
        m_viewer(QStringLiteral("FAZYSK"), QStringLiteral("FAZYCZ"));
}

void TfrmFazyMesiaca::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    dtpDnaChange();
    btnOK->setFocus();
    placement::centreNow(this);
}
