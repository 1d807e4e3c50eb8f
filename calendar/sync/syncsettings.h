// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sync's settings in zorvanik.ini, section [Synchronizacia]. The password is never here: it is in
// the desktop's secret store (secretstore.h), under the account's user name and server.
//
//   Server=https://cloud.example.sk/      what the user typed
//   Kalendar=https://cloud.example.sk/remote.php/dav/calendars/anna/zorvanik/
//   Pouzivatel=anna
//   CertifikatCA=/home/anna/ca.pem        extra certificate authority (a server with its own); may be empty
//   NesifrovaneHTTP=0                     1: the user agreed to plain HTTP to a server elsewhere
//   Zapnuta=1                             0: set up, but no sync now
#include <QString>
#include <QUrl>

class IniFile;

namespace calsync
{

struct SyncSettings {
    QString server;
    QString calendar;
    QString user;
    QString caFile;
    bool plainHttpAgreed = false;
    bool enabled = false;

    // Set up and switched on: an address of a calendar and a user name.
    bool active() const { return enabled && !calendar.isEmpty() && !user.isEmpty(); }
    // Where the password is kept: the user at the calendar's server.
    QString secretKey() const;
    bool operator==(const SyncSettings&) const = default;
};

SyncSettings readSyncSettings(const IniFile& ini);
void writeSyncSettings(IniFile& ini, const SyncSettings& settings);

// This computer's own loopback: localhost, 127.0.0.0/8, ::1.
bool isLoopbackHost(const QString& host);

// The address the user typed, with https:// where no scheme was given.
QUrl addressOf(const QString& typed);

// Why an address may not be used: empty when it may. Plain HTTP only to this computer's loopback, or
// elsewhere when the user agreed; any other scheme never.
enum class AddressCheck { Fine, NotHttp, PlainHttp };
AddressCheck checkAddress(const QString& address, bool plainHttpAgreed);

} // namespace calsync
