// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sync's place in the program's windows, as the windows see it. The sync's windows and wiring live
// in a private library of their own (the network's and the secret store's libraries come with it), which
// the windows load only when the sync is set up or its menu command is used; this is all they know of it.
#include <QList>
#include <QString>
#include <functional>

class QStatusBar;
class QWidget;

namespace calsync
{

class SyncPlace
{
public:
    virtual ~SyncPlace() = default;
    // The menu command: the set-up dialog, then a sync with what was set up.
    virtual void setUp() = 0;
    // The notes were written: a sync follows a little later.
    virtual void changed() = 0;
    // One more status bar that shows the sync's state (a window built later).
    virtual void showIn(QStatusBar* bar) = 0;
};

struct SyncPlaceSetup {
    QString settingsFile;                // zorvanik.ini, with the sync's settings
    QList<QStatusBar*> bars;             // where the sync's state is shown
    QWidget* window = nullptr;           // the parent of its dialogs and questions
    std::function<bool()> slovak;        // the interface language now
    std::function<void()> filesChanged;  // a sync changed notes.dat or reminder.dat
};

// The library's one entry: the sync's place in the given windows, owned by the caller; the background
// sync starts with it when the sync is set up.
using SyncPlaceEntry = SyncPlace* (*)(const SyncPlaceSetup& setup);
inline constexpr const char* kSyncWindowsLibrary = "libzorvanik_syncwindows.so";
inline constexpr const char* kSyncWindowsEntry = "zorvanik_sync_place";

} // namespace calsync
