// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a sleep, as logind announces it: PrepareForSleep(false) of org.freedesktop.login1.Manager
// on the system bus. The reminder evaluates at once on waking instead of at its next timer step, so
// that an alert missed while the machine slept comes within a moment. Where there is no system bus or
// no logind, nothing is announced and the one-second step alone catches up.
#include <QDBusConnection>
#include <QObject>

namespace reminder
{

class TSleepWatch : public QObject
{
    Q_OBJECT
public:
    // Listens on `bus` (the system bus in the program, a private bus in tests) from now on.
    explicit TSleepWatch(const QDBusConnection& bus, QObject* parent = nullptr);

    bool isListening() const { return m_listening; }

signals:
    void resumed();

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    bool m_listening = false;
};

} // namespace reminder
