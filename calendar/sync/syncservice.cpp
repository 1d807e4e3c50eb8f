// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncservice.h"

#include "calendar/sync/caldavclient.h"
#include "calendar/sync/secretstore.h"

#include "platform/inifile.h"

#include <qt6keychain/keychain.h>

namespace calsync
{

SyncService::SyncService(CommandPaths paths, QObject* parent) : QObject(parent), m_paths(std::move(paths))
{
    qRegisterMetaType<calsync::RunResult>();
    m_period.setInterval(kPeriodMs);
    m_afterChange.setSingleShot(true);
    m_afterChange.setInterval(kAfterChangeMs);
    connect(&m_period, &QTimer::timeout, this, [this] { syncNow(); });
    connect(&m_afterChange, &QTimer::timeout, this, [this] { syncNow(); });
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    reload();
}

SyncService::~SyncService()
{
    m_thread.quit();
    // Quitting the thread ends the sync's waits for answers at once (every event loop of the thread
    // returns); what it did not finish, the next sync does.
    m_thread.wait();
}

void SyncService::reload()
{
    m_settings = readSyncSettings(IniFile(m_paths.settings));
    if (m_settings.active())
        m_period.start();
    else
        m_period.stop();
}

void SyncService::changed()
{
    if (m_settings.active())
        m_afterChange.start();
}

void SyncService::syncNow(const RunOptions& answers)
{
    if (!m_settings.active())
        return;
    if (m_running) {
        m_again = true;
        m_againAnswers = answers;
        return;
    }
    begin(answers);
}

void SyncService::begin(const RunOptions& answers)
{
    m_running = true;
    m_progress = {0, 0};
    m_afterChange.stop();
    emit started();
    if (checkAddress(m_settings.calendar, m_settings.plainHttpAgreed) != AddressCheck::Fine) {
        RunResult r;
        r.status = RunResult::Failed;
        r.failure = Failure::Protocol;
        r.error = QStringLiteral("plain HTTP to a server elsewhere without the user's agreement");
        done(r);
        return;
    }
    if (m_passwordSource) {
        const std::optional<QString> password = m_passwordSource(m_settings.secretKey());
        QMetaObject::invokeMethod(this, [this, password, answers] {
            if (password)
                runWith(*password, answers);
            else {
                RunResult r;
                r.status = RunResult::Failed;
                r.failure = Failure::Unauthorized;
                r.error = QStringLiteral("no password in the secret store");
                done(r);
            }
        }, Qt::QueuedConnection);
        return;
    }
    // The secret store answers through the event loop: nothing waits on this thread.
    auto* job = new QKeychain::ReadPasswordJob(QString::fromUtf16(secrets::kService), this);
    job->setInsecureFallback(false);
    job->setKey(m_settings.secretKey());
    connect(job, &QKeychain::Job::finished, this, [this, job, answers] {
        if (job->error() == QKeychain::NoError) {
            runWith(job->textData(), answers);
        } else {
            RunResult r;
            r.status = RunResult::Failed;
            r.failure = Failure::Unauthorized;
            r.error = QStringLiteral("no password in the secret store");
            done(r);
        }
    });
    job->start();
}

void SyncService::runWith(const QString& password, RunOptions answers)
{
    Account account;
    account.server = addressOf(m_settings.server.isEmpty() ? m_settings.calendar : m_settings.server);
    account.user = m_settings.user;
    account.password = password;
    account.caFile = m_settings.caFile;
    const QUrl calendar = addressOf(m_settings.calendar);
    answers.collection = calendar.toString();
    answers.stamp = QDateTime::currentDateTimeUtc();
    // Told from the sync's thread, shown on this one.
    answers.progress = [this](int done, int total) {
        QMetaObject::invokeMethod(this, [this, done, total] {
            if (!m_running)
                return;
            m_progress = {done, total};
            emit progressed(done, total);
        }, Qt::QueuedConnection);
    };
    const SyncPaths paths{m_paths.notes, m_paths.alerts, m_paths.state};
    QMetaObject::invokeMethod(m_worker, [this, account, calendar, answers, paths] {
        CalDavClient client(account, calendar);
        const RunResult result = runSync(client, paths, answers);
        QMetaObject::invokeMethod(this, [this, result] { done(result); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void SyncService::done(const RunResult& result)
{
    m_running = false;
    m_last = result;
    m_hasResult = true;
    if (result.status == RunResult::Done)
        m_lastSync = QDateTime::currentDateTime();
    emit finished(result);
    if (m_again) {
        m_again = false;
        begin(m_againAnswers);
    }
}

} // namespace calsync
