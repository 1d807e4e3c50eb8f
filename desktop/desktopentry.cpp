// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopentry.h"

#include <algorithm>

namespace desktopentry
{
namespace
{

bool isReserved(QChar c)
{
    static constexpr QStringView reserved = u" \t\n\"'\\><~|&;$*?#()`";
    return reserved.contains(c);
}

// "%%" gives "%", a field code ("%f", "%U", ...) is dropped; *wasCode tells that the argument was a
// field code and nothing else.
QString expandFieldCodes(const QString& argument, bool* wasCode)
{
    QString out;
    out.reserve(argument.size());
    bool onlyCodes = !argument.isEmpty();
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] == u'%' && i + 1 < argument.size()) {
            ++i;
            if (argument[i] == u'%') {
                out += u'%';
                onlyCodes = false;
            }
            continue;
        }
        out += argument[i];
        onlyCodes = false;
    }
    *wasCode = onlyCodes;
    return out;
}

} // namespace

QString escapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\t')
            out += u"\\t";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u' ' && i == 0)
            out += u"\\s";
        else
            out += c;
    }
    return out;
}

QString unescapeValue(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[i + 1];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: out += c; continue; // kept; the next character is read on its own
        }
        ++i;
    }
    return out;
}

QString quoteExecArgument(const QString& argument)
{
    QString text = argument;
    text.replace(QStringLiteral("%"), QStringLiteral("%%"));
    const bool quote = text.isEmpty() || std::any_of(text.cbegin(), text.cend(), isReserved);
    if (!quote)
        return escapeValue(text);
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // The string escape applies to the whole value, quotes included; a leading blank cannot occur.
    return escapeValue(quoted);
}

QString execLine(const QStringList& arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& argument : arguments)
        quoted += quoteExecArgument(argument);
    return quoted.join(u' ');
}

QStringList splitExec(QStringView value, bool* ok)
{
    const QString line = unescapeValue(value);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    bool valid = true;
    auto finish = [&] {
        if (!inArgument)
            return;
        bool wasCode = false;
        QString argument = expandFieldCodes(current, &wasCode);
        if (!wasCode)
            arguments += argument;
        current.clear();
        inArgument = false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < line.size()
                       && QStringView(u"\"`$\\").contains(line[i + 1])) {
                current += line[++i];
            } else {
                current += c;
            }
        } else if (c == u' ') {
            finish();
        } else if (c == u'"') {
            inQuotes = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inQuotes)
        valid = false;
    else
        finish();
    if (ok)
        *ok = valid;
    return valid ? arguments : QStringList();
}

QHash<QString, QString> readGroup(QByteArrayView bytes)
{
    QHash<QString, QString> keys;
    bool inGroup = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == QByteArrayView("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArrayView key = line.first(equals).trimmed();
        if (key.isEmpty())
            continue;
        // Blanks after "=" are not part of the value; a value that starts with one writes it "\s".
        QByteArrayView value = line.sliced(equals + 1);
        while (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t'))
            value = value.sliced(1);
        keys.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return keys;
}

bool booleanValue(const QString& value, bool fallback)
{
    const QString v = value.trimmed().toLower();
    if (v == u"true" || v == u"1")
        return true;
    if (v == u"false" || v == u"0")
        return false;
    return fallback;
}

} // namespace desktopentry
