// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncrun.h"

#include "calendar/model/poznamky.h"
#include "platform/filelock.h"
#include "platform/ioerror.h"
#include "platform/records.h"
#include "reminder/alerts/remind.h"

#include <QSet>
#include <QUrl>
#include <algorithm>

namespace calsync
{
namespace
{

// Items fetched with one request, and written between two saves of the state.
constexpr int kFetchBatch = 500;
constexpr int kWriteBatch = 200;
// From this many new items for an empty calendar on, they go in one request where the server can.
constexpr int kBulkMinimum = 100;

struct LocalData {
    Poznamky notes;
    reminder::TReminder alerts;
    QStringList alertUids; // by position; empty for an alert the sync does not carry
    LocalSet items;
    // The files as they were read: a change written by the program meanwhile is never written over.
    QByteArray notesBytes, alertsBytes;
};

QByteArray bytesOf(const QString& path)
{
    return records::readWholeFile(path, nullptr, records::limits::kRecordFile);
}

// The UIDs of the alerts: an alert keeps the UID of the slot it was in when it still holds that
// slot's value, else of another slot with its value, else of the first slot left over in order (an
// alert changed here); what is left then is new.
QStringList matchAlerts(const std::vector<reminder::TEvent>& events, const QList<SyncState::AlertSlot>& saved,
                        QList<std::optional<QString>>* values)
{
    const qsizetype n = qsizetype(events.size());
    QStringList uids(n);
    values->clear();
    for (const reminder::TEvent& e : events) {
        const std::optional<AlertFields> f = alertFields(e);
        values->append(f ? std::optional<QString>(alertValue(*f)) : std::nullopt);
    }
    QList<bool> used(saved.size(), false);
    auto usable = [&](qsizetype s) { return !used[s] && !saved[s].uid.isEmpty(); };
    for (qsizetype i = 0; i < n && i < saved.size(); ++i)
        if ((*values)[i] && usable(i) && saved[i].value == *(*values)[i]) {
            uids[i] = saved[i].uid;
            used[i] = true;
        }
    for (qsizetype i = 0; i < n; ++i) {
        if (!(*values)[i] || !uids[i].isEmpty())
            continue;
        for (qsizetype s = 0; s < saved.size(); ++s)
            if (usable(s) && saved[s].value == *(*values)[i]) {
                uids[i] = saved[s].uid;
                used[s] = true;
                break;
            }
    }
    qsizetype next = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!(*values)[i] || !uids[i].isEmpty())
            continue;
        while (next < saved.size() && !usable(next))
            ++next;
        if (next < saved.size()) {
            uids[i] = saved[next].uid;
            used[next] = true;
        } else {
            uids[i] = newAlertUid();
        }
    }
    return uids;
}

void loadLocal(const SyncPaths& paths, const SyncState& state, LocalData* local)
{
    local->notesBytes = bytesOf(paths.notes);
    local->alertsBytes = bytesOf(paths.alerts);
    local->notes.LoadFromFile(paths.notes);
    for (const Poznamka& note : local->notes.Items()) {
        if ((note.Sukromna != notes::kPrivate && note.Sukromna != notes::kBusiness) || note.Datum != int32_t(note.Datum))
            continue;
        const QString text = canonicalNoteText(note.Text);
        const QString uid = noteUid(NoteKey{int32_t(note.Datum), note.Sukromna == notes::kPrivate});
        if (text.isEmpty())
            local->items.remove(uid);
        else
            local->items.insert(uid, LocalItem{Group::Note, text}); // the last entry is the day's note
    }
    local->alerts.LoadFromFile(paths.alerts);
    if (local->alerts.loadWasIncomplete())
        throw IoError(IoError::Read, paths.alerts, QStringLiteral("the file ends inside a record"));
    QList<std::optional<QString>> values;
    local->alertUids = matchAlerts(local->alerts.events(), state.alerts, &values);
    for (qsizetype i = 0; i < local->alertUids.size(); ++i)
        if (values[i])
            local->items.insert(local->alertUids[i], LocalItem{Group::Alert, *values[i]});
}

QList<SyncState::AlertSlot> alertSlots(const LocalData& local)
{
    QList<SyncState::AlertSlot> saved;
    for (int i = 0; i < local.alerts.Count(); ++i) {
        const QString& uid = local.alertUids.value(i);
        saved.append({uid, uid.isEmpty() ? QString() : local.items.value(uid).value});
    }
    return saved;
}

// The token to keep after our own writes: the server's token from after them when the changes since
// the listing are exactly our writes (so the next sync does not hear of them again), else the
// listing's token (the next sync then reads what changed meanwhile).
QString tokenAfterWrites(Remote& remote, const QString& listed, const SyncState& state)
{
    if (listed.isEmpty())
        return listed;
    const Remote::Listing check = remote.list(listed);
    if (check.failure != Failure::None || !check.incremental || check.token.isEmpty())
        return listed;
    QMap<QString, QString> etagOfHref;
    for (const BaseItem& b : state.base)
        etagOfHref.insert(b.href, b.etag);
    for (const Remote::Entry& e : check.changed)
        if (e.etag.isEmpty() || etagOfHref.value(e.href) != e.etag)
            return listed;
    for (const QString& href : check.removed)
        if (etagOfHref.contains(href))
            return listed;
    return check.token;
}

RunResult failed(Failure failure, const QString& error)
{
    RunResult r;
    r.status = RunResult::Failed;
    r.failure = failure;
    r.error = error;
    return r;
}

RunResult failedLocally(const IoError& e)
{
    RunResult r = failed(Failure::LocalFile, e.message());
    r.localError = e;
    return r;
}

void tell(const RunOptions& options, qsizetype done, qsizetype total)
{
    if (options.progress)
        options.progress(int(done), int(total));
}

// One round; `readBack`: the round after createAll, which reads every item back with its data.
RunResult runOnce(Remote& remote, const SyncPaths& paths, const RunOptions& options, bool readBack)
{
    RunResult result;
    SyncState state, before;
    LocalData local;
    try {
        state = loadState(paths.state);
        if (!state.collection.isEmpty() && state.collection != options.collection) {
            if (!options.allowNewAddress) {
                result.status = RunResult::Asked;
                result.ask = RunResult::Ask::NewAddress;
                return result;
            }
            state = SyncState{}; // another calendar: merge as a first sync, delete nothing
        }
        if (options.forgetLastSync) {
            SyncState fresh;
            fresh.alerts = state.alerts; // the alerts keep their UIDs
            state = fresh;
        }
        before = state;
        state.collection = options.collection;
        loadLocal(paths, state, &local);
    } catch (const IoError& e) {
        return failedLocally(e);
    }

    // What the server holds now.
    QList<Remote::Fetched> prefetched;
    const Remote::Listing listing = readBack ? remote.listWithData(&prefetched) : remote.list(state.token);
    if (listing.failure != Failure::None)
        return failed(listing.failure, listing.error);
    QMap<QString, QString> uidOfHref;
    for (auto it = state.base.begin(); it != state.base.end(); ++it)
        uidOfHref.insert(it->href, it.key());
    RemoteSet server;
    QStringList toFetch;
    auto fromBase = [&](const QString& uid) {
        const BaseItem& b = state.base[uid];
        server.insert(uid, RemoteItem{b.group, b.value, b.href, b.etag});
    };
    if (listing.incremental) {
        for (auto it = state.base.begin(); it != state.base.end(); ++it)
            fromBase(it.key());
        for (const QString& href : listing.removed) {
            server.remove(uidOfHref.value(href));
            state.foreign.remove(href);
        }
        for (const Remote::Entry& e : listing.changed) {
            const QString uid = uidOfHref.value(e.href);
            if (!uid.isEmpty() && !e.etag.isEmpty() && state.base[uid].etag == e.etag)
                continue;
            if (state.foreign.contains(e.href) && !e.etag.isEmpty() && state.foreign[e.href].etag == e.etag)
                continue;
            if (!uid.isEmpty())
                server.remove(uid);
            toFetch << e.href;
        }
    } else {
        QSet<QString> listed;
        for (const Remote::Entry& e : listing.changed) {
            listed.insert(e.href);
            const QString uid = uidOfHref.value(e.href);
            if (!uid.isEmpty() && !e.etag.isEmpty() && state.base[uid].etag == e.etag)
                fromBase(uid);
            else if (!(state.foreign.contains(e.href) && !e.etag.isEmpty() && state.foreign[e.href].etag == e.etag))
                toFetch << e.href;
        }
        for (auto it = state.foreign.begin(); it != state.foreign.end();)
            it = listed.contains(it.key()) ? std::next(it) : state.foreign.erase(it);
    }
    auto take = [&](const QList<Remote::Fetched>& got) {
        for (const Remote::Fetched& f : got) {
            const ReadEvent ev = readEvent(f.ics);
            if (ev.taken && !server.contains(ev.uid)) {
                server.insert(ev.uid, RemoteItem{ev.group, ev.value, f.href, f.etag});
                state.foreign.remove(f.href);
            } else {
                state.foreign.insert(f.href, ForeignEvent{f.etag, ev.summary,
                                                          ev.taken ? QStringLiteral("a second event of the same UID")
                                                                   : ev.reason});
            }
        }
    };
    // What the listing gave with its data is not asked for again.
    QMap<QString, qsizetype> given;
    for (qsizetype i = 0; i < prefetched.size(); ++i)
        given.insert(prefetched[i].href, i);
    QList<Remote::Fetched> fromListing;
    QStringList stillToFetch;
    for (const QString& href : toFetch) {
        const auto at = given.constFind(href);
        if (at != given.constEnd())
            fromListing.append(prefetched[*at]);
        else
            stillToFetch.append(href);
    }
    take(fromListing);
    for (qsizetype start = 0; start < stillToFetch.size(); start += kFetchBatch) {
        Failure failure = Failure::None;
        QString error;
        const QList<Remote::Fetched> got = remote.fetch(stillToFetch.mid(start, kFetchBatch), &failure, &error);
        if (failure != Failure::None)
            return failed(failure, error);
        if (stillToFetch.size() > kFetchBatch)
            tell(options, std::min(stillToFetch.size(), start + kFetchBatch), stillToFetch.size());
        take(got);
    }
    // An item of ours that another program changed into something the alerts cannot hold stays as it
    // is on both sides.
    QSet<QString> blocked;
    for (auto it = state.foreign.begin(); it != state.foreign.end(); ++it) {
        result.notTaken.append(it.value());
        if (uidOfHref.contains(it.key()))
            blocked.insert(uidOfHref.value(it.key()));
    }
    LocalSet localItems = local.items;
    BaseSet base = state.base;
    for (auto it = base.begin(); it != base.end();)
        if (blocked.contains(it.key())) {
            localItems.remove(it.key());
            server.remove(it.key());
            it = base.erase(it);
        } else {
            ++it;
        }

    PlanOptions planOptions;
    // New items' hrefs are paths, as the server's listings give them.
    const QUrl collectionUrl(options.collection);
    planOptions.collection = collectionUrl.scheme().isEmpty() ? options.collection : collectionUrl.path(QUrl::FullyEncoded);
    planOptions.allowLocalEmptied = options.allowLocalEmptied;
    planOptions.allowServerEmptied = options.allowServerEmptied;
    planOptions.merge = &mergeValues;
    const Plan plan = calsync::plan(localItems, server, base, planOptions);
    if (plan.question != Question::None) {
        result.status = RunResult::Asked;
        result.ask = plan.question == Question::LocalEmptied ? RunResult::Ask::LocalEmptied : RunResult::Ask::ServerEmptied;
        result.askGroup = plan.questionGroup;
        return result;
    }
    result.conflicts = plan.conflicts;

    // This computer first: a merged conflict is on the disk before it goes to the server.
    QSet<QString> putLater;
    for (const Action& a : plan.actions)
        if (a.kind == Action::Put)
            putLater.insert(a.uid);
    bool notesChanged = false, alertsChanged = false;
    QList<int> removedAlerts;
    for (const Action& a : plan.actions) {
        if (a.kind != Action::SetLocal && a.kind != Action::RemoveLocal)
            continue;
        ++result.received;
        if (a.group == Group::Note) {
            const std::optional<NoteKey> key = noteKeyOf(a.uid);
            const uint8_t kind = key->isPrivate ? notes::kPrivate : notes::kBusiness;
            while (local.notes.NoteExists(kind, key->day))
                local.notes.DeleteNote(kind, key->day);
            if (a.kind == Action::SetLocal && !a.value.isEmpty())
                local.notes.SetNote(Poznamka{double(key->day), kind, a.value});
            notesChanged = true;
        } else {
            const qsizetype at = local.alertUids.indexOf(a.uid);
            if (a.kind == Action::RemoveLocal) {
                if (at >= 0)
                    removedAlerts.append(int(at));
            } else if (const std::optional<AlertFields> f = parseAlertValue(a.value)) {
                reminder::TEvent e = at >= 0 ? local.alerts.GetEvent(int(at)) : reminder::TEvent{};
                applyAlertFields(e, *f);
                if (at >= 0) {
                    local.alerts.ReplaceEvent(int(at), e);
                } else {
                    local.alerts.AddEvent(e);
                    local.alertUids.append(a.uid);
                }
            }
            alertsChanged = true;
        }
        if (a.kind == Action::SetLocal)
            local.items.insert(a.uid, LocalItem{a.group, a.value});
        else
            local.items.remove(a.uid);
    }
    std::sort(removedAlerts.begin(), removedAlerts.end(), std::greater<int>());
    for (int at : removedAlerts) {
        local.alerts.DeleteEvent(at);
        local.alertUids.removeAt(at);
    }
    try {
        if (notesChanged || alertsChanged) {
            // Under the lock the programs' own changes take (the main program's notes, the running
            // reminder's alerts): the files must still be as they were read, or a program changed them
            // meanwhile and this round starts again from what they hold. The reminder takes up what is
            // written here at its next step.
            filelock::ChangeLock lock(paths.notes);
            const filelock::ChangeLock alertsLock(paths.alerts); // the same folder: taken once
            if (bytesOf(paths.notes) != local.notesBytes || bytesOf(paths.alerts) != local.alertsBytes) {
                result.changedMeanwhile = true;
                return result;
            }
            if (notesChanged)
                local.notes.SaveToFile(paths.notes);
            if (alertsChanged)
                local.alerts.SaveToFile(paths.alerts);
        }
    } catch (const IoError& e) {
        return failedLocally(e);
    }
    for (const Action& a : plan.actions) {
        switch (a.kind) {
        case Action::SetLocal:
            if (!putLater.contains(a.uid))
                state.base.insert(a.uid, BaseItem{a.group, a.value, a.href, a.etag});
            break;
        case Action::RemoveLocal:
        case Action::Forget: state.base.remove(a.uid); break;
        case Action::Record: state.base.insert(a.uid, BaseItem{a.group, a.value, a.href, a.etag}); break;
        default: break;
        }
    }
    state.alerts = alertSlots(local);
    auto save = [&]() -> bool {
        try {
            saveState(paths.state, state);
            return true;
        } catch (const IoError& e) {
            result = failedLocally(e);
            return false;
        }
    };
    const bool localPhaseChanged = notesChanged || alertsChanged || state.base != before.base ||
                                   state.alerts != before.alerts || state.foreign != before.foreign ||
                                   state.collection != before.collection;
    if (localPhaseChanged && !save())
        return result;

    // Then the server, a batch at a time, the state saved after each.
    QList<const Action*> writes;
    bool onlyNew = true;
    for (const Action& a : plan.actions)
        if (a.kind == Action::Put || a.kind == Action::Delete) {
            writes.append(&a);
            onlyNew = onlyNew && a.kind == Action::Put && a.etag.isEmpty();
        }
    auto writeOf = [&](const Action& a) {
        return Remote::Write{a.href,
                             a.kind == Action::Put ? eventFor(a.uid, a.group, a.value, options.stamp) : QByteArray(),
                             a.etag};
    };
    // A first sync into an empty calendar: every item in one request where the server takes it (not
    // again in the round that reads them back: a server that said yes and kept nothing gets them one by one).
    if (onlyNew && !readBack && writes.size() >= kBulkMinimum && !listing.incremental && listing.changed.isEmpty()) {
        QList<Remote::Write> all;
        all.reserve(writes.size());
        for (const Action* a : writes)
            all.append(writeOf(*a));
        tell(options, 0, writes.size());
        switch (remote.createAll(all)) {
        case Remote::Bulk::Done:
            result.sent += int(writes.size());
            tell(options, writes.size(), writes.size());
            result.createdAll = true;
            return result;
        case Remote::Bulk::Unknown: result.createdAll = true; return result;
        case Remote::Bulk::Changed: ++result.stale; return result;
        case Remote::Bulk::Unsupported: break;
        }
    }
    for (qsizetype start = 0; start < writes.size(); start += kWriteBatch) {
        QList<Remote::Write> batch;
        const qsizetype end = std::min(writes.size(), start + kWriteBatch);
        for (qsizetype i = start; i < end; ++i)
            batch.append(writeOf(*writes[i]));
        const QList<Remote::Written> answers = remote.write(batch);
        if (writes.size() > kWriteBatch)
            tell(options, end, writes.size());
        for (qsizetype i = start; i < end; ++i) {
            const Action& a = *writes[i];
            const Remote::Written w = answers.value(i - start);
            const bool ok = (w.status >= 200 && w.status < 300) || (a.kind == Action::Delete && w.status == 404);
            if (ok) {
                ++result.sent;
                if (a.kind == Action::Put)
                    state.base.insert(a.uid, BaseItem{a.group, a.value, a.href, w.etag});
                else
                    state.base.remove(a.uid);
            } else if (w.status == 412) {
                ++result.stale;
            } else {
                ++result.failedWrites;
                if (result.failure == Failure::None) {
                    result.failure = w.failure == Failure::None ? Failure::Protocol : w.failure;
                    result.error = w.error;
                }
            }
        }
        // The token moves on only when nothing is left to do: otherwise the next sync hears of the same
        // changes again.
        if (end == writes.size() && result.failedWrites == 0 && result.stale == 0)
            state.token = tokenAfterWrites(remote, listing.token, state);
        if (!save())
            return result;
    }
    if (writes.isEmpty() && state.token != listing.token) {
        state.token = listing.token;
        if (!save())
            return result;
    }
    if (result.failedWrites > 0)
        result.status = RunResult::Failed;
    return result;
}

} // namespace

RunResult runSync(Remote& remote, const SyncPaths& paths, const RunOptions& options)
{
    // One sync at a time for these files (the program's and a timer's `zorvanik --sync`).
    filelock::RunLock running(paths.state + QStringLiteral(".lock"));
    const filelock::RunLock::Result lock = running.acquire();
    if (lock == filelock::RunLock::Result::Taken)
        return failed(Failure::Busy, QStringLiteral("another sync of these files is running"));
    // A write refused because the server's item changed meanwhile is decided again at once with what
    // the server holds now.
    RunResult result;
    QList<Conflict> conflicts;
    int sent = 0, received = 0;
    bool readBack = false;
    for (int round = 0; round < 3; ++round) {
        result = runOnce(remote, paths, options, readBack);
        conflicts += result.conflicts;
        sent += result.sent;
        received += result.received;
        readBack = result.createdAll;
        if (result.status != RunResult::Done || (result.stale == 0 && !result.changedMeanwhile && !readBack))
            break;
    }
    result.conflicts = conflicts;
    result.sent = sent;
    result.received = received;
    return result;
}

} // namespace calsync
