// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar collection in memory that keeps the rules a CalDAV server keeps: entity tags that change
// with every write, If-Match and If-None-Match answered with 412, sync tokens over a change log (or
// none, when syncCollection is off), and faults on demand.
#include "calendar/sync/syncrun.h"

#include <QMap>

class FakeRemote : public calsync::Remote
{
public:
    struct Item {
        QString etag;
        QByteArray ics;
    };
    QMap<QString, Item> items; // by href
    bool syncCollection = true;
    // Writes after this many (counted from now) fail as if the connection broke; -1: none fail.
    int writesBeforeBreak = -1;
    // The writes that break still reach the server: only their answers are lost.
    bool breakAfterWriting = false;
    // The next listing answers with this status (500, 503, 401); 0: none.
    int listingStatus = 0;

    // Another program's change.
    void putRaw(const QString& href, const QByteArray& ics)
    {
        items[href] = Item{nextTag(), ics};
        log.append({++version, href});
    }
    void removeRaw(const QString& href)
    {
        items.remove(href);
        log.append({++version, href});
    }

    Listing list(const QString& token) override
    {
        ++m_requests;
        Listing l;
        if (listingStatus) {
            l.failure = listingStatus == 401 ? calsync::Failure::Unauthorized : calsync::Failure::Server;
            l.error = QStringLiteral("status %1").arg(listingStatus);
            listingStatus = 0;
            return l;
        }
        l.token = syncCollection ? QStringLiteral("t%1").arg(version) : QString();
        bool ok = false;
        const int since = token.startsWith(u't') ? token.mid(1).toInt(&ok) : -1;
        if (syncCollection && ok && since <= version) {
            l.incremental = true;
            QSet<QString> seen;
            for (const auto& [v, href] : log) {
                if (v <= since || seen.contains(href))
                    continue;
                seen.insert(href);
                if (items.contains(href))
                    l.changed.append({href, items[href].etag});
                else
                    l.removed.append(href);
            }
            return l;
        }
        for (auto it = items.begin(); it != items.end(); ++it)
            l.changed.append({it.key(), it->etag});
        return l;
    }

    QList<Fetched> fetch(const QStringList& hrefs, calsync::Failure*, QString*) override
    {
        ++m_requests;
        QList<Fetched> out;
        for (const QString& h : hrefs)
            if (items.contains(h))
                out.append({h, items[h].etag, items[h].ics});
        return out;
    }

    QList<Written> write(const QList<Write>& writes) override
    {
        QList<Written> out;
        for (const Write& w : writes) {
            ++m_requests;
            if (writesBeforeBreak == 0 && !breakAfterWriting) {
                out.append({0, {}, calsync::Failure::Network, QStringLiteral("connection refused")});
                continue;
            }
            const bool loseAnswer = writesBeforeBreak == 0;
            if (writesBeforeBreak > 0)
                --writesBeforeBreak;
            ++writesDone;
            if (loseAnswer) {
                const int before = int(out.size());
                writesBeforeBreak = -1;
                out.append(write({w}).value(0));
                writesBeforeBreak = 0;
                --m_requests;
                --writesDone;
                out[before] = Written{0, {}, calsync::Failure::Network, QStringLiteral("connection reset")};
                continue;
            }
            const bool exists = items.contains(w.href);
            if ((w.ifMatch.isEmpty() && exists) || (!w.ifMatch.isEmpty() && (!exists || items[w.href].etag != w.ifMatch))) {
                out.append({412, {}, calsync::Failure::None, QStringLiteral("precondition failed")});
                continue;
            }
            if (w.ics.isEmpty()) {
                if (w.ifMatch.isEmpty() && !exists) {
                    out.append({404, {}, calsync::Failure::None, {}});
                    continue;
                }
                ++deletes;
                removeRaw(w.href);
                out.append({204, {}, calsync::Failure::None, {}});
            } else {
                ++puts;
                putRaw(w.href, w.ics);
                out.append({exists ? 204 : 201, items[w.href].etag, calsync::Failure::None, {}});
            }
        }
        return out;
    }

    // What the server does with a whole calendar on the collection's address.
    enum class BulkMode {
        Refuses,             // as most servers: write the items one by one
        Takes,               // stores every event under names of its own
        TakesAnswerLost,     // stores them, the answer never comes
        LostUnwritten,       // neither stores them nor answers
        SaysYesKeepsNothing, // a broken server
        ChangedMeanwhile,    // another program added an event just before: 412
    };
    BulkMode bulk = BulkMode::Refuses;
    bool listingWithData = false; // listWithData gives the items' data along
    int bulkRequests = 0;

    Bulk createAll(const QList<Write>& writes) override
    {
        ++m_requests;
        ++bulkRequests;
        switch (bulk) {
        case BulkMode::Refuses: return Bulk::Unsupported;
        case BulkMode::SaysYesKeepsNothing: return Bulk::Done;
        case BulkMode::LostUnwritten: return Bulk::Unknown;
        case BulkMode::ChangedMeanwhile: putRaw(changedMeanwhileHref, changedMeanwhileIcs); return Bulk::Changed;
        case BulkMode::Takes:
        case BulkMode::TakesAnswerLost:
            for (const Write& w : writes)
                putRaw(w.href.left(w.href.lastIndexOf(u'/') + 1) + QStringLiteral("whole-%1.ics").arg(++m_named), w.ics);
            return bulk == BulkMode::Takes ? Bulk::Done : Bulk::Unknown;
        }
        return Bulk::Unsupported;
    }
    QString changedMeanwhileHref;
    QByteArray changedMeanwhileIcs;

    Listing listWithData(QList<Fetched>* data) override
    {
        Listing l = list(QString());
        if (listingWithData)
            for (const Entry& e : l.changed)
                data->append({e.href, e.etag, items[e.href].ics});
        return l;
    }

    int requests() const override { return m_requests; }

    int puts = 0, deletes = 0, writesDone = 0;

private:
    QString nextTag() { return QStringLiteral("\"e%1\"").arg(++m_tags); }
    int version = 0;
    int m_tags = 0;
    int m_requests = 0;
    int m_named = 0;
    QList<std::pair<int, QString>> log;
};
