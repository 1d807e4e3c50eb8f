// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/eventmapping.h"

#include "calendar/sync/eventframe.h"
#include "calendar/sync/icsreader.h"

#include "platform/civil.h"
#include "platform/icalendar.h"

namespace calsync
{
namespace
{

const QString kPrivatePrefix = QStringLiteral("note-private-");
const QString kBusinessPrefix = QStringLiteral("note-business-");

QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

QString noteUid(const NoteKey& key)
{
    return (key.isPrivate ? kPrivatePrefix : kBusinessPrefix) + QString::fromLatin1(icalendar::dateValue(key.day)) +
           uidSuffix();
}

std::optional<NoteKey> noteKeyOf(const QString& uid)
{
    if (!uid.endsWith(uidSuffix()))
        return std::nullopt;
    NoteKey key;
    QString rest;
    if (uid.startsWith(kPrivatePrefix)) {
        key.isPrivate = true;
        rest = uid.mid(kPrivatePrefix.size());
    } else if (uid.startsWith(kBusinessPrefix)) {
        key.isPrivate = false;
        rest = uid.mid(kBusinessPrefix.size());
    } else {
        return std::nullopt;
    }
    rest.chop(uidSuffix().size());
    if (rest.size() != 8)
        return std::nullopt;
    const std::optional<QDate> d = icsDate(rest);
    if (!d)
        return std::nullopt;
    key.day = civil::dayNumber(d->year(), d->month(), d->day());
    return key;
}

QString canonicalNoteText(const QString& text)
{
    return recordText(withLineFeeds(text));
}

QString mergeValues(Group group, const QString& local, const QString& remote)
{
    if (group == Group::Note)
        return canonicalNoteText(mergeTexts(local, remote));
    return mergeAlertValues(local, remote);
}

QByteArray noteEvent(const QString& uid, const QString& text, const QDateTime& stamp)
{
    QByteArray out = eventHead(uid, stamp);
    const std::optional<NoteKey> key = noteKeyOf(uid);
    const int32_t day = key ? key->day : 0;
    eventLine(out, "DTSTART;VALUE=DATE:" + icalendar::dateValue(day));
    eventLine(out, icalendar::allDayEnd(day));
    eventLine(out, "SUMMARY:" + icalendar::escapeText(text).toUtf8());
    eventLine(out, "TRANSP:TRANSPARENT");
    eventTail(out);
    return out;
}

QByteArray eventFor(const QString& uid, Group group, const QString& value, const QDateTime& stamp)
{
    if (group == Group::Note)
        return noteEvent(uid, value, stamp);
    const std::optional<AlertFields> f = parseAlertValue(value);
    return alertEvent(uid, f.value_or(AlertFields{}), stamp);
}

ReadEvent readEvent(const QByteArray& ics)
{
    ReadEvent result;
    const QList<IcsComponent> components = readComponents(ics);
    const IcsComponent* event = nullptr;
    int events = 0;
    for (const IcsComponent& c : components) {
        if (c.name != u"VEVENT")
            continue;
        ++events;
        if (!event)
            event = &c;
    }
    if (!event) {
        result.reason = QStringLiteral("no event");
        return result;
    }
    if (const IcsProperty* uid = event->property(QStringLiteral("UID")))
        result.uid = unescapeText(uid->value.trimmed());
    const IcsProperty* summary = event->property(QStringLiteral("SUMMARY"));
    result.summary = summary ? unescapeText(summary->value) : QString();
    if (result.uid.isEmpty()) {
        result.reason = QStringLiteral("no UID");
        return result;
    }
    if (noteKeyOf(result.uid)) {
        result.taken = true;
        result.group = Group::Note;
        result.value = canonicalNoteText(result.summary);
        return result;
    }
    if (events > 1) {
        result.reason = QStringLiteral("changed occurrences (RECURRENCE-ID)");
        return result;
    }
    if (std::optional<AlertFields> fields = readAlert(*event, &result.reason)) {
        result.taken = true;
        result.group = Group::Alert;
        result.value = alertValue(*fields);
    }
    return result;
}

} // namespace calsync
