// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/setnote.h"

#include "calendar/dialogs/tooldialog.h"
#include "calendar/model/poznamky.h"
#include "calendar/notes/notetexts.h"
#include "platform/placement.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSetNote::TfrmSetNote(QWidget* parent)
    : QDialog(parent, placement::kNoCaptionButtons)
{
    setObjectName(QStringLiteral("frmSetNote"));
    placement::centreOnScreen(this);

    gbDen = new QGroupBox(this);
    gbDen->setObjectName(QStringLiteral("gbDen"));
    lblDen = new QLabel(gbDen);
    lblDen->setObjectName(QStringLiteral("lblDen"));
    // Every day the large view can show, without the picker's silent clamping to 1752.
    dtpDen = tools::makeDatePicker(gbDen, "dtpDen");
    dtpDen->setEnabled(false);
    lblDen->setBuddy(dtpDen);
    auto* denRow = new QHBoxLayout(gbDen);
    denRow->addWidget(lblDen);
    denRow->addWidget(dtpDen);

    auto noteGroup = [this](const char* group, const char* field, QLineEdit** edit) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(group));
        *edit = new QLineEdit(box);
        (*edit)->setObjectName(QString::fromLatin1(field));
        (*edit)->setMaxLength(notes::kTextCapacity);
        (*edit)->setMinimumWidth(360);
        auto* l = new QVBoxLayout(box);
        l->addWidget(*edit);
        return box;
    };
    gbSukromna = noteGroup("gbSukromna", "edtSukromna", &edtSukromna);
    gbSluzobna = noteGroup("gbSluzobna", "edtSluzobna", &edtSluzobna);

    gbMoznosti = new QGroupBox(this);
    gbMoznosti->setObjectName(QStringLiteral("gbMoznosti"));
    btnUlozit = tools::makeButton(gbMoznosti, "btnUlozit", {}, true);
    btnNeulozit = tools::makeButton(gbMoznosti, "btnNeulozit");
    btnVymazat = tools::makeButton(gbMoznosti, "btnVymazat");
    auto* buttons = new QHBoxLayout(gbMoznosti);
    buttons->addWidget(btnUlozit);
    buttons->addWidget(btnNeulozit);
    buttons->addWidget(btnVymazat);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbDen);
    layout->addWidget(gbSukromna);
    layout->addWidget(gbSluzobna);
    layout->addWidget(gbMoznosti);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnUlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNeulozit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnVymazat, &QPushButton::clicked, this, &TfrmSetNote::btnVymazatClick);
}

void TfrmSetNote::prepare(Language language, const QDate& day, const QString& privateNote,
                          const QString& businessNote)
{
    const notes::SetNoteTexts& t = notes::setNoteTexts(language);
    setWindowTitle(QString::fromUtf16(t.caption));
    gbDen->setTitle(QString::fromUtf16(t.gbDen));
    lblDen->setText(QString::fromUtf16(t.lblDen));
    gbSukromna->setTitle(QString::fromUtf16(t.gbSukromna));
    gbSluzobna->setTitle(QString::fromUtf16(t.gbSluzobna));
    edtSukromna->setAccessibleName(gbSukromna->title());
    edtSluzobna->setAccessibleName(gbSluzobna->title());
    gbMoznosti->setTitle(QString::fromUtf16(t.gbMoznosti));
    btnUlozit->setText(QString::fromUtf16(t.btnUlozit));
    btnNeulozit->setText(QString::fromUtf16(t.btnNeulozit));
    btnVymazat->setText(QString::fromUtf16(t.btnVymazat));
    dtpDen->setDate(day);
    edtSukromna->setText(privateNote);
    edtSluzobna->setText(businessNote);
    edtSukromna->setFocus();
}

QString TfrmSetNote::privateText() const
{
    return edtSukromna->text();
}

QString TfrmSetNote::businessText() const
{
    return edtSluzobna->text();
}

void TfrmSetNote::btnVymazatClick()
{
    edtSukromna->clear();
    edtSluzobna->clear();
}
