// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/names/namelists.h"

#include "namedays/namedays.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The group's row: the lists, then OK and the cancel button.
void buttonRow(QGroupBox* group, QList<QWidget*> fields, QPushButton*& ok, QPushButton*& cancel,
               const char* cancelName)
{
    ok = tools::makeButton(group, "btnOK", QStringLiteral("&OK"), true);
    cancel = tools::makeButton(group, cancelName, QStringLiteral("&Storno"));
    auto* row = new QHBoxLayout(group);
    for (QWidget* field : fields)
        row->addWidget(field, 1);
    row->addWidget(ok);
    row->addWidget(cancel);
}

QComboBox* list(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

void fixLayout(QDialog* dialog, QGroupBox* group)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(group);
}

} // namespace

TfrmMesiac::TfrmMesiac(tools::ResultSink sink, QWidget* parent) : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmMesiac"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    cbMesiac = list(GroupBox1, "cbMesiac");
    buttonRow(GroupBox1, {cbMesiac}, btnOK, btnCancel, "btnCancel");
    fixLayout(this, GroupBox1);
    setLeastWidth(300);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMesiac::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMesiac::btnCancelClick);
}

void TfrmMesiac::prepare(NameCalendar calendar, Language language, int month)
{
    m_calendar = calendar;
    const Language names = calendar == NameCalendar::Slovak ? Language::Slovak : Language::Czech;
    cbMesiac->clear();
    for (int m = 1; m <= 12; ++m)
        cbMesiac->addItem(namedays::MonthName(names, m));
    setWindowTitle(tools::monthCaption(language));
    cbMesiac->setAccessibleName(tools::monthCaption(language));
    cbMesiac->setCurrentIndex(std::clamp(month, 1, 12) - 1);
    cbMesiac->setFocus();
}

void TfrmMesiac::btnOKClick()
{
    m_sink(tools::namesOfMonth(m_calendar, cbMesiac->currentIndex() + 1));
    accept();
}

TfrmPismeno::TfrmPismeno(tools::ResultSink sink, QWidget* parent) : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmPismeno"));
    setWindowTitle(tools::letterCaption());
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    cbPismeno = list(GroupBox1, "cbPismeno");
    for (QChar letter : tools::nameLetters())
        cbPismeno->addItem(QString(letter));
    cbZoradit = list(GroupBox1, "cbZoradit");
    buttonRow(GroupBox1, {cbPismeno, cbZoradit}, btnOK, btnStorno, "btnStorno");
    fixLayout(this, GroupBox1);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPismeno::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &TfrmPismeno::btnStornoClick);
}

void TfrmPismeno::prepare(NameCalendar calendar, Language language)
{
    m_calendar = calendar;
    m_language = language;
    cbPismeno->setCurrentIndex(0);
    cbPismeno->setAccessibleName(tools::letterCaption());
    cbZoradit->clear();
    cbZoradit->addItems(tools::sortItems(language));
    cbZoradit->setCurrentIndex(1);
    cbZoradit->setAccessibleName(tools::sortItems(language).join(u'/'));
    cbPismeno->setFocus();
}

void TfrmPismeno::btnOKClick()
{
    m_sink(tools::namesOfLetter(m_calendar, cbPismeno->currentText().at(0), cbZoradit->currentIndex() == 1,
                                m_language));
    accept();
}
