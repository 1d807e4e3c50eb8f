// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reminder per data folder. The first to start holds a lock beside reminder.dat (the data itself,
// whatever runtime folder the session gives) for as long as it runs, listens on a local socket in the
// user's private runtime folder, and writes that socket's path into the lock file. A later start,
// whatever its environment, finds the lock held, asks the running one through the socket named there
// to show its window, and ends; where it cannot reach it, it says so and ends. Both ends talk only to
// a process of the same user.
#include "platform/filelock.h"

#include <QObject>
#include <QString>

namespace localsocket
{
class Server;
}

namespace reminder
{

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `name` names the socket ("zorvanik-reminder"); `lockFile` is the lock held while the program runs
    // (folders::dataFile("reminder.lock")).
    SingleInstance(const QString& name, const QString& lockFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        First,       // the only instance: it listens for later starts
        Shown,       // another instance runs and was asked to show its window
        Unreachable, // another instance runs, but did not answer within a few seconds
    };
    Start start();

    // The socket this instance listens on; empty before start() or without a private runtime folder.
    const QString& socketPath() const { return m_socketPath; }
    const QString& lockFile() const { return m_lock.path(); }

signals:
    // A later start asked for the window.
    void showRequested();

private:
    void becomeFirst();
    void listen();
    Start askRunningInstance();

    QString m_name;
    filelock::RunLock m_lock;
    QString m_socketPath;
    QString m_temporaryFolder; // a runtime folder made for this run, removed at the end
    localsocket::Server* m_server = nullptr;
};

} // namespace reminder
