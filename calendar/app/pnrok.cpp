// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/pnrok.h"

#include "calendar/app/navigation.h"
#include "calendar/documents/results.h"
#include "platform/application.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmPNRok::TfrmPNRok(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPNRok"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_lblRok = new QLabel(this);
    m_lblRok->setObjectName(QStringLiteral("lblRok"));
    seRok = new QSpinBox(this);
    seRok->setObjectName(QStringLiteral("seRok"));
    seRok->setRange(1900, 5000);
    seRok->setAccelerated(true);
    m_lblRok->setBuddy(seRok);

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnStorno = new QPushButton(this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_lblRok);
    row->addWidget(seRok, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    // What the user typed, judged before the spin box corrects it.
    if (auto* field = seRok->findChild<QLineEdit*>()) {
        connect(field, &QLineEdit::textEdited, this, [this] {
            bool whole = false;
            const int typed = seRok->cleanText().trimmed().toInt(&whole);
            m_typedYear = whole && typed >= seRok->minimum() && typed <= seRok->maximum();
        });
    }
    // A new value (the arrows, or a typed year taken on Enter) is a year; without keyboard tracking
    // the spin box's putting back of its old value on Enter announces no value.
    seRok->setKeyboardTracking(false);
    connect(seRok, &QSpinBox::valueChanged, this, [this] { m_typedYear = true; });
    connect(btnOK, &QPushButton::clicked, this, &TfrmPNRok::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the year field presses "&OK" (the default button); Escape is the dialog's cancel.
}

void TfrmPNRok::prepare(Language language, const QDate& selected)
{
    const bool sk = language == Language::Slovak;
    setWindowTitle(sk ? QStringLiteral("Prejsť na rok") : QStringLiteral("Přejít na rok"));
    m_lblRok->setText(QStringLiteral("&Rok:"));
    seRok->setAccessibleName(QStringLiteral("Rok"));
    btnOK->setText(QStringLiteral("&OK"));
    btnStorno->setText(QStringLiteral("&Storno"));
    // Wide enough for the title bar to show the caption.
    const QString shown = windowTitle();
    QFont titleFont = font();
    titleFont.setBold(true);
    layout()->activate();
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), QFontMetrics(titleFont).horizontalAdvance(shown) + 96),
                 hint.height());
    m_language = language;
    m_selected = selected;
    m_chosen = QDate();
    seRok->setValue(selected.year());
    m_typedYear = true;
    seRok->selectAll();
    seRok->setFocus();
}

void TfrmPNRok::btnOKClick()
{
    // An empty field or a number the field cannot hold is answered with a message and the dialog stays
    // open for a new try (the spin box has put back the year it had by now, on Enter or leaving it).
    if (!m_typedYear) {
        m_typedYear = true;
        Application::showError(tools::yearRangeMessage(m_language, seRok->minimum(), seRok->maximum()), this);
        seRok->setFocus();
        seRok->selectAll();
        return;
    }
    seRok->interpretText();
    if (const auto day = core::sameDayInYear(m_selected, seRok->value())) {
        m_chosen = *day;
        accept();
    }
}
