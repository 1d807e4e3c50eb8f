// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A secret store for a test: a private session bus (dbus-daemon) and GNOME Keyring's secret service on
// it, unlocked with a password given on its standard input, its keyrings in a temporary folder. The
// test points DBUS_SESSION_BUS_ADDRESS at it before anything in the process uses the session bus.
#include "tests/calendar/sync/radicaleserver.h"

#include <QProcessEnvironment>

class SecretService
{
public:
    static bool available()
    {
        for (const char* program : {"dbus-daemon", "dbus-send", "gnome-keyring-daemon", "secret-tool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                return false;
        return QFile::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/libsecret-1.so.0")) ||
               QFile::exists(QStringLiteral("/usr/lib/libsecret-1.so.0"));
    }

    bool start()
    {
        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                            QStringLiteral("--print-address=1")});
        m_bus.start();
        if (!m_bus.waitForStarted(60000) || !waitFor([&] { return m_bus.canReadLine() || m_bus.state() != QProcess::Running; }))
            return false;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        if (m_address.isEmpty())
            return false;
        QProcessEnvironment env = environment();
        m_keyring.setProcessEnvironment(env);
        m_keyring.setProgram(QStringLiteral("gnome-keyring-daemon"));
        m_keyring.setArguments({QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_keyring.start();
        if (!m_keyring.waitForStarted(60000))
            return false;
        m_keyring.write("keyring-test-password");
        m_keyring.closeWriteChannel();
        return waitFor([&] { return hasOwner() || m_keyring.state() != QProcess::Running; }) &&
               m_keyring.state() == QProcess::Running;
    }

    ~SecretService()
    {
        for (QProcess* p : {&m_keyring, &m_bus})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(60000);
            }
    }

    const QString& address() const { return m_address; }

    // The bus and a home of the test's own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.insert(QStringLiteral("HOME"), m_home.path());
        return env;
    }

    // What the store holds under the suite's service and this key (secret-tool reads it back).
    QString lookup(const QString& key) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Zorvanik"),
                                                QStringLiteral("user"), key});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    bool hasOwner() const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("--print-reply"),
                 QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                 QStringLiteral("string:org.freedesktop.secrets")});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().contains("boolean true");
    }

    QTemporaryDir m_home;
    QProcess m_bus, m_keyring;
    QString m_address;
};
