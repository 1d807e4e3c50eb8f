// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/secretstore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace calsync::secrets
{
namespace
{

bool runJob(QKeychain::Job& job, QString* error)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = job.errorString();
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> readPassword(const QString& key, QString* error)
{
    QKeychain::ReadPasswordJob job(QString::fromUtf16(kService));
    job.setKey(key);
    if (!runJob(job, error))
        return std::nullopt;
    return job.textData();
}

bool writePassword(const QString& key, const QString& password, QString* error)
{
    QKeychain::WritePasswordJob job(QString::fromUtf16(kService));
    job.setKey(key);
    job.setTextData(password);
    return runJob(job, error);
}

bool deletePassword(const QString& key, QString* error)
{
    QKeychain::DeletePasswordJob job(QString::fromUtf16(kService));
    job.setKey(key);
    return runJob(job, error);
}

} // namespace calsync::secrets
