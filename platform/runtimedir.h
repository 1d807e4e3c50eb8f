// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's runtime folder, for local sockets, and the check of who is at the other end of one.
// A folder that another local user could have made or can write to is never used: such a user could
// hold the lock, listen on the socket or put a link there that the program follows.
#include <QString>

namespace runtimedir
{

struct Folder {
    QString path;           // empty when no private folder could be found or made
    bool temporary = false; // made for this run only (mkdtemp): remove it at the end
    QString refused;        // the folder that was passed over and why, for the log; empty when none
};

// The first private folder of these: $XDG_RUNTIME_DIR; then "zorvanik-<uid>" in the temporary folder
// ($TMPDIR or /tmp), made 0700 when it is missing; else a new folder of this run made by mkdtemp
// ("zorvanik-<uid>-XXXXXX"). Ask once a run: each time the last one is needed, it makes another.
Folder userFolder();

// True when the path is a folder itself (checked with lstat: a link is not one), owned by this user
// and with mode 0700, so that no other user can reach what is in it.
bool isPrivateFolder(const QString& path);

// True when the process at the other end of a connected local socket runs as this user (SO_PEERCRED).
bool peerIsThisUser(qintptr socketDescriptor);

} // namespace runtimedir
