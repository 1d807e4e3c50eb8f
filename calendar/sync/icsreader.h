// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the events of an iCalendar object (RFC 5545) as a server hands it out: lines unfolded,
// property names and parameters split off, text values unescaped. Only what the sync maps is kept; a
// reader of any input, it never fails, it leaves out what it cannot read.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace calsync
{

struct IcsProperty {
    QString name;                  // upper case: "DTSTART"
    QMap<QString, QString> params; // names upper case: {"VALUE": "DATE"}
    QString value;                 // as written (not unescaped)
};

struct IcsComponent {
    QString name; // "VEVENT", "VALARM"
    QList<IcsProperty> properties;
    QList<IcsComponent> children;

    // The first property of that name, or nullptr.
    const IcsProperty* property(const QString& name) const;
    int count(const QString& name) const;
};

// The components inside VCALENDAR (VEVENT, VTODO, VTIMEZONE...) in their order.
QList<IcsComponent> readComponents(const QByteArray& ics);

// A TEXT value with its escapes (\\ \; \, \n \N) undone.
QString unescapeText(const QString& value);

} // namespace calsync
