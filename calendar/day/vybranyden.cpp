// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day/vybranyden.h"

#include "calendar/day/dayinfo.h"
#include "calendar/dialogs/dialogparts.h"
#include "calendar/dialogs/tmoon.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/settings/calendarpalette.h"
#include "platform/datevalue.h"
#include "platform/placement.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
using tools::named;

QLabel* centredLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

TfrmVybranyDen::TfrmVybranyDen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVybranyDen"));
    setWindowTitle(dayinfo::kWindowCaption);
    // A fixed dialog: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    setFont(font);

    gbDen = named(new QGroupBox(this), "gbDen");
    // The main calendar's whole range: a narrower picker would silently show another day, and the show
    // button would then move the main window's date.
    dtpDen = tools::makeDatePicker(gbDen, "dtpDen");
    (new QVBoxLayout(gbDen))->addWidget(dtpDen);

    gbFaza = named(new QGroupBox(this), "gbFaza");
    moonFaza = named(new TMoon(0, gbFaza), "moonFaza");
    moonFaza->setMoonSize(TMoon::TMoonSize::ms32);
    (new QVBoxLayout(gbFaza))->addWidget(moonFaza, 0, Qt::AlignCenter);

    gbMeniny = named(new QGroupBox(this), "gbMeniny");
    lblMeninySK = centredLabel(gbMeniny, "lblMeninySK");
    lblMeninyCZ = centredLabel(gbMeniny, "lblMeninyCZ");
    auto* meniny = new QVBoxLayout(gbMeniny);
    meniny->addWidget(lblMeninySK);
    meniny->addWidget(lblMeninyCZ);

    gbVybrany = named(new QGroupBox(this), "gbVybrany");
    lblDenTyzdna = centredLabel(gbVybrany, "lblDenTyzdna");
    lblDruhDna = centredLabel(gbVybrany, "lblDruhDna");
    lblDenRoka = centredLabel(gbVybrany, "lblDenRoka");
    lblDenDKRoka = centredLabel(gbVybrany, "lblDenDKRoka");
    auto* vybrany = new QVBoxLayout(gbVybrany);
    for (QLabel* label : {lblDenTyzdna, lblDruhDna, lblDenRoka, lblDenDKRoka})
        vybrany->addWidget(label);

    gbZnamenie = named(new QGroupBox(this), "gbZnamenie");
    lblZnamenie = centredLabel(gbZnamenie, "lblZnamenie");
    (new QVBoxLayout(gbZnamenie))->addWidget(lblZnamenie);

    gbMoznosti = named(new QGroupBox(this), "gbMoznosti");
    btnOK = named(new QPushButton(gbMoznosti), "btnOK");
    btnUkazat = named(new QPushButton(gbMoznosti), "btnUkazat");
    btnOK->setDefault(true);
    auto* moznosti = new QHBoxLayout(gbMoznosti);
    moznosti->addWidget(btnUkazat);
    moznosti->addStretch();
    moznosti->addWidget(btnOK);

    auto* top = new QHBoxLayout;
    top->addWidget(gbDen, 1);
    top->addWidget(gbFaza);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gbMeniny);
    layout->addWidget(gbVybrany);
    layout->addWidget(gbZnamenie);
    layout->addWidget(gbMoznosti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the longest name days and the window's whole caption.
    for (QGroupBox* group : {gbMeniny, gbVybrany, gbZnamenie, gbMoznosti})
        group->setMinimumWidth(400);

    connect(dtpDen, &QDateEdit::dateChanged, this, &TfrmVybranyDen::dtpDenChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnUkazat, &QPushButton::clicked, this, &TfrmVybranyDen::btnUkazatClick);
}

std::optional<QDate> TfrmVybranyDen::open(const QDate& day, Language language, NameCalendar calendar,
                                          const tools::MonthColours& colours)
{
    m_language = language;
    m_calendar = calendar;
    const dayinfo::Captions c = dayinfo::captions(language);
    gbDen->setTitle(c.gbDen);
    gbMeniny->setTitle(c.gbMeniny);
    gbVybrany->setTitle(c.gbVybrany);
    gbFaza->setTitle(c.gbFaza);
    gbZnamenie->setTitle(c.gbZnamenie);
    gbMoznosti->setTitle(c.gbMoznosti);
    btnUkazat->setText(c.btnUkazat);
    btnOK->setText(c.btnOK);
    moonFaza->describeAs(c.gbFaza, language == Language::Slovak);
    dtpDen->setAccessibleName(c.gbDen);
    {
        const QSignalBlocker blocker(dtpDen);
        dtpDen->setDate(day);
    }
    dtpDenChange();
    tools::CopyCalendarColours(dtpDen, colours);
    if (exec() == kShowInCalendar)
        return dtpDen->date();
    return std::nullopt;
}

void TfrmVybranyDen::dtpDenChange()
{
    const QDate day = dtpDen->date();
    moonFaza->setDate(datevalue::fromDate(day));
    const dayinfo::DayLines lines = dayinfo::dayLines(day, m_language, m_calendar);
    lblMeninySK->setText(lines.meninySK);
    lblMeninyCZ->setText(lines.meninyCZ);
    lblDenTyzdna->setText(lines.denTyzdna);
    lblDruhDna->setText(lines.druhDna);
    lblDenRoka->setText(lines.denRoka);
    lblDenDKRoka->setText(lines.denDKRoka);
    lblZnamenie->setText(lines.znamenie);
}

void TfrmVybranyDen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnOK->setFocus();
    placement::centreNow(this);
}
