// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/frmudalosti.h"

#include "platform/placement.h"
#include "reminder/trayicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reminder
{

TfrmUdalosti::TfrmUdalosti(TTrayIcon* tray, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_tray(tray)
{
    setObjectName(QStringLiteral("frmUdalosti"));
    setModal(true);
    placement::centreOnScreen(this);
    placement::keepTitleWhole(this, [this](int width) { memMain->setFixedWidth(memMain->width() + width - this->width()); });
    gbMain = new QGroupBox;
    gbMain->setObjectName(QStringLiteral("gbMain"));
    memMain = new QPlainTextEdit; // plain text: a message is never read as markup
    memMain->setObjectName(QStringLiteral("memMain"));
    memMain->setReadOnly(true);
    memMain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memMain->setFixedSize(225, 97);
    memMain->installEventFilter(this); // Enter in the message presses "Pokračovať..."
    auto* mainLayout = new QVBoxLayout(gbMain);
    mainLayout->addWidget(memMain);

    auto* gbButtons = new QGroupBox;
    gbButtons->setObjectName(QStringLiteral("gbButtons"));
    btnPrev = new QPushButton(QString::fromUtf16(kPrevious));
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPokracovat = new QPushButton;
    btnPokracovat->setObjectName(QStringLiteral("btnPokracovat"));
    btnNext = new QPushButton(QString::fromUtf16(kNext));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnPrev->setFixedWidth(33);
    btnNext->setFixedWidth(35);
    btnPokracovat->setMinimumWidth(97);
    btnPokracovat->setDefault(true);
    auto* buttons = new QHBoxLayout(gbButtons);
    buttons->addWidget(btnPrev);
    buttons->addStretch();
    buttons->addWidget(btnPokracovat);
    buttons->addStretch();
    buttons->addWidget(btnNext);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbMain);
    layout->addWidget(gbButtons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnPrev, &QPushButton::clicked, this, &TfrmUdalosti::btnClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmUdalosti::btnClick);
    connect(btnPokracovat, &QPushButton::clicked, this, &TfrmUdalosti::btnPokracovatClick);
}

void TfrmUdalosti::applyCaptions(const Captions& captions)
{
    m_captions = &captions;
    setWindowTitle(captions.popupCaption);
    btnPokracovat->setText(captions.btnPokracovat);
    if (!m_messages.isEmpty())
        showCurrent();
}

void TfrmUdalosti::setMessages(const PendingMessages& messages)
{
    m_messages = messages;
    Current = 0;
}

void TfrmUdalosti::btnClick()
{
    if (m_messages.isEmpty())
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == u"btnPrev")
        --Current;
    else if (name == u"btnNext")
        ++Current;
    Current = std::clamp(Current, 0, int(m_messages.size()) - 1);
    showCurrent();
}

void TfrmUdalosti::showCurrent()
{
    const int count = int(m_messages.size());
    btnPrev->setEnabled(Current != 0);
    btnNext->setEnabled(Current + 1 != count);
    if (m_captions)
        gbMain->setTitle(PositionText(*m_captions, Current, count));
    memMain->setPlainText(m_messages.value(Current));
}

void TfrmUdalosti::FormActivate()
{
    // An activation that arrives after "Pokračovať..." closed the window is not one.
    if (m_messages.isEmpty() || !isVisible())
        return;
    Current = 0;
    showCurrent();
    if (m_tray)
        m_tray->setCycling(true);
}

void TfrmUdalosti::btnPokracovatClick()
{
    if (m_tray) {
        m_tray->setImage(0);
        m_tray->setCycling(false);
    }
    m_closing = true;
    done(QDialog::Accepted);
    m_closing = false;
}

bool TfrmUdalosti::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmUdalosti::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    btnPokracovat->setFocus();
    // Shown is where a pass's messages start, also on a desktop that does not activate the window.
    FormActivate();
    // Where the window cannot stay on top (Wayland) it may open behind others: it asks for attention.
    if (!placement::windowsStayOnTop())
        QTimer::singleShot(0, this, &TfrmUdalosti::requestAttention);
}

void TfrmUdalosti::requestAttention()
{
    if (!isVisible())
        return;
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    QApplication::alert(this);
}

bool TfrmUdalosti::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memMain && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnPokracovat->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmUdalosti::closeEvent(QCloseEvent* event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

} // namespace reminder
