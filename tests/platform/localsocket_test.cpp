// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket between two starts of a program: a line is heard once however it arrives, anything
// else is dropped without a word, and a client finds out when nobody listens. (Another user's socket:
// tests/reminder/instance_test.cpp.)
#include "platform/localsocket.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr int kCrossing = 60000;

sockaddr_un addressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A raw client: connects and sends the pieces one by one, each only once the server has read the one
// before (the socket's queue of unread bytes is empty); true when the server then closes the connection.
bool rawPeer(const QString& path, const std::vector<QByteArray>& pieces)
{
    const sockaddr_un address = addressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const QByteArray& piece : pieces) {
        EXPECT_EQ(::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL), piece.size());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                int unread = -1;
                return ::ioctl(fd, SIOCOUTQ, &unread) == 0 && unread == 0;
            },
            kCrossing));
    }
    const bool closed = QTest::qWaitFor(
        [&] {
            char byte;
            const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
            return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        },
        kCrossing);
    ::close(fd);
    return closed;
}

TEST(LocalSocket, ALineIsHeardOnceHoweverItComesAndAnythingElseIsDropped)
{
    const struct {
        const char* name;
        std::vector<QByteArray> pieces;
        int heard;
    } cases[] = {
        {"one line", {"show\n"}, 1},
        {"a line in pieces", {"sh", "o", "w\n"}, 1},
        {"two lines at once: one request", {"show\nshow\n"}, 1},
        {"too long without an end", {QByteArray(300, 'x')}, 0},
        {"an empty line", {"\n"}, 1},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("socket"));
    localsocket::Server server;
    ASSERT_TRUE(server.listen(path)) << server.errorString().toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only this user may connect";
    QSignalSpy heard(&server, &localsocket::Server::lineReceived);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        EXPECT_TRUE(rawPeer(path, c.pieces)) << "the server keeps the connection open";
        EXPECT_EQ(heard.count(), c.heard);
    }
    // A peer that closes without a line is forgotten; the server still hears the next one.
    {
        const sockaddr_un address = addressOf(path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::send(fd, "sh", 2, MSG_NOSIGNAL);
        ::close(fd);
    }
    heard.clear();
    auto client = std::async(std::launch::async, [&] { return localsocket::sendTo(path, "show\n", kCrossing); });
    EXPECT_TRUE(heard.wait(kCrossing));
    EXPECT_EQ(client.get(), localsocket::Sent::Delivered);
    EXPECT_EQ(heard.count(), 1);
}

TEST(LocalSocket, AClientFindsOutThatNobodyListens)
{
    QTemporaryDir folder;
    const QString stale = folder.filePath(QStringLiteral("stale"));
    {
        // A socket file whose server ended without removing it (killed).
        const sockaddr_un address = addressOf(stale);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    const QString plainFile = folder.filePath(QStringLiteral("plain"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString tooLong = folder.filePath(QString(120, u'n'));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"no file", folder.filePath(QStringLiteral("none"))},
        {"a socket file nobody listens on", stale},
        {"a plain file", plainFile},
        {"a name too long for a socket", tooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(localsocket::sendTo(c.path, "show\n", 500), localsocket::Sent::NotListening);
    }
    localsocket::Server server;
    EXPECT_FALSE(server.listen(tooLong));
    EXPECT_FALSE(server.errorString().isEmpty());
    EXPECT_FALSE(server.listen(stale)) << "a file left there is the caller's to remove";
}

TEST(LocalSocket, TheSocketFileGoesWithTheServer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("socket"));
    {
        localsocket::Server server;
        ASSERT_TRUE(server.listen(path));
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(localsocket::sendTo(path, "show\n", 500), localsocket::Sent::NotListening);
}

} // namespace
