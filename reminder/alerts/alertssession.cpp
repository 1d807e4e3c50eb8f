// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/alertssession.h"

#include <QDateTime>
#include <QHash>

#include <cerrno>
#include <limits>

namespace reminder
{
namespace
{

// The minute from which an alert of the file at start counts as listed: any.
constexpr qint64 kAlwaysListed = std::numeric_limits<qint64>::min();

std::vector<QByteArray> recordsOf(const TReminder& list)
{
    std::vector<QByteArray> records;
    records.reserve(list.events().size());
    for (const TEvent& E : list.events())
        records.push_back(encodeEvent(E));
    return records;
}

// The position of the record: `near` when it holds it, else the first that does; -1 when none does.
int findRecord(const std::vector<QByteArray>& records, const QByteArray& record, int near)
{
    if (near >= 0 && size_t(near) < records.size() && records[size_t(near)] == record)
        return near;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i] == record)
            return int(i);
    return -1;
}

} // namespace

AlertsSession::AlertsSession(const Clock& clock, QString path, int lockWaitMs)
    : m_clock(clock), m_path(std::move(path)), m_lockWait(lockWaitMs)
{
}

void AlertsSession::load()
{
    m_stamp = stampOf(m_path); // before the reading: a write after it is read again later
    m_fired.reset(0);
    m_listedSince.clear();
    try {
        m_list.LoadFromFile(m_path);
    } catch (const IoError&) {
        m_reported = m_stamp; // told by the caller: a refresh tells it again only for another state
        m_stamp = FileStamp{}; // the next refresh tries again
        throw;
    }
    m_fired.reset(m_list.Count());
    m_listedSince.assign(size_t(m_list.Count()), kAlwaysListed);
}

void AlertsSession::load(TReminder read, const FileStamp& before)
{
    m_stamp = before;
    m_list = std::move(read);
    m_fired.reset(m_list.Count());
    m_listedSince.assign(size_t(m_list.Count()), kAlwaysListed);
}

bool AlertsSession::refresh(std::optional<IoError>* error)
{
    if (stampOf(m_path) == m_stamp)
        return false;
    // Under the lock, so that no program of the suite is half-way through its change; one try only.
    std::optional<filelock::ChangeLock> lock;
    try {
        lock.emplace(m_path, 0);
    } catch (const IoError& e) {
        if (e.systemError() == EWOULDBLOCK)
            return false; // another program is changing the files: the next step reads them
        // A folder that cannot be locked is read all the same; its save would tell the reason.
    }
    const FileStamp stamp = stampOf(m_path);
    if (stamp == m_stamp)
        return false;
    try {
        TReminder fresh = readWithChanges();
        m_stamp = stamp;
        m_reported.reset();
        return adopt(std::move(fresh), stamp);
    } catch (const IoError& e) {
        // Tried again at every step, told once for each state of the file.
        if (m_reported != stamp) {
            m_reported = stamp;
            if (error)
                *error = e;
        }
        return false;
    }
}

TReminder AlertsSession::readWithChanges() const
{
    TReminder fresh = m_list; // a copy keeps what the list knows of damaged files
    fresh.LoadFromFile(m_path);
    for (const Change& c : m_pending)
        replay(c, fresh);
    return fresh;
}

void AlertsSession::replay(const Change& c, TReminder& list)
{
    switch (c.kind) {
    case Change::Add:
        list.AddEvent(c.after);
        break;
    case Change::Replace: {
        const int at = findRecord(recordsOf(list), c.before, c.position);
        if (at >= 0)
            list.ReplaceEvent(at, c.after);
        else
            list.AddEvent(c.after); // changed or removed by another program: the user's version is kept too
        break;
    }
    case Change::Remove: {
        // Gone already, or changed by another program (whose version then stays): nothing to remove.
        const int at = findRecord(recordsOf(list), c.before, c.position);
        if (at >= 0)
            list.DeleteEvent(at);
        break;
    }
    }
}

bool AlertsSession::adopt(TReminder fresh, const FileStamp& stamp)
{
    // An alert that came in was in the file since the file was written, and not before now.
    const WallTime now = m_clock.now();
    qint64 arrival = now.date.isValid() && now.time.isValid() ? MinutePasses::minuteOf(now)
                                                              : std::numeric_limits<qint64>::max();
    if (stamp.exists) {
        const QDateTime written = stamp.modified();
        if (written.isValid())
            arrival = std::min(arrival, MinutePasses::minuteOf({written.date(), written.time()}));
    }

    const std::vector<QByteArray> before = recordsOf(m_list), after = recordsOf(fresh);
    const size_t n = after.size();
    std::vector<int> from(n, -1); // the position each alert had before
    std::vector<bool> used(before.size(), false);
    for (size_t i = 0; i < n && i < before.size(); ++i)
        if (after[i] == before[i]) {
            from[i] = int(i);
            used[i] = true;
        }
    // The others by their record, the first one left of equal records first.
    QHash<QByteArray, std::vector<int>> left; // each list from the last position to the first
    for (size_t j = before.size(); j-- > 0;)
        if (!used[j])
            left[before[j]].push_back(int(j));
    for (size_t i = 0; i < n; ++i) {
        if (from[i] >= 0)
            continue;
        const auto it = left.find(after[i]);
        if (it == left.end() || it->empty())
            continue;
        from[i] = it->back();
        used[size_t(from[i])] = true;
        it->pop_back();
    }
    for (size_t j = 0; j < before.size(); ++j)
        if (!used[j] && m_fired.isFired(int(j)))
            m_firedAndGone.append(before[j]);

    FiredFlags fired;
    fired.reset(int(n));
    std::vector<qint64> listedSince(n, kAlwaysListed);
    for (size_t i = 0; i < n; ++i) {
        if (from[i] >= 0) {
            if (m_fired.isFired(from[i]))
                fired.fire(int(i));
            listedSince[i] = size_t(from[i]) < m_listedSince.size() ? m_listedSince[size_t(from[i])] : kAlwaysListed;
        } else if (m_firedAndGone.removeOne(after[i])) {
            fired.fire(int(i)); // it fired during this run already
        } else {
            listedSince[i] = arrival;
        }
    }
    m_list = std::move(fresh);
    m_fired = std::move(fired);
    m_listedSince = std::move(listedSince);
    return before != after;
}

void AlertsSession::change(Change c)
{
    switch (c.kind) {
    case Change::Add:
        m_list.AddEvent(c.after);
        m_fired.append();
        m_listedSince.push_back(kAlwaysListed);
        break;
    case Change::Replace: {
        const int at = findRecord(recordsOf(m_list), c.before, c.position);
        if (at >= 0) {
            m_list.ReplaceEvent(at, c.after);
            m_fired.arm(at);
        } else {
            m_list.AddEvent(c.after);
            m_fired.append();
            m_listedSince.push_back(kAlwaysListed);
        }
        break;
    }
    case Change::Remove:
        m_list.DeleteEvent(c.position);
        m_fired.remove(c.position);
        m_listedSince.erase(m_listedSince.begin() + c.position);
        break;
    }
    m_pending.push_back(std::move(c));
    write();
}

void AlertsSession::write()
{
    // Held for this one read-merge-write: the sync's write waits for it, and it for the sync's.
    const filelock::ChangeLock lock(m_path, m_lockWait);
    const FileStamp stamp = stampOf(m_path);
    adopt(readWithChanges(), stamp);
    m_stamp = stamp;
    m_list.SaveToFile(m_path);
    m_pending.clear();
    m_stamp = stampOf(m_path);
}

void AlertsSession::add(const TEvent& E) { change(Change{Change::Add, {}, E, -1}); }

void AlertsSession::replace(const TEvent& stored, int position, const TEvent& E)
{
    change(Change{Change::Replace, encodeEvent(stored), E, position});
}

void AlertsSession::remove(int position)
{
    if (position < 0 || position >= m_list.Count())
        return;
    change(Change{Change::Remove, encodeEvent(m_list.GetEvent(position)), {}, position});
}

void AlertsSession::saveIfUnsaved()
{
    if (!m_pending.empty())
        write();
}

int AlertsSession::indexOf(const TEvent& E, int near) const
{
    return findRecord(recordsOf(m_list), encodeEvent(E), near);
}

PendingMessages AlertsSession::pass(const WallTime& now, bool AtStart)
{
    return m_passes.pass(m_list, m_fired, now, AtStart, m_listedSince);
}

} // namespace reminder
