// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/names/hladmeno.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHladMeno::TfrmHladMeno(tools::ResultSink sink, QWidget* parent) : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmHladMeno"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    lblMain = new QLabel(GroupBox1);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    leditMain = new QLineEdit(GroupBox1);
    leditMain->setObjectName(QStringLiteral("leditMain"));
    lblMain->setBuddy(leditMain);
    chkBezDiakritiky = new QCheckBox(GroupBox1);
    chkBezDiakritiky->setObjectName(QStringLiteral("chkBezDiakritiky"));
    btnOK = tools::makeButton(GroupBox1, "btnOK", QStringLiteral("&OK"), true);
    btnStorno = tools::makeButton(GroupBox1, "btnStorno", QStringLiteral("&Storno"));
    auto* fields = new QVBoxLayout(GroupBox1);
    fields->addWidget(lblMain);
    fields->addWidget(leditMain);
    fields->addWidget(chkBezDiakritiky);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    fields->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    setLeastWidth(320);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmHladMeno::run(NameCalendar calendar, Language language)
{
    setWindowTitle(tools::findNameCaption(language));
    lblMain->setText(tools::findNameLabel(language));
    leditMain->setAccessibleName(tools::findNameLabel(language));
    chkBezDiakritiky->setText(tools::findNameIgnoringAccentsLabel(language));
    leditMain->selectAll();
    leditMain->setFocus();
    if (exec() != QDialog::Accepted)
        return;
    if (const auto result = tools::findName(calendar, leditMain->text(), language, chkBezDiakritiky->isChecked()))
        m_sink(*result);
}
