// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CalDAV (RFC 4791) over Qt Network: finding the user's calendars (RFC 6764: /.well-known/caldav,
// current-user-principal, calendar-home-set), making one, and a calendar collection as the sync's
// Remote: sync-collection (RFC 6578) where the server has it, PROPFIND with entity tags otherwise,
// calendar-multiget, PUT and DELETE with If-Match / If-None-Match.
//
// Each call waits for its answers in a local event loop, so a whole sync runs in one call; the program
// runs it on a worker thread (syncservice.h) and never on the window's thread. The password goes only
// into the Authorization header: never into an address, an error text or a log. A certificate the
// system (or the extra CA file of the account) does not trust fails the request; nothing is ignored.
#include "calendar/sync/syncrun.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

namespace calsync
{

struct Account {
    QUrl server;      // what the user typed: the server, or a calendar's address
    QString user;
    QString password;
    QString caFile;   // extra certificate authorities (PEM) trusted for this account; empty: the system's
    int timeoutMs = 60000; // for each request
};

// Plain HTTP is for the computer's own loopback only (a test, a local server); anything else needs the
// user's express agreement.
bool isLoopback(const QUrl& url);

struct Calendar {
    QUrl url;
    QString name;
};

struct Discovery {
    Failure failure = Failure::None;
    QString error;
    QUrl home;                 // where a new calendar is made
    QList<Calendar> calendars; // those that hold events
};

class CalDavClient : public Remote
{
public:
    CalDavClient(const Account& account, const QUrl& collection = {});
    ~CalDavClient() override;

    Discovery discover();
    // Makes a calendar named `name` in the home; an existing one at that address is taken as it is.
    // Gives its address, or an empty one with the failure set.
    QUrl makeCalendar(const QUrl& home, const QString& slug, const QString& name, Failure* failure, QString* error);

    Listing list(const QString& token) override;
    QList<Fetched> fetch(const QStringList& hrefs, Failure* failure, QString* error) override;
    QList<Written> write(const QList<Write>& writes) override;
    // A PUT of the whole calendar on the collection's address, If-Match the collection's entity tag,
    // its name, description, colour and components kept; tried once per client: a server that refuses
    // it gets the items one by one.
    Bulk createAll(const QList<Write>& writes) override;
    // calendar-query for every item with its data (one request instead of a listing and a fetch).
    Listing listWithData(QList<Fetched>* data) override;
    int requests() const override { return m_requests; }

    // The collection's path, as hrefs are compared.
    QString collectionPath() const;

    struct Answer {
        int status = 0;
        QByteArray body;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QUrl url;                             // after redirects
        Failure failure = Failure::None;
        QString error;
    };
    struct Request {
        QByteArray method;
        QUrl url;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        int timeoutMs = 0; // without a byte for this long the request fails; 0: the account's
    };
    // Sends the requests at once and waits for every answer (same-server redirects followed).
    QList<Answer> send(const QList<Request>& requests);
    Answer send(const Request& request) { return send(QList<Request>{request}).value(0); }

private:
    Listing propfindListing();
    Account m_account;
    QUrl m_collection;
    std::unique_ptr<QNetworkAccessManager> m_network;
    int m_requests = 0;
    bool m_noSyncCollection = false;
    bool m_noBulk = false;
};

// An href as the sync compares it: the path, percent-encoded as the server gave it.
QString normalHref(const QString& href);

} // namespace calsync
