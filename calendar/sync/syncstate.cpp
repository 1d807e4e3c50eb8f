// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncstate.h"

#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace calsync
{

namespace
{
constexpr int kVersion = 1;
constexpr qint64 kLimit = qint64(256) << 20;
} // namespace

QString statePath()
{
    return folders::dataFile(QStringLiteral("sync.json"));
}

SyncState loadState(const QString& path)
{
    bool exists = false;
    const QByteArray bytes = records::readWholeFile(path, &exists, kLimit);
    SyncState state;
    if (!exists)
        return state;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        doc.object().value(QStringLiteral("version")).toInt() != kVersion)
        throw IoError(IoError::Read, path, QStringLiteral("not a sync state of this program"));
    const QJsonObject root = doc.object();
    state.collection = root.value(QStringLiteral("collection")).toString();
    state.token = root.value(QStringLiteral("token")).toString();
    const QJsonObject items = root.value(QStringLiteral("items")).toObject();
    for (auto it = items.begin(); it != items.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        BaseItem b;
        b.group = o.value(QStringLiteral("group")).toString() == u"alert" ? Group::Alert : Group::Note;
        b.value = o.value(QStringLiteral("value")).toString();
        b.href = o.value(QStringLiteral("href")).toString();
        b.etag = o.value(QStringLiteral("etag")).toString();
        state.base.insert(it.key(), b);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("alerts")).toArray()) {
        const QJsonObject o = v.toObject();
        state.alerts.append(
            SyncState::AlertSlot{o.value(QStringLiteral("uid")).toString(), o.value(QStringLiteral("value")).toString()});
    }
    const QJsonObject foreign = root.value(QStringLiteral("foreign")).toObject();
    for (auto it = foreign.begin(); it != foreign.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        state.foreign.insert(it.key(), ForeignEvent{o.value(QStringLiteral("etag")).toString(),
                                                    o.value(QStringLiteral("summary")).toString(),
                                                    o.value(QStringLiteral("reason")).toString()});
    }
    return state;
}

void saveState(const QString& path, const SyncState& state)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("collection"), state.collection);
    root.insert(QStringLiteral("token"), state.token);
    QJsonObject items;
    for (auto it = state.base.begin(); it != state.base.end(); ++it) {
        QJsonObject o;
        o.insert(QStringLiteral("group"), it->group == Group::Alert ? QStringLiteral("alert") : QStringLiteral("note"));
        o.insert(QStringLiteral("value"), it->value);
        o.insert(QStringLiteral("href"), it->href);
        o.insert(QStringLiteral("etag"), it->etag);
        items.insert(it.key(), o);
    }
    root.insert(QStringLiteral("items"), items);
    QJsonArray alerts;
    for (const SyncState::AlertSlot& slot : state.alerts)
        alerts.append(QJsonObject{{QStringLiteral("uid"), slot.uid}, {QStringLiteral("value"), slot.value}});
    root.insert(QStringLiteral("alerts"), alerts);
    QJsonObject foreign;
    for (auto it = state.foreign.begin(); it != state.foreign.end(); ++it) {
        QJsonObject o;
        o.insert(QStringLiteral("etag"), it->etag);
        o.insert(QStringLiteral("summary"), it->summary);
        o.insert(QStringLiteral("reason"), it->reason);
        foreign.insert(it.key(), o);
    }
    root.insert(QStringLiteral("foreign"), foreign);
    records::saveAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace calsync
