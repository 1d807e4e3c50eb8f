// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A local (Unix-domain) stream socket for short messages between two starts of one program: a server
// that hears one line from each peer of this same user, and a client that sends one. Plain sockets on
// the event loop's notifiers, so a program that needs nothing else of the network does not load Qt's
// network library (and what that one brings: Kerberos, the proxy library) at every start.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

namespace localsocket
{

class Server : public QObject
{
    Q_OBJECT
public:
    explicit Server(QObject* parent = nullptr);
    ~Server() override; // stops listening and removes the socket file

    // Listens at `path` (a file left there must be removed first); only this user may connect: the
    // socket file is made 0600 and every peer's user is checked. False, with errorString(), when not.
    bool listen(const QString& path);
    const QString& errorString() const { return m_error; }

signals:
    // A peer of this user sent a whole line (what it holds is the caller's business: one request).
    void lineReceived();

private:
    void acceptAll();
    void readFrom(int connection);
    void drop(int connection);

    struct Connection {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };
    int m_fd = -1;
    QString m_path;
    QString m_error;
    std::unique_ptr<QSocketNotifier> m_accepting;
    std::map<int, Connection> m_connections; // by descriptor
};

enum class Sent {
    Delivered,    // sent, and the server closed the connection or the wait ran out after the sending
    NotListening, // nobody listens there (no socket, a stale file, no answer to the connection in time)
    OtherUser,    // another user listens there: nothing was sent
    Failed,       // the connection broke while sending
};

// Connects to `path`, sends `message` to a server of this user, and waits up to `waitMs` for each
// step (connecting, sending, the server's closing).
Sent sendTo(const QString& path, const QByteArray& message, int waitMs);

} // namespace localsocket
