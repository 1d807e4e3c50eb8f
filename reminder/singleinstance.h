// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reminder per user: the first to start holds a lock and listens on a local socket in the user's
// runtime folder ($XDG_RUNTIME_DIR, or a folder of the user's own under the temporary folder); a second
// start finds the lock taken, asks the running one to show its window, and ends.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace reminder
{

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `name` names the lock and the socket ("zorvanik-reminder").
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only instance: it then listens for later starts. False when another
    // instance runs; it has been asked to show its window (as far as it answered within a few seconds).
    bool acquire();

    // The folder of the lock and the socket.
    static QString runtimeFolder();

signals:
    // A later start asked for the window.
    void showRequested();

private:
    bool askRunningInstance();

    QString m_socketPath;
    int m_lock = -1; // the descriptor of the lock file
    QLocalServer* m_server = nullptr;
};

} // namespace reminder
