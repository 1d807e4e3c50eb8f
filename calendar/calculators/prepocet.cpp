// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calculators/prepocet.h"

#include "platform/application.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace
{

// The field's integer, or the conversion error shown over the dialog with the field given the focus.
std::optional<int> fieldValue(QWidget* dialog, tools::TypedSpinBox* field, Language language)
{
    const std::optional<int> value = tools::parseInteger(field->typedText());
    if (!value) {
        Application::showError(tools::notAnIntegerMessage(language, field->typedText()), dialog);
        field->setFocus();
        field->selectAll();
    }
    return value;
}

} // namespace

TfrmPrepocet::TfrmPrepocet(tools::ResultSink sink, QWidget* parent) : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmPrepocet"));
    gbPocet = new QGroupBox(this);
    gbPocet->setObjectName(QStringLiteral("gbPocet"));
    lblPocet = new QLabel(gbPocet);
    lblPocet->setObjectName(QStringLiteral("lblPocet"));
    sePocet = new tools::TypedSpinBox(gbPocet);
    sePocet->setObjectName(QStringLiteral("sePocet"));
    sePocet->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    sePocet->setTypedValue(0);
    lblPocet->setBuddy(sePocet);
    btnOK = tools::makeButton(gbPocet, "btnOK", QStringLiteral("&OK"), true);
    btnStorno = tools::makeButton(gbPocet, "btnStorno", QStringLiteral("&Storno"), false);
    auto* row = new QHBoxLayout(gbPocet);
    row->addWidget(lblPocet);
    row->addWidget(sePocet, 1);
    row->addWidget(btnOK);
    row->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbPocet);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPrepocet::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmPrepocet::btnStornoClick);
    prepare(Language::Slovak);
}

void TfrmPrepocet::prepare(Language language)
{
    m_language = language;
    setWindowTitle(tools::prepocetCaption(language));
    lblPocet->setText(tools::daysLabel(language));
    sePocet->setAccessibleName(tools::daysLabel(language));
    sePocet->setFocus();
}

void TfrmPrepocet::btnOKClick()
{
    const std::optional<int> days = fieldValue(this, sePocet, m_language);
    if (!days)
        return;
    m_sink(tools::daysAsYearsWeeksDays(*days, sePocet->typedText(), m_language));
    accept();
}

TfrmRok::TfrmRok(const QDate& today, tools::ResultSink sink, QWidget* parent)
    : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmRok"));
    setWindowTitle(QStringLiteral("Vyberte si rok"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    seRok = new tools::TypedSpinBox(GroupBox1);
    seRok->setObjectName(QStringLiteral("seRok"));
    seRok->setAccessibleName(QStringLiteral("Rok"));
    seRok->setRange(1900, 5000);
    seRok->setTypedValue(today.year());
    btnOK = tools::makeButton(GroupBox1, "btnOK", QStringLiteral("&OK"), true);
    btnStorno = tools::makeButton(GroupBox1, "btnStorno", QStringLiteral("&Storno"), false);
    auto* row = new QHBoxLayout(GroupBox1);
    row->addWidget(seRok, 1);
    row->addWidget(btnOK);
    row->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    setLeastWidth(300);
    // Enter in the year field is the default button (OK), Escape the dialog's cancel (Storno).
    connect(btnOK, &QPushButton::clicked, this, &TfrmRok::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmRok::btnStornoClick);
}

void TfrmRok::btnOKClick()
{
    const std::optional<int> year = fieldValue(this, seRok, m_language);
    if (!year)
        return;
    // A number the field only holds while it is typed (1800, 0) is no year of the field.
    if (*year < seRok->minimum() || *year > seRok->maximum()) {
        Application::showError(tools::yearRangeMessage(m_language, seRok->minimum(), seRok->maximum()), this);
        seRok->setFocus();
        seRok->selectAll();
        return;
    }
    m_sink(tools::easterHolidays(*year, seRok->typedText(), m_language));
    accept();
}
