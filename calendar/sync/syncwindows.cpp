// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's windows and wiring, in the private library libzorvanik_syncwindows.so: the program's windows
// load it only when the sync is set up or its menu command is used, so that a start without a sync maps
// neither the network's nor the secret store's libraries.
#include "calendar/sync/syncplace.h"
#include "calendar/sync/syncwiring.h"

extern "C" __attribute__((visibility("default"))) calsync::SyncPlace* zorvanik_sync_place(const calsync::SyncPlaceSetup& setup)
{
    calsync::CommandPaths paths = calsync::CommandPaths::standard();
    paths.settings = setup.settingsFile;
    auto* wiring = new calsync::SyncWiring(nullptr, setup.bars, setup.window, setup.slovak, paths);
    if (setup.filesChanged)
        QObject::connect(wiring, &calsync::SyncWiring::filesChanged, wiring, setup.filesChanged);
    return wiring;
}
