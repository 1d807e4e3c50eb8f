// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decision of a two-way sync as a pure computation: from what this computer holds now (local), what
// the server holds now (remote) and what both held after the last sync that finished (base), the actions
// that bring both sides to one state. Items are named by their iCalendar UID and compared by a canonical
// value (a note's text, an alert's rules and message): a server that rewrites an event without changing
// what it means is no change.
//
// The rules, item by item:
//   only one side changed since the last sync  -> that side's value goes to the other side;
//   both changed to the same value             -> nothing to send, the base follows;
//   both changed to different values           -> a conflict: both texts are kept (merged), told once;
//   one side deleted, the other changed it     -> the changed item comes back (a deletion propagates only
//                                                 over an unchanged item);
//   no base (first sync, or after a new address) -> the union of both sides, nothing is deleted.
// And for the whole calendar: a side that is now empty while the base had items of that group (an
// emptied notes.dat, a server answering an empty calendar) stops the sync with a question, because
// carrying that on would delete everything on the other side.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace calsync
{

// What the sync keeps apart: the notes and the alerts.
enum class Group { Note, Alert };

struct LocalItem {
    Group group = Group::Note;
    QString value;
};

struct RemoteItem {
    Group group = Group::Note;
    QString value;
    QString href; // the event's address on the server
    QString etag; // its entity tag when it was listed
};

// What both sides agreed on after the last sync; href and etag as the server last told them.
struct BaseItem {
    Group group = Group::Note;
    QString value;
    QString href;
    QString etag;
    bool operator==(const BaseItem&) const = default;
};

using LocalSet = QMap<QString, LocalItem>;   // by UID
using RemoteSet = QMap<QString, RemoteItem>; // by UID
using BaseSet = QMap<QString, BaseItem>;     // by UID

// Why a sync asks before doing anything.
enum class Question {
    None,
    LocalEmptied,  // notes.dat or reminder.dat lost every item the last sync saw
    ServerEmptied, // the server's calendar answered empty where the last sync saw items
};

struct Action {
    enum Kind {
        Put,         // write `value` to the server (If-Match: etag, or If-None-Match: * when etag is empty)
        Delete,      // delete the server's item (If-Match: etag)
        SetLocal,    // store `value` on this computer
        RemoveLocal, // remove the item from this computer
        Record,      // both sides hold `value`: only the base changes
        Forget,      // both sides lost the item: the base forgets it
    };
    Kind kind = Record;
    QString uid;
    Group group = Group::Note;
    QString value;
    QString href;
    QString etag; // for Put: the etag to match (empty: the item must not exist); for Delete: to match
};

struct Conflict {
    QString uid;
    Group group = Group::Note;
    QString local;  // empty when this computer had deleted it
    QString remote; // empty when the server had deleted it
    QString kept;   // what both sides hold after the sync
};

struct Plan {
    Question question = Question::None;
    Group questionGroup = Group::Note;
    QList<Action> actions;
    QList<Conflict> conflicts;
};

// Both texts of a conflict in one: the one that already holds the other, or both joined by " / ".
// Merging again what a merge gave changes nothing, so a sync broken off after a merge and run again does
// not repeat a text.
QString mergeTexts(const QString& local, const QString& remote);

// The href of a new item in a collection: the collection's address and the UID (kept to characters that
// need no escaping in a path) with ".ics".
QString hrefFor(const QString& collection, const QString& uid);

struct PlanOptions {
    // The user agreed to carry an emptied side over to the other ("yes, delete them there too").
    bool allowLocalEmptied = false;
    bool allowServerEmptied = false;
    // The collection new items are written to.
    QString collection;
    // The value a merged conflict keeps; by default mergeTexts on the whole values. Alerts merge their
    // messages only, their rules come from this computer.
    QString (*merge)(Group group, const QString& local, const QString& remote) = nullptr;
};

Plan plan(const LocalSet& local, const RemoteSet& remote, const BaseSet& base, const PlanOptions& options);

} // namespace calsync
