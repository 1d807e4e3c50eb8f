// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/frmsync.h"

#include "calendar/sync/secretstore.h"
#include "calendar/sync/synctexts.h"

#include "platform/colours.h"
#include "platform/inifile.h"

#include <qt6keychain/keychain.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace calsync
{
namespace
{

QString tr2(bool slovak, const char16_t* sk, const char16_t* cz)
{
    return QString::fromUtf16(slovak ? sk : cz);
}

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

constexpr char kNewCalendar[] = "new";

} // namespace

TfrmSynchronizacia::TfrmSynchronizacia(const QString& settingsPath, bool slovak, QWidget* parent)
    : QDialog(parent), m_settingsPath(settingsPath), m_slovak(slovak)
{
    setObjectName(QStringLiteral("TfrmSynchronizacia"));
    setWindowTitle(tr2(slovak, u"Synchronizácia s kalendárom", u"Synchronizace s kalendářem"));
    auto* form = new QFormLayout;
    edtServer = named(new QLineEdit(this), "edtServer");
    edtServer->setPlaceholderText(QStringLiteral("https://"));
    edtServer->setToolTip(tr2(slovak, u"Adresa servera alebo kalendára, napríklad https://cloud.example.sk",
                              u"Adresa serveru nebo kalendáře, například https://cloud.example.cz"));
    edtPouzivatel = named(new QLineEdit(this), "edtPouzivatel");
    edtHeslo = named(new QLineEdit(this), "edtHeslo");
    edtHeslo->setEchoMode(QLineEdit::Password);
    edtCertifikat = named(new QLineEdit(this), "edtCertifikat");
    edtCertifikat->setToolTip(tr2(slovak, u"Súbor PEM s certifikačnou autoritou servera s vlastným certifikátom; inak prázdne",
                                  u"Soubor PEM s certifikační autoritou serveru s vlastním certifikátem; jinak prázdné"));
    btnHladat = named(new QPushButton(tr2(slovak, u"&Nájsť kalendáre", u"&Najít kalendáře"), this), "btnHladat");
    cbKalendar = named(new QComboBox(this), "cbKalendar");
    chkAutomaticky = named(new QCheckBox(tr2(slovak, u"Synchronizovať &automaticky", u"Synchronizovat &automaticky"), this),
                           "chkAutomaticky");
    lblStav = named(new QLabel(this), "lblStav");
    lblStav->setTextFormat(Qt::PlainText);
    lblStav->setWordWrap(true);

    auto label = [&](const char16_t* sk, const char16_t* cz, QWidget* buddy) {
        auto* l = new QLabel(tr2(slovak, sk, cz), this);
        l->setBuddy(buddy);
        form->addRow(l, buddy);
    };
    label(u"&Server:", u"&Server:", edtServer);
    label(u"&Používateľ:", u"&Uživatel:", edtPouzivatel);
    label(u"&Heslo:", u"&Heslo:", edtHeslo);
    label(u"&Certifikačná autorita:", u"&Certifikační autorita:", edtCertifikat);
    form->addRow(QString(), btnHladat);
    label(u"&Kalendár:", u"&Kalendář:", cbKalendar);
    form->addRow(QString(), chkAutomaticky);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "btnOK");
    btnStorno = named(buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole), "btnStorno");
    btnOK->setDefault(true);
    connect(btnHladat, &QPushButton::clicked, this, &TfrmSynchronizacia::btnHladatClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSynchronizacia::btnOKClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblStav);
    layout->addWidget(buttons);
    setMinimumWidth(520);

    // What is set up already; the password stays in the store (the field empty: keep it).
    const SyncSettings s = readSyncSettings(IniFile(m_settingsPath));
    edtServer->setText(s.server);
    edtPouzivatel->setText(s.user);
    edtCertifikat->setText(s.caFile);
    chkAutomaticky->setChecked(s.enabled || s.calendar.isEmpty());
    m_plainHttpAgreed = s.plainHttpAgreed;
    if (!s.calendar.isEmpty())
        cbKalendar->addItem(s.calendar, s.calendar);
    if (!s.calendar.isEmpty())
        edtHeslo->setPlaceholderText(tr2(slovak, u"(uložené v úložisku hesiel)", u"(uloženo v úložišti hesel)"));
}

void TfrmSynchronizacia::showStatus(const QString& text, bool error)
{
    lblStav->setText(text);
    QPalette p = palette();
    if (error)
        p.setColor(QPalette::WindowText, colours::readableOn(QColor(0xb0, 0x00, 0x20), p.color(QPalette::Window), p));
    lblStav->setPalette(p);
}

void TfrmSynchronizacia::setBusy(bool busy)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnHladat, btnOK, edtServer, edtPouzivatel, edtHeslo, cbKalendar})
        w->setEnabled(!busy);
}

bool TfrmSynchronizacia::accountFromFields(Account* account)
{
    const QString typed = edtServer->text().trimmed();
    switch (checkAddress(typed, m_plainHttpAgreed)) {
    case AddressCheck::Fine: break;
    case AddressCheck::NotHttp:
        showStatus(tr2(m_slovak, u"Zadajte adresu servera (https://...).", u"Zadejte adresu serveru (https://...)."), true);
        return false;
    case AddressCheck::PlainHttp:
        if (QMessageBox::warning(this, windowTitle(),
                                 tr2(m_slovak,
                                     u"Adresa nepoužíva šifrované spojenie (https). Heslo a poznámky by išli sieťou "
                                     u"nezašifrované. Pokračovať?",
                                     u"Adresa nepoužívá šifrované spojení (https). Heslo a poznámky by šly sítí "
                                     u"nezašifrované. Pokračovat?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
        m_plainHttpAgreed = true;
        break;
    }
    account->server = addressOf(typed);
    account->user = edtPouzivatel->text().trimmed();
    account->password = edtHeslo->text();
    account->caFile = edtCertifikat->text().trimmed();
    if (account->user.isEmpty() || account->password.isEmpty()) {
        showStatus(tr2(m_slovak, u"Zadajte meno a heslo.", u"Zadejte jméno a heslo."), true);
        return false;
    }
    return true;
}

void TfrmSynchronizacia::btnHladatClick()
{
    Account account;
    if (!accountFromFields(&account))
        return;
    setBusy(true);
    showStatus(tr2(m_slovak, u"Hľadám kalendáre…", u"Hledám kalendáře…"), false);
    QThread* thread = QThread::create([this, account] {
        CalDavClient client(account);
        const Discovery found = client.discover();
        QMetaObject::invokeMethod(this, [this, found] {
            setBusy(false);
            if (found.failure != Failure::None) {
                showStatus(failureText(found.failure, m_slovak), true);
                if (found.failure == Failure::Certificate)
                    QMessageBox::critical(this, windowTitle(), failureText(found.failure, m_slovak) + QStringLiteral("\n\n") + found.error);
                return;
            }
            m_home = found.home;
            cbKalendar->clear();
            for (const Calendar& c : found.calendars)
                cbKalendar->addItem(c.name.isEmpty() ? c.url.path() : c.name, c.url.toString());
            cbKalendar->addItem(tr2(m_slovak, u"Nový kalendár „Zorvanik“", u"Nový kalendář „Zorvanik“"),
                                QString::fromLatin1(kNewCalendar));
            const int zorvanik = cbKalendar->findText(QStringLiteral("Zorvanik"));
            cbKalendar->setCurrentIndex(zorvanik >= 0 ? zorvanik : cbKalendar->count() - 1);
            showStatus(tr2(m_slovak, u"Vyberte kalendár.", u"Vyberte kalendář."), false);
        }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TfrmSynchronizacia::btnOKClick()
{
    const QString chosen = cbKalendar->currentData().toString();
    if (chosen.isEmpty()) {
        showStatus(tr2(m_slovak, u"Najprv nájdite kalendáre na serveri.", u"Nejprve najděte kalendáře na serveru."), true);
        return;
    }
    Account account;
    if (edtHeslo->text().isEmpty() && chosen != QLatin1String(kNewCalendar)) {
        // Only the switch or the calendar changed: the password in the store stays as it is.
        finishSave(QUrl(chosen));
        return;
    }
    if (!accountFromFields(&account))
        return;
    if (chosen != QLatin1String(kNewCalendar)) {
        finishSave(QUrl(chosen));
        return;
    }
    setBusy(true);
    const QUrl home = m_home;
    QThread* thread = QThread::create([this, account, home] {
        CalDavClient client(account);
        Failure failure = Failure::None;
        QString error;
        const QUrl made = client.makeCalendar(home, QStringLiteral("zorvanik"), QStringLiteral("Zorvanik"), &failure, &error);
        QMetaObject::invokeMethod(this, [this, made, failure] {
            setBusy(false);
            if (failure != Failure::None) {
                showStatus(failureText(failure, m_slovak), true);
                return;
            }
            finishSave(made);
        }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TfrmSynchronizacia::finishSave(const QUrl& calendar)
{
    SyncSettings s;
    s.server = addressOf(edtServer->text()).toString();
    s.calendar = calendar.toString();
    s.user = edtPouzivatel->text().trimmed();
    s.caFile = edtCertifikat->text().trimmed();
    s.plainHttpAgreed = m_plainHttpAgreed;
    s.enabled = chkAutomaticky->isChecked();
    auto writeSettings = [this, s] {
        IniFile ini(m_settingsPath);
        writeSyncSettings(ini, s);
        try {
            ini.save();
        } catch (const IoError& e) {
            QMessageBox::critical(this, windowTitle(), e.text(m_slovak));
            return;
        }
        m_saved = s;
        accept();
    };
    const QString password = edtHeslo->text();
    if (password.isEmpty()) {
        writeSettings();
        return;
    }
    const QString storeError = tr2(m_slovak, u"Heslo sa nepodarilo uložiť do úložiska hesiel.",
                                   u"Heslo se nepodařilo uložit do úložiště hesel.");
    if (m_passwordSink) {
        if (m_passwordSink(s.secretKey(), password))
            writeSettings();
        else
            showStatus(storeError, true);
        return;
    }
    setBusy(true);
    auto* job = new QKeychain::WritePasswordJob(QString::fromUtf16(secrets::kService), this);
    job->setInsecureFallback(false);
    job->setKey(s.secretKey());
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, job, writeSettings, storeError] {
        setBusy(false);
        if (job->error() != QKeychain::NoError) {
            showStatus(storeError, true);
            return;
        }
        edtHeslo->clear();
        writeSettings();
    });
    job->start();
}

} // namespace calsync
