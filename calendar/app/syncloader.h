// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sync in the program's windows, loaded when it is needed: at start when the sync is set up and
// switched on (so that the first frame shows its state, as the windows were built with it), otherwise
// when its menu command is used. Until then the windows map neither the network's nor the secret
// store's libraries. A library that cannot be loaded is said in a message box, and the program goes on
// without the sync.
#include "calendar/sync/syncplace.h"

#include <QObject>
#include <memory>

class QAction;

class SyncLoader : public QObject
{
public:
    // setUp: the menu command; the setup's settings file says whether the sync is set up.
    SyncLoader(QAction* setUp, calsync::SyncPlaceSetup setup, const char* library = calsync::kSyncWindowsLibrary, QObject* parent = nullptr);
    ~SyncLoader() override;

    bool loaded() const { return m_place != nullptr; }
    // The notes were written: to the sync, when it runs.
    void changed();
    // One more status bar for the sync's state (a window built later): now when the sync runs, otherwise
    // when it is loaded.
    void showIn(QStatusBar* bar);

private:
    bool load();
    void setUpClicked();

    calsync::SyncPlaceSetup m_setup;
    const char* m_library;
    std::unique_ptr<calsync::SyncPlace> m_place;
    QString m_failure; // why the library could not be loaded
};
