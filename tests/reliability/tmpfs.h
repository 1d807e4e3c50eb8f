// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that is really full: a tiny tmpfs mounted in a mount namespace of the test's own, so that
// nothing it mounts is seen outside the process.
#include <QString>
#include <string>

namespace tmpfs
{

// Gives the calling process mounts of its own: as root a new mount namespace, otherwise also a new user
// namespace (which needs a process with one thread). An empty string, or why it cannot.
std::string enterPrivateMounts();
// Mounts a tmpfs of `bytes` on folder, hiding what the folder held. An empty string, or why it cannot.
std::string mount(const QString& folder, qint64 bytes);
void unmount(const QString& folder);
// Writes the file until its file system has not one byte more room; the bytes written, or -1 when the
// writing stopped for another reason (at most 64 MiB, so that a wrong folder never fills a real disk).
qint64 fill(const QString& file);

} // namespace tmpfs
