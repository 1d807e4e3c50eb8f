// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sync in the program's windows: the menu command opens the set-up dialog, the background sync
// starts with the program, and the status bars of the main window and the large view show the last
// sync's time or its failure in the interface language. A question a sync leaves (an emptied side, a
// new address) is asked once; the conflicts are told once.
#include "calendar/sync/syncplace.h"
#include "calendar/sync/syncservice.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QStatusBar;
class QWidget;

namespace calsync
{

class SyncWiring : public QObject, public SyncPlace
{
    Q_OBJECT
public:
    // setUp: the menu command, when it is to open the set-up dialog through this object (or null).
    SyncWiring(QAction* setUp, const QList<QStatusBar*>& bars, QWidget* window, std::function<bool()> slovak,
               CommandPaths paths = CommandPaths::standard(), QObject* parent = nullptr);

    SyncService& service() { return m_service; }
    void setUp() override;
    void changed() override { m_service.changed(); }
    void showIn(QStatusBar* bar) override;
    // The text the status bars show now.
    QString statusText() const;

signals:
    // A sync changed notes.dat or reminder.dat: the windows read them again.
    void filesChanged();

private:
    void addLabel(QStatusBar* bar);
    void showStatus();
    void finished(const RunResult& result);

    SyncService m_service;
    QList<QPointer<QLabel>> m_labels;
    QPointer<QWidget> m_window;
    std::function<bool()> m_slovak;
    QString m_settingsPath;
    bool m_asked = false;
};

} // namespace calsync
