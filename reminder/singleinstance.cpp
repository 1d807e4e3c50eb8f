// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/singleinstance.h"

#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/localsocket.h"
#include "platform/runtimedir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

namespace reminder
{
namespace
{

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
constexpr int kAnswerWait = 3000; // ms

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& lockFile, QObject* parent)
    : QObject(parent), m_name(name), m_lock(lockFile)
{
}

SingleInstance::~SingleInstance()
{
    delete m_server; // removes the socket
    m_server = nullptr;
    if (!m_temporaryFolder.isEmpty())
        ::rmdir(QFile::encodeName(m_temporaryFolder).constData());
    // The lock goes with its descriptor.
}

SingleInstance::Start SingleInstance::start()
{
    const QString folder = QFileInfo(m_lock.path()).absolutePath();
    if (!QFileInfo::exists(folder)) {
        try {
            folders::makeFolder(folder);
        } catch (const IoError&) {
            // Reported by the acquire below.
        }
    }
    switch (m_lock.acquire()) {
    case filelock::RunLock::Result::Acquired:
        becomeFirst();
        return Start::First;
    case filelock::RunLock::Result::Taken:
        return askRunningInstance();
    case filelock::RunLock::Result::Failed:
        break;
    }
    // Without a data folder to lock in, the program still runs; its alerts cannot be saved either, and
    // it says so when it tries.
    qWarning("reminder: %s: %s; not guarded against a second start", qPrintable(m_lock.path()),
             qPrintable(ioerror::reason(m_lock.error(), {})));
    listen();
    return Start::First;
}

void SingleInstance::becomeFirst()
{
    listen();
    // A later start reads here where to ask for the window.
    m_lock.write(m_socketPath.isEmpty() ? QByteArray() : QFile::encodeName(m_socketPath) + '\n');
}

void SingleInstance::listen()
{
    const runtimedir::Folder runtime = runtimedir::userFolder();
    if (!runtime.refused.isEmpty())
        qWarning("reminder: not a private runtime folder (%s)", qPrintable(runtime.refused));
    if (runtime.path.isEmpty()) {
        qWarning("reminder: no private runtime folder; a later start cannot show this window");
        return;
    }
    if (runtime.temporary)
        m_temporaryFolder = runtime.path;
    // One socket per data folder: two data folders (two profiles) in one session keep apart.
    const QByteArray lock = QFile::encodeName(QFileInfo(m_lock.path()).absoluteFilePath());
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(lock, QCryptographicHash::Sha256).toHex().left(8));
    m_socketPath = runtime.path + u'/' + m_name + u'-' + tag;
    // The folder is this user's own and the lock is held: a socket there is one a crashed run left.
    QFile::remove(m_socketPath);
    m_server = new localsocket::Server(this);
    connect(m_server, &localsocket::Server::lineReceived, this, &SingleInstance::showRequested);
    if (!m_server->listen(m_socketPath)) {
        qWarning("reminder: %s: %s", qPrintable(m_socketPath), qPrintable(m_server->errorString()));
        m_socketPath.clear();
    }
}

SingleInstance::Start SingleInstance::askRunningInstance()
{
    // The running instance may still be starting and not have named its socket yet, or be ending and
    // about to let the lock go: try for a few seconds.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAnswerWait) {
        const QByteArray named = m_lock.read();
        const qsizetype end = named.indexOf('\n');
        if (end > 0) {
            // Whatever the lock file says, a socket of another user is never spoken to.
            switch (localsocket::sendTo(QFile::decodeName(named.left(end)), kShowRequest, 500)) {
            case localsocket::Sent::Delivered:
                return Start::Shown;
            case localsocket::Sent::OtherUser:
            case localsocket::Sent::Failed:
                return Start::Unreachable;
            case localsocket::Sent::NotListening:
                break;
            }
        }
        if (m_lock.acquire() == filelock::RunLock::Result::Acquired) {
            becomeFirst();
            return Start::First;
        }
        QThread::msleep(50);
    }
    return Start::Unreachable;
}

} // namespace reminder
