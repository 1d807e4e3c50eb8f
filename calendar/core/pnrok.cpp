#include "pnrok.h"

#include "navigation.h"

#include <QGuiApplication>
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
    // Wide enough for the title bar to show the caption (the desktop adds the program's name).
    const QString shown = windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    QFont titleFont = font();
    titleFont.setBold(true);
    layout()->activate();
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), QFontMetrics(titleFont).horizontalAdvance(shown) + 96),
                 hint.height());
    m_selected = selected;
    m_chosen = QDate();
    seRok->setValue(selected.year());
    seRok->selectAll();
    seRok->setFocus();
}

void TfrmPNRok::btnOKClick()
{
    seRok->interpretText();
    if (const auto day = core::sameDayInYear(m_selected, seRok->value())) {
        m_chosen = *day;
        accept();
    }
}
