// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncengine.h"

#include <QSet>

namespace calsync
{

QString mergeTexts(const QString& local, const QString& remote)
{
    if (local.contains(remote))
        return local;
    if (remote.contains(local))
        return remote;
    return local + QStringLiteral(" / ") + remote;
}

QString hrefFor(const QString& collection, const QString& uid)
{
    QString name;
    name.reserve(uid.size());
    for (QChar c : uid) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == '-' || u == '_' || u == '.';
        name += plain ? c : QChar(u'_');
    }
    QString base = collection;
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + name + QStringLiteral(".ics");
}

namespace
{

QString mergeValues(const PlanOptions& options, Group group, const QString& local, const QString& remote)
{
    return options.merge ? options.merge(group, local, remote) : mergeTexts(local, remote);
}

int countOf(const auto& set, Group group)
{
    int n = 0;
    for (const auto& item : set)
        n += item.group == group;
    return n;
}

} // namespace

Plan plan(const LocalSet& local, const RemoteSet& remote, const BaseSet& base, const PlanOptions& options)
{
    Plan result;
    // A side that lost every item of a group the base had: ask before deleting them on the other side.
    for (Group group : {Group::Note, Group::Alert}) {
        const int inBase = countOf(base, group);
        if (inBase == 0)
            continue;
        if (!options.allowLocalEmptied && countOf(local, group) == 0 && countOf(remote, group) > 0) {
            result.question = Question::LocalEmptied;
            result.questionGroup = group;
            return result;
        }
    }
    if (!base.isEmpty() && remote.isEmpty() && !local.isEmpty() && !options.allowServerEmptied) {
        result.question = Question::ServerEmptied;
        result.questionGroup = base.first().group;
        return result;
    }

    QSet<QString> uids;
    for (auto it = local.begin(); it != local.end(); ++it)
        uids.insert(it.key());
    for (auto it = remote.begin(); it != remote.end(); ++it)
        uids.insert(it.key());
    for (auto it = base.begin(); it != base.end(); ++it)
        uids.insert(it.key());
    QStringList ordered(uids.begin(), uids.end());
    ordered.sort();

    for (const QString& uid : ordered) {
        const auto l = local.constFind(uid);
        const auto r = remote.constFind(uid);
        const auto b = base.constFind(uid);
        const bool hasL = l != local.end(), hasR = r != remote.end(), hasB = b != base.end();
        const Group group = hasL ? l->group : hasR ? r->group : b->group;
        const bool changedL = hasB ? (!hasL || l->value != b->value) : hasL;
        const bool changedR = hasB ? (!hasR || r->value != b->value) : hasR;
        const QString href = hasR ? r->href : hasB ? b->href : hrefFor(options.collection, uid);
        // The etag a write must match: the server's item as listed; none when it is not there.
        const QString etag = hasR ? r->etag : QString();

        auto add = [&](Action::Kind kind, const QString& value) {
            result.actions.append(Action{kind, uid, group, value, href, etag});
        };
        if (!changedL && !changedR) {
            // The base may still lack the server's latest href or etag.
            if (hasB && hasR && (b->href != r->href || b->etag != r->etag))
                add(Action::Record, r->value);
            continue;
        }
        if (changedL && !changedR) {
            if (hasL)
                add(Action::Put, l->value);
            else if (hasR)
                add(Action::Delete, {});
            else
                add(Action::Forget, {});
            continue;
        }
        if (!changedL && changedR) {
            if (hasR)
                add(Action::SetLocal, r->value);
            else if (hasL)
                add(Action::RemoveLocal, {});
            else
                add(Action::Forget, {});
            continue;
        }
        // Both sides changed (or, without a base, both hold it).
        if (!hasL && !hasR) {
            add(Action::Forget, {});
        } else if (hasL && hasR && l->value == r->value) {
            add(Action::Record, l->value);
        } else if (hasL && !hasR) {
            // Deleted on the server, changed here: it comes back to the server.
            add(Action::Put, l->value);
        } else if (!hasL && hasR) {
            // Deleted here, changed on the server: it comes back here.
            add(Action::SetLocal, r->value);
        } else {
            const QString kept = mergeValues(options, group, l->value, r->value);
            result.conflicts.append(Conflict{uid, group, l->value, r->value, kept});
            if (kept != r->value)
                add(Action::Put, kept);
            if (kept != l->value)
                add(Action::SetLocal, kept);
            if (kept == r->value && kept == l->value)
                add(Action::Record, kept);
        }
    }
    return result;
}

} // namespace calsync
