// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Desktop Entry file format (freedesktop.org Desktop Entry Specification 1.5), as far as the suite's
// start-up entries need it: the value escapes, the quoting of Exec arguments, and a reader of the
// [Desktop Entry] group that survives any bytes. Desktop entries are UTF-8, the one file kind of the
// suite that is not code page 1250.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace desktopentry
{

// A value of type string: backslash, newline, tab and carriage return escaped, and a leading blank
// written "\s" (a reader drops the blanks around "=").
QString escapeValue(const QString& value);
// The reverse: "\s", "\n", "\t", "\r" and "\\" decoded; any other backslash is kept as it stands.
QString unescapeValue(QStringView value);

// One argument of Exec as it stands in the file: "%" doubled (a field code otherwise), in double quotes
// with '"', '`', '$' and '\' backslash-escaped when it holds a reserved character or is empty, and then
// escaped as a string value (so a backslash in a quoted argument is written as four).
QString quoteExecArgument(const QString& argument);
// Exec as a command line of such arguments.
QString execLine(const QStringList& arguments);
// The arguments of an Exec value as read from the file (string escapes still in it). An unterminated
// quote or a reserved character outside quotes makes the line invalid: *ok false and no arguments.
// Field codes ("%f", "%u", ...) are dropped and "%%" gives "%".
QStringList splitExec(QStringView value, bool* ok = nullptr);

// The keys of the [Desktop Entry] group, values as in the file (string escapes still in them). Comment
// and blank lines, other groups and lines that are not "key=value" are passed over; of a key given
// twice the last counts.
QHash<QString, QString> readGroup(QByteArrayView bytes);

// A Boolean value as desktops read it: "true"/"1" and "false"/"0" (blanks around it and the case do
// not matter); anything else is `fallback`.
bool booleanValue(const QString& value, bool fallback);

} // namespace desktopentry
