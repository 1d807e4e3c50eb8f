// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The greeter's one window: today's and tomorrow's names in the Slovak and the Czech calendar and,
// when the user wishes, the status-line informations counted to today. It reads zorvanik.ini and
// inf.dat once, when it is made; closed with "Od teraz nezobrazovať" ticked, it removes its own start-up
// entry and empties Meniny/Link.
#include "calendar/settings/settings.h"
#include "greeter/greeting.h"
#include "platform/clock.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// Where the greeter finds its files.
struct GreeterPaths {
    QString settingsFile;  // zorvanik.ini
    QString infFile;       // inf.dat
    static GreeterPaths standard();
};

class TfrmMeniny : public QDialog
{
    Q_OBJECT
public:
    TfrmMeniny(const Clock& clock, GreeterPaths paths, QWidget* parent = nullptr);

    const greeter::GreeterSettings& settings() const { return m_settings; }

    // Controls, named as the window's design names them.
    QGroupBox* gbSK;
    QLabel* lblSK;
    QLabel* lblSKZajtra;
    QGroupBox* gbCZ;
    QLabel* lblCZ;
    QLabel* lblCZZajtra;
    QFrame* Panel1;
    QCheckBox* chkNezobrazovat;
    QPushButton* btnOK;
    QGroupBox* gbInformacie = nullptr; // only when there are informations to show
    QList<QLabel*> lblInformacie;

public slots:
    void btnOKClick();

protected:
    // Every way the window closes (the button, Enter, Escape, the window manager) comes here once.
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void addInformations(const QStringList& lines, const QString& caption);

    const Clock& m_clock;
    GreeterPaths m_paths;
    core::SettingsStore m_store;
    greeter::GreeterSettings m_settings;
    QStringList m_loadErrors; // a damaged inf.dat or settings file, shown once the window is on screen
    bool m_closed = false;
};
