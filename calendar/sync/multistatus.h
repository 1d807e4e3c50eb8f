// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multistatus answers of WebDAV (RFC 4918) as CalDAV servers give them to PROPFIND and REPORT:
// each <response> with its href, its status and the properties the sync asks for.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace calsync
{

// One <response> of a multistatus answer.
struct DavResponse {
    QString href;
    int status = 0;          // the response's own status (a removed member of sync-collection), else 0
    int propStatus = 0;      // the status of the propstat that held the properties found
    QString etag;
    QByteArray calendarData;
    QStringList resourceTypes; // local names: "collection", "calendar"
    QString displayName;
    QString description; // calendar-description
    QString color;       // Apple's calendar-color
    QString order;       // Apple's calendar-order
    QString principal;
    QString home;
    QStringList components;    // supported-calendar-component-set
    bool hasComponents = false;
};

struct MultiStatus {
    bool ok = false;
    QList<DavResponse> responses;
    QString syncToken;
};

// The answer's responses; `ok` false for what is not a multistatus or not well-formed XML.
MultiStatus parseMultiStatus(const QByteArray& body);

} // namespace calsync
