// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sync in the background: at start, a short while after a change of the notes, and every
// few minutes. The password is read from the secret store without waiting on the window's thread; the
// sync itself runs on a thread of its own, so the window never waits for the network. No widgets: the
// window shows what `finished` reports and asks the questions a sync leaves.
#include "calendar/sync/synccommand.h"
#include "calendar/sync/syncrun.h"
#include "calendar/sync/syncsettings.h"

#include <QDateTime>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <functional>

namespace calsync
{

class SyncService : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 5 * 60 * 1000;
    static constexpr int kAfterChangeMs = 15 * 1000;

    explicit SyncService(CommandPaths paths, QObject* parent = nullptr);
    ~SyncService() override;

    // Reads the settings again (after the set-up dialog) and starts or stops the timers.
    void reload();
    const SyncSettings& settings() const { return m_settings; }

    // A sync now (unless one runs: then one more right after it), with the user's answers to a question.
    void syncNow(const RunOptions& answers = {});
    // A change of the notes or the alerts: a sync a little later, so that a run of edits is one sync.
    void changed();

    bool running() const { return m_running; }
    // How far the running sync is (items of those it reads or writes); total 0 while it does not know.
    std::pair<int, int> progress() const { return m_progress; }
    const QDateTime& lastSync() const { return m_lastSync; } // the last one that finished
    const RunResult& lastResult() const { return m_last; }
    bool hasResult() const { return m_hasResult; }

    // For a test: how long after a change the sync starts.
    void setAfterChangeDelay(int ms) { m_afterChange.setInterval(ms); }
    // For a test: the password, instead of the secret store.
    void setPasswordSource(std::function<std::optional<QString>(const QString& key)> source)
    {
        m_passwordSource = std::move(source);
    }

signals:
    void started();
    void finished(const calsync::RunResult& result);
    void progressed(int done, int total);

private:
    void begin(const RunOptions& answers);
    void runWith(const QString& password, RunOptions answers);
    void done(const RunResult& result);

    CommandPaths m_paths;
    SyncSettings m_settings;
    QTimer m_period, m_afterChange;
    QThread m_thread;
    QObject* m_worker = nullptr; // lives on m_thread
    bool m_running = false, m_again = false;
    std::pair<int, int> m_progress{0, 0};
    RunOptions m_againAnswers;
    QDateTime m_lastSync;
    RunResult m_last;
    bool m_hasResult = false;
    std::function<std::optional<QString>(const QString&)> m_passwordSource;
};

} // namespace calsync
