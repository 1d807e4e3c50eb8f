// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sync password in the desktop's secret store (Secret Service: GNOME Keyring, KWallet, KeePassXC)
// through QtKeychain; never in a file of ours, never in plain text beside it (no insecure fallback).
// Each call waits for the store in a local event loop; it needs an application object.
#include <QString>
#include <optional>

namespace calsync::secrets
{

// The store's service name for the suite's entries.
inline constexpr char16_t kService[] = u"Zorvanik";

// The password kept under `key`; nothing when there is none or the store cannot be reached
// (*error then says why, in the store's words, for a log).
std::optional<QString> readPassword(const QString& key, QString* error = nullptr);
bool writePassword(const QString& key, const QString& password, QString* error = nullptr);
bool deletePassword(const QString& key, QString* error = nullptr);

} // namespace calsync::secrets
