// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmUdalosti: the pop-up with the messages that fell due in one pass, one at a time with << and >>,
// always on top, while the tray icon blinks. Only "Pokračovať..." closes it.
#include "reminder/alerts/captions.h"
#include "reminder/alerts/rules.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace reminder
{

class TTrayIcon;

class TfrmUdalosti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUdalosti(TTrayIcon* tray, QWidget* parent = nullptr);

    void applyCaptions(const Captions& captions);
    void setMessages(const PendingMessages& messages);
    const PendingMessages& messages() const { return m_messages; }

    int Current = 0;

public slots:
    // Shared by both arrows: the sender's name says the direction; any other sender shows Current.
    void btnClick();
    void btnPokracovatClick();
    // Escape does not close the pop-up.
    void reject() override {}
    // Brings the open pop-up to the user: raised and activated where the desktop allows it, and marked
    // as asking for attention (the taskbar or the compositor shows it) where it does not.
    void requestAttention();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void showCurrent();

    TTrayIcon* m_tray;
    const Captions* m_captions = nullptr;
    PendingMessages m_messages;
    bool m_closing = false;
    QGroupBox* gbMain;
    QPlainTextEdit* memMain;
    QPushButton *btnPrev, *btnPokracovat, *btnNext;
};

} // namespace reminder
