// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-up of the sync (Súbor > Synchronizácia s kalendárom): the server's address, the user name and
// the password, the calendar found on the server or a new one named "Zorvanik", and whether the
// program syncs by itself. Finding the calendars runs on a thread of its own; the password goes to the
// secret store, the rest to zorvanik.ini.
#include "calendar/sync/caldavclient.h"
#include "calendar/sync/syncsettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calsync
{

class TfrmSynchronizacia : public QDialog
{
    Q_OBJECT
public:
    TfrmSynchronizacia(const QString& settingsPath, bool slovak, QWidget* parent = nullptr);

    QLineEdit* edtServer;
    QLineEdit* edtPouzivatel;
    QLineEdit* edtHeslo;
    QLineEdit* edtCertifikat;
    QPushButton* btnHladat;
    QComboBox* cbKalendar;
    QCheckBox* chkAutomaticky;
    QLabel* lblStav;
    QPushButton* btnOK;
    QPushButton* btnStorno;

    // What the dialog saved (after OK).
    const SyncSettings& saved() const { return m_saved; }

    // For a test: the password goes here instead of the secret store.
    void setPasswordSink(std::function<bool(const QString& key, const QString& password)> sink)
    {
        m_passwordSink = std::move(sink);
    }

public slots:
    void btnHladatClick();
    void btnOKClick();

private:
    // The account as typed; asks about plain HTTP when needed (false: the user said no).
    bool accountFromFields(Account* account);
    void showStatus(const QString& text, bool error);
    void setBusy(bool busy);
    void finishSave(const QUrl& calendar);

    QString m_settingsPath;
    bool m_slovak;
    bool m_plainHttpAgreed = false;
    QUrl m_home;
    SyncSettings m_saved;
    std::function<bool(const QString&, const QString&)> m_passwordSink;
};

} // namespace calsync
