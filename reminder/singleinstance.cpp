// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace reminder
{
namespace
{

constexpr char kShowRequest[] = "show\n";
constexpr int kAnswerWait = 3000; // ms

} // namespace

QString SingleInstance::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);
    // Without a runtime folder: one of the user's own in the temporary folder, readable by nobody else.
    const QString folder = QDir::tempPath() + QStringLiteral("/zorvanik-") + QString::number(::getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_socketPath(runtimeFolder() + u'/' + name)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock >= 0)
        ::close(m_lock); // releases the lock
}

bool SingleInstance::acquire()
{
    // The system holds the lock for the life of the descriptor: it goes with the process, so a crashed
    // instance never leaves a stale lock behind.
    const QByteArray lockName = QFile::encodeName(m_socketPath + QStringLiteral(".lock"));
    m_lock = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
        askRunningInstance();
        return false;
    }
    // A lock file that cannot be made (no runtime folder) does not keep the program from running.
    // The lock is ours: a socket left by an instance that crashed is in the way.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains('\n'))
                    emit showRequested();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_server->listen(m_socketPath);
    return true;
}

bool SingleInstance::askRunningInstance()
{
    // The running instance may still be starting and not listen yet: try for a few seconds.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAnswerWait) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(kShowRequest);
            socket.waitForBytesWritten(500);
            socket.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace reminder
