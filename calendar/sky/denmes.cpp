// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/denmes.h"

#include "calendar/dialogs/tooldialog.h"
#include "calendar/documents/frminfo.h"
#include "calendar/settings/calendarpalette.h"
#include "calendar/sky/skytexts.h"
#include "platform/placement.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDenMes::TfrmDenMes(TfrmInfo* info, QWidget* parent) : QDialog(parent), m_info(info)
{
    setObjectName(QStringLiteral("frmDenMes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The main calendar's whole range: a narrower picker would silently show another day.
    dtpDatum = tools::makeDatePicker(this, "dtpDatum");
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("&Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dtpDatum);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole title in either language.
    dtpDatum->setMinimumWidth(300);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDenMes::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    setWindowTitle(skytexts::denMesTitle(true));
}

void TfrmDenMes::open(const QDate& day, bool slovak, const tools::MonthColours& colours)
{
    m_slovak = slovak;
    dtpDatum->setDate(day);
    setWindowTitle(skytexts::denMesTitle(slovak));
    dtpDatum->setAccessibleName(windowTitle());
    tools::CopyCalendarColours(dtpDatum, colours);
    exec();
}

void TfrmDenMes::btnOKClick()
{
    const skytexts::SignResult result = skytexts::signResult(dtpDatum->date(), m_slovak);
    m_info->applyLanguage(m_slovak);
    m_info->clear();
    m_info->Nadpis(result.heading);
    for (const QString& line : result.lines)
        m_info->addLine(line);
    m_info->Arial();
    m_info->exec();
    accept();
}

void TfrmDenMes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placement::centreNow(this);
}
