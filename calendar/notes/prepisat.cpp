// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/prepisat.h"

#include "calendar/notes/notetexts.h"
#include "platform/placement.h"

#include <QTextDocument>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

TfrmPrepisat::TfrmPrepisat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrepisat"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    placement::centreOnScreen(this);

    // Read-only but enabled, so that screen readers and the keyboard reach the texts; no frame, in the
    // window's colour.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::TabFocus);
    Memo1->setBackgroundRole(QPalette::Window);
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setFixedWidth(360);

    auto* buttons = new QHBoxLayout;
    QPushButton** members[] = {&Button1, &Button2, &Button3, &Button4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        b->setAutoDefault(i == 0);
        *members[i] = b;
        buttons->addWidget(b);
        // done(1..4): the answers in the buttons' order; 0 (rejected) is the close box.
        connect(b, &QPushButton::clicked, this, [this, i] { done(i + 1); });
    }
    Button1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
}

notes::Answer TfrmPrepisat::ask(Language language, const QDate& day, const QString& stored,
                                const QString& imported)
{
    const notes::PrepisatTexts& t = notes::prepisatTexts(language);
    setWindowTitle(QString::fromUtf16(t.caption));
    Memo1->setPlainText(notes::prepisatMemo(language, day, stored, imported));
    Memo1->setAccessibleName(windowTitle());
    // As high as its lines (wrapped at its width), up to a third of the screen; the window fits it.
    QTextDocument measure;
    measure.setDefaultFont(Memo1->font());
    measure.setPlainText(Memo1->toPlainText());
    measure.setTextWidth(Memo1->width() - 2 * Memo1->frameWidth() - 8);
    const int most = screen() ? screen()->availableGeometry().height() / 3 : 300;
    Memo1->setFixedHeight(std::clamp(int(measure.size().height()) + 2 * Memo1->frameWidth() + 8, 60, most));
    adjustSize();
    QPushButton* buttons[] = {Button1, Button2, Button3, Button4};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setText(QString::fromUtf16(t.buttons[i]));
    Button1->setFocus();
    switch (exec()) {
    case 1:
        return notes::Answer::Yes;
    case 2:
        return notes::Answer::No;
    case 3:
        return notes::Answer::Always;
    case 4:
        return notes::Answer::Never;
    default:
        return notes::Answer::Closed;
    }
}
