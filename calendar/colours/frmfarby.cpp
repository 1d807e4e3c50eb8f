// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/colours/frmfarby.h"

#include "calendar/dialogs/colourbox.h"
#include "platform/placement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

struct Texts {
    const char16_t* caption;
    const char16_t* gbZorvanik;
    const char16_t* gbRozsireny;
    const char16_t* lblPozadie;
    const char16_t* lblText;
    const char16_t* lblPozadieNadpisu;
    const char16_t* lblNadpis;
    const char16_t* lblCislaDni;
    const char16_t* lblPozadieNeparnej;
    const char16_t* lblTextNeparnej;
    const char16_t* lblPozadieParnej;
    const char16_t* lblTextParnej;
    const char16_t* lblTextSviatkov;
};

constexpr Texts kSlovak = {
    u"Farby",
    u"Štandardný kalendár:",
    u"Rozšírený kalendár:",
    u"Pozadie:",
    u"Text:",
    u"Pozadie nadpisu:",
    u"Nadpis:",
    u"Čísla dní iného mesiaca:",
    u"Pozadie nepárnej:",
    u"Text nepárnej:",
    u"Pozadie párnej:",
    u"Text párnej:",
    u"Text sviatkov:",
};

constexpr Texts kCzech = {
    u"Barvy",
    u"Standardní kalendář:",
    u"Rozšířený kalendář:",
    u"Pozadí:",
    u"Text:",
    u"Pozadí nadpisu:",
    u"Nadpis:",
    u"Čísla dnů jiného měsíce:",
    u"Pozadí liché:",
    u"Text liché:",
    u"Pozadí sudé:",
    u"Text sudé:",
    u"Text svátků:",
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

TfrmFarby::TfrmFarby(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFarby"));
    // No caption buttons: the dialog closes with its own buttons or Escape.
    setWindowFlags(placement::kNoCaptionButtons);
    setModal(true);

    auto makeGroup = [this](const char* name) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QLatin1String(name));
        new QGridLayout(group);
        return group;
    };
    // Every box offers the system colours as well.
    auto addRow = [](QGroupBox* group, QLabel*& label, const char* labelName, ColourBox*& box,
                     const char* boxName) {
        auto* grid = static_cast<QGridLayout*>(group->layout());
        const int row = grid->rowCount();
        label = new QLabel(group);
        label->setObjectName(QLatin1String(labelName));
        box = new ColourBox(true, group);
        box->setObjectName(QLatin1String(boxName));
        box->setMinimumWidth(190);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };

    gbZorvanik = makeGroup("gbZorvanik");
    addRow(gbZorvanik, lblPozadie, "lblPozadie", colbPozadie, "colbPozadie");
    addRow(gbZorvanik, lblText, "lblText", colbText, "colbText");
    addRow(gbZorvanik, lblPozadieNadpisu, "lblPozadieNadpisu", colbPozadieNadpisu, "colbPozadieNadpisu");
    addRow(gbZorvanik, lblNadpis, "lblNadpis", colbNadpis, "colbNadpis");
    addRow(gbZorvanik, lblCislaDni, "lblCislaDni", colbCislaDni, "colbCislaDni");

    gbRozsireny = makeGroup("gbRozsireny");
    addRow(gbRozsireny, lblPozadieNeparnej, "lblPozadieNeparnej", colbPozadieNeparnej, "colbPozadieNeparnej");
    addRow(gbRozsireny, lblTextNeparnej, "lblTextNeparnej", colbTextNeparnej, "colbTextNeparnej");
    addRow(gbRozsireny, lblPozadieParnej, "lblPozadieParnej", colbPozadieParnej, "colbPozadieParnej");
    addRow(gbRozsireny, lblTextParnej, "lblTextParnej", colbTextParnej, "colbTextParnej");
    addRow(gbRozsireny, lblTextSviatkov, "lblTextSviatkov", colbTextSviatkov, "colbTextSviatkov");

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnStorno = new QPushButton(QStringLiteral("&Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(gbZorvanik);
    groups->addWidget(gbRozsireny);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    applyLanguage(true);
    setColours(tools::ColourSettings{});
}

void TfrmFarby::applyLanguage(bool slovak)
{
    const Texts& t = slovak ? kSlovak : kCzech;
    setWindowTitle(text(t.caption));
    gbZorvanik->setTitle(text(t.gbZorvanik));
    gbRozsireny->setTitle(text(t.gbRozsireny));
    const std::pair<QLabel*, const char16_t*> labels[] = {
        {lblPozadie, t.lblPozadie},
        {lblText, t.lblText},
        {lblPozadieNadpisu, t.lblPozadieNadpisu},
        {lblNadpis, t.lblNadpis},
        {lblCislaDni, t.lblCislaDni},
        {lblPozadieNeparnej, t.lblPozadieNeparnej},
        {lblTextNeparnej, t.lblTextNeparnej},
        {lblPozadieParnej, t.lblPozadieParnej},
        {lblTextParnej, t.lblTextParnej},
        {lblTextSviatkov, t.lblTextSviatkov},
    };
    for (const auto& [label, caption] : labels) {
        label->setText(text(caption));
        // A screen reader names the box after its label, with the group it belongs to.
        auto* group = static_cast<QGroupBox*>(label->parentWidget());
        QString name = label->text();
        name.chop(1);
        label->buddy()->setAccessibleName(group->title().chopped(1) + QStringLiteral(": ") + name);
        static_cast<ColourBox*>(label->buddy())->setLanguage(slovak);
    }
}

void TfrmFarby::setColours(const tools::ColourSettings& c)
{
    colbPozadie->setSelected(c.month.back);
    colbText->setSelected(c.month.text);
    colbPozadieNadpisu->setSelected(c.month.titleBack);
    colbNadpis->setSelected(c.month.titleText);
    colbCislaDni->setSelected(c.month.trailingText);
    colbPozadieNeparnej->setSelected(c.list.oddBack);
    colbTextNeparnej->setSelected(c.list.oddText);
    colbPozadieParnej->setSelected(c.list.evenBack);
    colbTextParnej->setSelected(c.list.evenText);
    colbTextSviatkov->setSelected(c.list.holidayText);
}

tools::ColourSettings TfrmFarby::colours() const
{
    tools::ColourSettings c;
    c.month.back = colbPozadie->selected();
    c.month.text = colbText->selected();
    c.month.titleBack = colbPozadieNadpisu->selected();
    c.month.titleText = colbNadpis->selected();
    c.month.trailingText = colbCislaDni->selected();
    c.list.oddBack = colbPozadieNeparnej->selected();
    c.list.oddText = colbTextNeparnej->selected();
    c.list.evenBack = colbPozadieParnej->selected();
    c.list.evenText = colbTextParnej->selected();
    c.list.holidayText = colbTextSviatkov->selected();
    return c;
}

std::optional<tools::ColourSettings> TfrmFarby::run(const tools::ColourSettings& current, bool slovak)
{
    applyLanguage(slovak);
    setColours(current);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return colours();
}

void TfrmFarby::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placement::centreNow(this);
}
