// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the last finished sync left behind: the calendar's address, the server's sync token, and for
// every item both sides agreed on its value, address and entity tag; the alerts' UIDs in the order of
// reminder.dat (the alert records carry no identity of their own). Kept in sync.json beside notes.dat,
// UTF-8 JSON (a server's texts need not fit code page 1250), saved through the platform's atomic save.
#include "calendar/sync/syncengine.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace calsync
{

// An event on the server that the sync does not take, remembered so that it is not fetched again
// while it stays as it is.
struct ForeignEvent {
    QString etag;
    QString summary;
    QString reason;
    bool operator==(const ForeignEvent&) const = default;
};

struct SyncState {
    QString collection; // the calendar's address
    QString token;      // sync-collection token; empty: list everything
    BaseSet base;
    // Each alert of reminder.dat in file order, as the last sync left it: its UID and its value. An
    // alert whose first write may or may not have reached the server keeps its UID by this, so that a
    // sync broken off after that write does not make a second event of it.
    struct AlertSlot {
        QString uid; // empty: an alert the sync does not carry (a damaged kind)
        QString value;
        bool operator==(const AlertSlot&) const = default;
    };
    QList<AlertSlot> alerts;
    QMap<QString, ForeignEvent> foreign; // by href
};

// sync.json in the user's data folder, beside notes.dat.
QString statePath();

// A missing file gives an empty state. Throws IoError when the file cannot be read or is not a state
// this program wrote (a damaged state is not taken as "nothing synced", which would merge as a first
// sync and never delete; the caller tells the user instead).
SyncState loadState(const QString& path);
// Atomic: a failed save leaves the old state whole. Throws IoError.
void saveState(const QString& path, const SyncState& state);

} // namespace calsync
