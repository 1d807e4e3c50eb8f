// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calculators/vypocet.h"

#include "calendar/settings/calendarpalette.h"
#include "platform/application.h"
#include "platform/colours.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <limits>

TfrmVypocet::TfrmVypocet(const QDate& today, tools::ResultSink sink, QWidget* parent)
    : ResultDialog(std::move(sink), parent)
{
    setObjectName(QStringLiteral("frmVypocet"));
    gbMain = new QGroupBox(this);
    gbMain->setObjectName(QStringLiteral("gbMain"));
    auto label = [this](const char* name) {
        auto* l = new QLabel(gbMain);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblPrvy = label("lblPrvy");
    lblPocet = label("lblPocet");
    lblDruhy = label("lblDruhy");
    dtpPrvy = tools::makeDatePicker(gbMain, "dtpPrvy");
    dtpDruhy = tools::makeDatePicker(gbMain, "dtpDruhy");
    sePocet = new tools::TypedSpinBox(gbMain);
    sePocet->setObjectName(QStringLiteral("sePocet"));
    sePocet->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    lblPrvy->setBuddy(dtpPrvy);
    lblPocet->setBuddy(sePocet);
    lblDruhy->setBuddy(dtpDruhy);
    auto* rule = new QFrame(gbMain);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    btnOK = tools::makeButton(gbMain, "btnOK", QStringLiteral("&OK"), true);
    btnStorno = tools::makeButton(gbMain, "btnStorno", QStringLiteral("&Storno"));
    btnVypisat = tools::makeButton(gbMain, "btnVypisat");
    lblRozsah = new QLabel(gbMain);
    lblRozsah->setObjectName(QStringLiteral("lblRozsah"));
    lblRozsah->setWordWrap(true);
    QPalette red = lblRozsah->palette();
    red.setColor(QPalette::WindowText, colours::readableOn(Qt::red, red.color(QPalette::Window), red));
    lblRozsah->setPalette(red);
    lblRozsah->hide();

    auto* grid = new QGridLayout(gbMain);
    grid->addWidget(lblPrvy, 0, 0);
    grid->addWidget(dtpPrvy, 0, 1);
    grid->addWidget(lblPocet, 1, 0);
    grid->addWidget(sePocet, 1, 1);
    grid->addWidget(lblDruhy, 2, 0);
    grid->addWidget(dtpDruhy, 2, 1);
    grid->addWidget(rule, 0, 2, 3, 1);
    grid->addWidget(btnOK, 0, 3);
    grid->addWidget(btnStorno, 1, 3);
    grid->addWidget(btnVypisat, 2, 3);
    grid->addWidget(lblRozsah, 3, 0, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbMain);
    setLeastWidth(380);

    dtpPrvy->setDate(today);
    dtpDruhy->setDate(today);
    sePocet->setTypedValue(0);
    connect(dtpPrvy, &QDateEdit::dateChanged, this, &TfrmVypocet::dtpPrvyChange);
    connect(dtpDruhy, &QDateEdit::dateChanged, this, &TfrmVypocet::dtpDruhyChange);
    connect(sePocet, &tools::TypedSpinBox::typedTextChanged, this, &TfrmVypocet::sePocetChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnVypisat, &QPushButton::clicked, this, &TfrmVypocet::btnVypisatClick);
    prepare(Language::Slovak, {});
}

void TfrmVypocet::prepare(Language language, const tools::MonthColours& colours)
{
    m_language = language;
    setWindowTitle(tools::vypocetCaption(language));
    lblPrvy->setText(tools::firstDateLabel(language));
    lblDruhy->setText(tools::secondDateLabel(language));
    lblPocet->setText(tools::daysLabel(language));
    btnVypisat->setText(tools::vypisatCaption(language));
    lblRozsah->setText(tools::outOfRangeMessage(language));
    dtpPrvy->setAccessibleName(tools::firstDateLabel(language));
    dtpDruhy->setAccessibleName(tools::secondDateLabel(language));
    sePocet->setAccessibleName(tools::daysLabel(language));
    tools::CopyCalendarColours(dtpPrvy, colours);
    tools::CopyCalendarColours(dtpDruhy, colours);
}

bool TfrmVypocet::setLinked(QDateEdit* picker, const std::optional<QDate>& date)
{
    if (date) {
        const QSignalBlocker block(picker);
        picker->setDate(*date);
    }
    showNoticeUnlessLinked();
    return bool(date);
}

void TfrmVypocet::showNoticeUnlessLinked()
{
    // The notice stands whenever the two dates and the count do not agree (a count or a date that
    // would leave the known dates), whichever field changed last.
    const auto count = tools::parseInteger(sePocet->typedText());
    const bool linked = !count || tools::shiftedDate(dtpPrvy->date(), *count) == dtpDruhy->date();
    if (lblRozsah->isHidden() != linked) {
        lblRozsah->setVisible(!linked);
        if (isVisible())
            fitToContents();
    }
}

void TfrmVypocet::dtpPrvyChange()
{
    const int count = tools::parseInteger(sePocet->typedText()).value_or(0);
    setLinked(dtpDruhy, tools::shiftedDate(dtpPrvy->date(), count));
}

void TfrmVypocet::sePocetChange()
{
    if (const auto count = tools::parseInteger(sePocet->typedText()))
        setLinked(dtpDruhy, tools::shiftedDate(dtpPrvy->date(), *count));
    else
        showNoticeUnlessLinked();
}

void TfrmVypocet::dtpDruhyChange()
{
    const int count = tools::parseInteger(sePocet->typedText()).value_or(0);
    setLinked(dtpPrvy, tools::shiftedDate(dtpDruhy->date(), -qint64(count)));
}

void TfrmVypocet::btnVypisatClick()
{
    const auto count = tools::parseInteger(sePocet->typedText());
    if (count && tools::shiftedDate(dtpPrvy->date(), *count) != dtpDruhy->date()) {
        Application::showError(tools::outOfRangeMessage(m_language), this);
        return;
    }
    m_sink(tools::nthDay(dtpPrvy->date(), sePocet->typedText(), dtpDruhy->date(), m_language));
    accept();
}
