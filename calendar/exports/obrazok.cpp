// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/obrazok.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Replaces the group's radio buttons with one per item and selects the stored one (none for -1).
void refill(QGroupBox* group, QButtonGroup* buttons, const QStringList& items, int selected)
{
    for (QAbstractButton* old : buttons->buttons()) {
        buttons->removeButton(old);
        delete old;
    }
    auto* layout = static_cast<QVBoxLayout*>(group->layout());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], group);
        radio->setObjectName(group->objectName() + QString::number(i));
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    if (QAbstractButton* chosen = buttons->button(selected))
        chosen->setChecked(true);
}

QGroupBox* radioGroup(QWidget* parent, const char* name, QButtonGroup*& buttons)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(group);
    buttons = new QButtonGroup(group);
    return group;
}

} // namespace

TfrmObrazok::TfrmObrazok(tools::FileChooser chooser, QWidget* parent) : ToolDialog(parent), m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("frmObrazok"));
    setWindowTitle(QStringLiteral("Obrázok..."));
    rgUchytenie = radioGroup(this, "rgUchytenie", uchytenie);
    rgOpakovanie = radioGroup(this, "rgOpakovanie", opakovanie);
    rgPozicia = radioGroup(this, "rgPozicia", pozicia);

    gbUmiestnenie = new QGroupBox(this);
    gbUmiestnenie->setObjectName(QStringLiteral("gbUmiestnenie"));
    radSkopirovat = new QRadioButton(gbUmiestnenie);
    radSkopirovat->setObjectName(QStringLiteral("radSkopirovat"));
    radNeskopirovat = new QRadioButton(gbUmiestnenie);
    radNeskopirovat->setObjectName(QStringLiteral("radNeskopirovat"));
    auto* placement = new QVBoxLayout(gbUmiestnenie);
    placement->addWidget(radSkopirovat);
    placement->addWidget(radNeskopirovat);
    radSkopirovat->setChecked(true);

    gbNahlad = new QGroupBox(this);
    gbNahlad->setObjectName(QStringLiteral("gbNahlad"));
    imgNahlad = new QLabel(gbNahlad);
    imgNahlad->setObjectName(QStringLiteral("imgNahlad"));
    imgNahlad->setScaledContents(true);
    imgNahlad->setFixedSize(160, 120);
    imgNahlad->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(gbNahlad))->addWidget(imgNahlad);

    gbObrazokFN = new QGroupBox(QStringLiteral("Súbor s obrázkom:"), this);
    gbObrazokFN->setObjectName(QStringLiteral("gbObrazokFN"));
    ediSubor = new QLineEdit(gbObrazokFN);
    ediSubor->setObjectName(QStringLiteral("ediSubor"));
    ediSubor->setReadOnly(true);
    ediSubor->setAccessibleName(gbObrazokFN->title());
    btnNalistovat = tools::makeButton(gbObrazokFN, "btnNalistovat", QStringLiteral("&Nalistovať..."));
    auto* file = new QHBoxLayout(gbObrazokFN);
    file->addWidget(ediSubor, 1);
    file->addWidget(btnNalistovat);

    btnOK = tools::makeButton(this, "btnOK", QStringLiteral("&OK"), true);
    btnCancel = tools::makeButton(this, "btnCancel", QStringLiteral("&Storno"));

    auto* grid = new QGridLayout;
    grid->addWidget(rgOpakovanie, 0, 0);
    grid->addWidget(rgPozicia, 0, 1);
    grid->addWidget(rgUchytenie, 1, 0);
    grid->addWidget(gbUmiestnenie, 1, 1);
    grid->addWidget(gbNahlad, 0, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(gbObrazokFN);
    layout->addLayout(buttons);

    connect(btnNalistovat, &QPushButton::clicked, this, &TfrmObrazok::btnNalistovatClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    prepare(Language::Slovak, {});
}

void TfrmObrazok::prepare(Language language, const tools::Picture& stored)
{
    m_language = language;
    const tools::PictureCaptions t = tools::pictureCaptions(language);
    rgOpakovanie->setTitle(t.opakovanie);
    rgPozicia->setTitle(t.pozicia);
    rgUchytenie->setTitle(t.uchytenie);
    gbUmiestnenie->setTitle(t.umiestnenie);
    radSkopirovat->setText(t.skopirovat);
    radNeskopirovat->setText(t.neskopirovat);
    gbNahlad->setTitle(t.nahlad);
    imgNahlad->setAccessibleName(t.nahlad);
    refill(rgOpakovanie, opakovanie, tools::repeatItems(language), stored.repeat);
    refill(rgPozicia, pozicia, tools::positionItems(language), stored.position);
    refill(rgUchytenie, uchytenie, tools::attachmentItems(language), stored.attachment);
    ediSubor->setText(stored.file);
    if (stored.file.isEmpty() || !loadPreview(stored.file))
        imgNahlad->clear();
}

tools::Picture TfrmObrazok::picture() const
{
    return {ediSubor->text(), opakovanie->checkedId(), pozicia->checkedId(), uchytenie->checkedId(),
            radSkopirovat->isChecked()};
}

bool TfrmObrazok::loadPreview(const QString& file)
{
    // JPEG, BMP and GIF, and whatever else the image plugins read; the extension does not decide.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        imgNahlad->clear();
        return false;
    }
    imgNahlad->setPixmap(QPixmap::fromImage(image));
    return true;
}

void TfrmObrazok::btnNalistovatClick()
{
    int filter = 0;
    const QString file = m_chooser(
        this, {windowTitle(), {QStringLiteral("(*.jpg *.jpeg *.bmp *.gif)")}, ediSubor->text(), false}, &filter);
    if (file.isEmpty())
        return;
    ediSubor->setText(file);
    if (!loadPreview(file))
        QMessageBox::critical(this, windowTitle(), tools::pictureCaptions(m_language).unsupported, QMessageBox::Ok);
}
