// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sync of notes.dat and reminder.dat with a calendar on a server: list what changed there, read
// both files, decide (syncengine.h), write the local files, write the server, and keep the state.
//
// Safe when broken off at any point: every write to the server names the entity tag it replaces
// (If-Match) or that it creates (If-None-Match: *), the local files and the state are saved atomically,
// and the state keeps the server's sync token only after a sync whose every write went through, so a
// sync that stopped halfway is finished by the next one without losing or doubling an item.
#include "calendar/sync/eventmapping.h"
#include "calendar/sync/syncengine.h"
#include "calendar/sync/syncstate.h"

#include "platform/ioerror.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace calsync
{

// What went wrong with the server, for a message in the interface language.
enum class Failure {
    None,
    Network,      // no connection, the connection broke, a timeout
    Unauthorized, // 401: the user name or the password is wrong
    Forbidden,    // 403
    NotFound,     // the calendar is not there
    Server,       // 5xx
    Certificate,  // the server's certificate is not trusted
    Protocol,     // an answer that is not what CalDAV answers
    LocalFile,    // notes.dat, reminder.dat or the state could not be read or written
    Busy,         // another sync of the same files is running
};

// A calendar collection on a server, as the sync needs it. An implementation talks CalDAV
// (caldavclient.h); the tests have one in memory.
class Remote
{
public:
    virtual ~Remote() = default;

    struct Entry {
        QString href;
        QString etag;
    };
    struct Listing {
        Failure failure = Failure::None;
        QString error;
        bool incremental = false; // changes since the token; otherwise every item
        QList<Entry> changed;     // incremental: changed or new; full: every item
        QStringList removed;      // incremental only
        QString token;            // the token for the next sync; empty when the server has none
    };
    // The changes since `token`; with an empty token, or when the server refuses it, every item.
    virtual Listing list(const QString& token) = 0;

    struct Fetched {
        QString href;
        QString etag;
        QByteArray ics;
    };
    // The items' iCalendar objects; an item that went away in the meantime is left out.
    virtual QList<Fetched> fetch(const QStringList& hrefs, Failure* failure, QString* error) = 0;

    struct Write {
        QString href;
        QByteArray ics;   // empty: delete
        QString ifMatch;  // the entity tag the item must still have; empty: it must not exist
    };
    struct Written {
        int status = 0;   // the HTTP status; 0 when no answer came
        QString etag;     // the new entity tag, when the server gave it
        Failure failure = Failure::None;
        QString error;
    };
    // Runs the writes (possibly several at once) and answers each, in order.
    virtual QList<Written> write(const QList<Write>& writes) = 0;

    // New items for an empty collection in one request, where the server takes a whole calendar on
    // the collection's address only while the collection still has the entity tag it had when empty
    // (one request instead of one per item: a server that looks through its collection for each new
    // item makes a large first sync quadratic otherwise).
    enum class Bulk {
        Unsupported, // nothing written: write the items one by one
        Done,        // the server holds them: read them back for their addresses and tags
        Changed,     // the collection changed since it was listed: decide again
        Unknown,     // no answer came: read back what is there
    };
    virtual Bulk createAll(const QList<Write>& writes)
    {
        (void)writes;
        return Bulk::Unsupported;
    }
    // Every item with its data, for reading back what createAll wrote: a full listing whose items'
    // data are in `data` where the server gave them in the same answer (the rest are fetched).
    virtual Listing listWithData(QList<Fetched>* data)
    {
        (void)data;
        return list(QString());
    }

    // How many requests have been sent.
    virtual int requests() const = 0;
};

struct SyncPaths {
    QString notes;  // notes.dat
    QString alerts; // reminder.dat
    QString state;  // sync.json
};

struct RunOptions {
    QString collection;             // the calendar's address
    bool allowLocalEmptied = false; // the user agreed: what was emptied here goes on the server too
    bool allowServerEmptied = false;
    bool allowNewAddress = false;   // the user agreed to sync with a calendar at another address
    bool forgetLastSync = false;    // merge as a first sync: both sides' items kept, nothing deleted
    QDateTime stamp;                // DTSTAMP of the events written
    // How far a long sync is: items read from or written to the server of those it has to (called on
    // the sync's thread).
    std::function<void(int done, int total)> progress;
};

struct RunResult {
    enum Status { Done, Asked, Failed };
    Status status = Done;
    enum class Ask { None, LocalEmptied, ServerEmptied, NewAddress };
    Ask ask = Ask::None;
    Group askGroup = Group::Note;
    Failure failure = Failure::None;
    QString error; // English, for a log; never holds the password
    std::optional<IoError> localError; // Failure::LocalFile: the file's error, for its own words
    QList<Conflict> conflicts;
    QList<ForeignEvent> notTaken;
    int sent = 0;       // items written or deleted on the server
    int received = 0;   // items changed on this computer
    int stale = 0;      // writes refused because the server's item changed meanwhile (412)
    int failedWrites = 0;
    bool changedMeanwhile = false; // the program changed the files during the sync: run again
    bool createdAll = false;       // the new items went in one request: read them back
};

RunResult runSync(Remote& remote, const SyncPaths& paths, const RunOptions& options);

} // namespace calsync

Q_DECLARE_METATYPE(calsync::RunResult)
