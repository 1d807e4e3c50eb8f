// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localsocket.h"

#include "platform/runtimedir.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace localsocket
{
namespace
{

// The socket address of `path`; false when the path does not fit into one.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits up to `waitMs` for `events` on `fd`, again after a signal; the events that came, 0 when none.
short waitFor(int fd, short events, int waitMs)
{
    pollfd watched{fd, events, 0};
    int n;
    while ((n = ::poll(&watched, 1, waitMs)) < 0 && errno == EINTR) {
    }
    return n > 0 ? watched.revents : 0;
}

// A line is at most this long: a peer that sends more without ending it is dropped.
constexpr qsizetype kLongestLine = 256;

// Closes a descriptor on every way out of a scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Server::Server(QObject* parent) : QObject(parent) {}

Server::~Server()
{
    for (auto& [fd, connection] : m_connections) {
        connection.notifier.reset();
        ::close(fd);
    }
    m_connections.clear();
    m_accepting.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool Server::listen(const QString& path)
{
    sockaddr_un address;
    if (!addressOf(path, address)) {
        m_error = QStringLiteral("the socket's name is too long");
        return false;
    }
    Descriptor fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (fd.fd < 0 || ::bind(fd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The socket file is this user's alone (its folder is private as well).
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd.fd, 8) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(address.sun_path);
        return false;
    }
    m_fd = fd.fd;
    fd.fd = -1;
    m_path = path;
    m_accepting = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_accepting.get(), &QSocketNotifier::activated, this, &Server::acceptAll);
    return true;
}

void Server::acceptAll()
{
    int connection;
    while ((connection = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        if (!runtimedir::peerIsThisUser(connection)) {
            ::close(connection);
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(connection, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, connection] { readFrom(connection); });
        m_connections[connection].notifier = std::move(notifier);
    }
}

void Server::readFrom(int connection)
{
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    QByteArray& received = found->second.received;
    char buffer[128];
    for (;;) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n > 0) {
            received.append(buffer, qsizetype(n));
            if (received.contains('\n')) {
                // One line a connection: the peer is told by the closing that it was heard.
                drop(connection);
                emit lineReceived();
                return;
            }
            if (received.size() > kLongestLine) {
                drop(connection);
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        drop(connection); // the end without a whole line, or an error
        return;
    }
}

void Server::drop(int connection)
{
    const auto found = m_connections.find(connection);
    if (found == m_connections.end())
        return;
    found->second.notifier.reset();
    m_connections.erase(found);
    ::close(connection);
}

Sent sendTo(const QString& path, const QByteArray& message, int waitMs)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return Sent::NotListening;
    const Descriptor fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (fd.fd < 0)
        return Sent::Failed;
    if (::connect(fd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A server whose queue of connections is full takes this one when it has time for it.
        if (errno != EAGAIN && errno != EINPROGRESS && errno != EINTR)
            return Sent::NotListening;
        int error = 0;
        socklen_t size = sizeof error;
        if (!(waitFor(fd.fd, POLLOUT, waitMs) & POLLOUT) || ::getsockopt(fd.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0
            || error != 0)
            return Sent::NotListening;
    }
    // Whatever file names the socket, a server of another user is never spoken to.
    if (!runtimedir::peerIsThisUser(fd.fd))
        return Sent::OtherUser;
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t n = ::send(fd.fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!(waitFor(fd.fd, POLLOUT, waitMs) & POLLOUT))
                return Sent::Failed;
        } else {
            return Sent::Failed;
        }
    }
    // The server closes the connection once it has read the line.
    char rest[64];
    while (waitFor(fd.fd, POLLIN, waitMs) & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = ::recv(fd.fd, rest, sizeof rest, 0);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return Sent::Delivered;
}

} // namespace localsocket
