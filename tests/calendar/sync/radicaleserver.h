// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real CalDAV server for a test: Debian's Radicale on the loopback, with htpasswd authentication,
// its storage in a temporary folder, over HTTP or over TLS with a certificate authority made by the
// test (openssl) and trusted only by the test's client. And FaultProxy, an HTTP relay in front of it
// that answers with an error, answers slowly, or lets the test kill the server between two requests.
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/prctl.h>

inline const QString kTestUser = QStringLiteral("anna");
inline const QString kTestPassword = QStringLiteral("Heslo-ř-ů-42");

// Runs the events of this thread until the condition holds or a minute has passed.
inline bool waitFor(const std::function<bool()>& condition, int ms = 60000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline bool run(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class RadicaleServer
{
public:
    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty(); }

    explicit RadicaleServer(bool tls = false) : m_tls(tls)
    {
        QFile users(m_dir.filePath(QStringLiteral("users")));
        users.open(QIODevice::WriteOnly);
        users.write((kTestUser + u':' + kTestPassword + u'\n').toUtf8());
        users.close();
        if (m_tls)
            m_ready = makeCertificates();
        else
            m_ready = true;
    }
    ~RadicaleServer() { stop(); }

    bool start()
    {
        if (!m_ready)
            return false;
        if (m_port == 0)
            m_port = freePort();
        QStringList args{QStringLiteral("--config"), QString(),
                         QStringLiteral("--server-hosts"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                         QStringLiteral("--auth-type"), QStringLiteral("htpasswd"),
                         QStringLiteral("--auth-htpasswd-filename"), m_dir.filePath(QStringLiteral("users")),
                         QStringLiteral("--auth-htpasswd-encryption"), QStringLiteral("plain"),
                         QStringLiteral("--rights-type"), QStringLiteral("owner_only"),
                         QStringLiteral("--storage-filesystem-folder"), m_dir.filePath(QStringLiteral("collections")),
                         QStringLiteral("--logging-level"), QStringLiteral("warning")};
        if (m_tls)
            args << QStringLiteral("--server-ssl") << QStringLiteral("--server-certificate")
                 << m_dir.filePath(QStringLiteral("server.pem")) << QStringLiteral("--server-key")
                 << m_dir.filePath(QStringLiteral("server.key"));
        else
            args << QStringLiteral("--no-server-ssl");
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test that is killed (a timeout) takes its server with it.
        m_process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process->start(QStringLiteral("radicale"), args);
        if (!m_process->waitForStarted(60000))
            return false;
        return waitFor([&] {
            if (m_process->state() != QProcess::Running)
                return true;
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            return s.waitForConnected(200);
        }) && m_process->state() == QProcess::Running;
    }

    void stop()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(60000);
        }
        m_process.reset();
    }

    quint16 port() const { return m_port; }
    QUrl url() const { return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? u"https" : u"http").arg(m_port)); }
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString folder() const { return m_dir.path(); }

private:
    bool makeCertificates()
    {
        const QString d = m_dir.path();
        QFile ext(m_dir.filePath(QStringLiteral("ext.cnf")));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        return run(QStringLiteral("openssl"),
                   QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                   QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=Zorvanik test CA")},
                   d) &&
               run(QStringLiteral("openssl"),
                   QStringList{QStringLiteral("req")} + ec +
                       QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                   QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                   d) &&
               run(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("ext.cnf")},
                   d);
    }

    bool m_tls;
    bool m_ready = false;
    // Radicale syncs every item it writes to the disk: in memory where the machine has it, so that a
    // test measures the sync, not the disk.
    QTemporaryDir m_dir{QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/zorvanik-radicale-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/zorvanik-radicale-XXXXXX")};
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
};

// An HTTP relay: one request per connection, passed on to the server as it came, the server's whole
// answer passed back. Before passing a request on it asks `onRequest` (the request's number from 1
// and its method): a status to answer with instead (500, 503), -1 to drop the connection without an
// answer, 0 to pass it on; each answer waits `delayMs` first.
class FaultProxy : public QObject
{
public:
    explicit FaultProxy(quint16 target) : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_server.nextPendingConnection())
                serve(client);
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort())); }

    std::function<int(int number, const QByteArray& method)> onRequest;
    int delayMs = 0;
    int requests = 0;

private:
    void serve(QTcpSocket* client)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
            buffer->append(client->readAll());
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            qsizetype length = 0;
            for (const QByteArray& line : buffer->left(headerEnd).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            if (buffer->size() < headerEnd + 4 + length)
                return;
            QObject::disconnect(client, &QTcpSocket::readyRead, nullptr, nullptr);
            const QByteArray request = buffer->left(headerEnd + 4 + length);
            const QByteArray method = request.left(request.indexOf(' '));
            const int action = onRequest ? onRequest(++requests, method) : (++requests, 0);
            auto answer = [client](const QByteArray& bytes) {
                client->write(bytes);
                client->disconnectFromHost();
            };
            if (action < 0) {
                client->abort();
                return;
            }
            if (action > 0) {
                const QByteArray reply = "HTTP/1.1 " + QByteArray::number(action) +
                                         " Fault\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                QTimer::singleShot(delayMs, client, [answer, reply] { answer(reply); });
                return;
            }
            // Pass it on, closed after one answer.
            QByteArray forwarded = request;
            forwarded.replace("\r\nConnection: Keep-Alive", "\r\nConnection: close");
            auto upstream = new QTcpSocket(client);
            auto got = std::make_shared<QByteArray>();
            QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, got] { got->append(upstream->readAll()); });
            QObject::connect(upstream, &QTcpSocket::disconnected, client, [this, client, got, answer] {
                if (got->isEmpty()) {
                    client->abort();
                    return;
                }
                QTimer::singleShot(delayMs, client, [answer, got] { answer(*got); });
            });
            QObject::connect(upstream, &QTcpSocket::errorOccurred, client, [upstream, client, got](QAbstractSocket::SocketError e) {
                if (e != QAbstractSocket::RemoteHostClosedError && got->isEmpty())
                    client->abort();
                (void)upstream;
            });
            upstream->connectToHost(QHostAddress::LocalHost, m_target);
            upstream->write(forwarded);
        });
    }

    quint16 m_target;
    QTcpServer m_server;
};
