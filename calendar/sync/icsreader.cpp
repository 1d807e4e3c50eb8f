// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/icsreader.h"

#include <QStringList>

namespace calsync
{

const IcsProperty* IcsComponent::property(const QString& name) const
{
    for (const IcsProperty& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

int IcsComponent::count(const QString& name) const
{
    int n = 0;
    for (const IcsProperty& p : properties)
        n += p.name == name;
    return n;
}

QString unescapeText(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == u'n' || next == u'N')
            out += u'\n';
        else
            out += next; // \\ \; \, and anything else stands for itself
    }
    return out;
}

namespace
{

// The unfolded content lines: a line that begins with a blank or a tab continues the one before.
QStringList contentLines(const QByteArray& ics)
{
    QStringList lines;
    QByteArray current;
    bool have = false;
    qsizetype start = 0;
    while (start <= ics.size()) {
        qsizetype end = ics.indexOf('\n', start);
        if (end < 0)
            end = ics.size();
        QByteArray line = ics.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            current.append(line.mid(1));
        } else {
            if (have)
                lines.append(QString::fromUtf8(current));
            current = line;
            have = !line.isEmpty();
        }
        start = end + 1;
    }
    if (have)
        lines.append(QString::fromUtf8(current));
    return lines;
}

// NAME;PARAM=VALUE;PARAM="QUOTED":VALUE
bool parseLine(const QString& line, IcsProperty* property)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] != u';' && line[i] != u':')
        ++i;
    if (i == 0 || i == line.size())
        return false;
    property->name = line.left(i).toUpper();
    while (i < line.size() && line[i] == u';') {
        ++i;
        const qsizetype nameStart = i;
        while (i < line.size() && line[i] != u'=' && line[i] != u':' && line[i] != u';')
            ++i;
        const QString name = line.mid(nameStart, i - nameStart).toUpper();
        QString value;
        if (i < line.size() && line[i] == u'=') {
            ++i;
            bool quoted = false;
            while (i < line.size()) {
                const QChar c = line[i];
                if (c == u'"') {
                    quoted = !quoted;
                } else if (!quoted && (c == u';' || c == u':')) {
                    break;
                } else {
                    value += c;
                }
                ++i;
            }
        }
        property->params.insert(name, value);
    }
    if (i >= line.size() || line[i] != u':')
        return false;
    property->value = line.mid(i + 1);
    return true;
}

} // namespace

QList<IcsComponent> readComponents(const QByteArray& ics)
{
    QList<IcsComponent> top;
    QList<IcsComponent> stack; // open components inside VCALENDAR
    bool inCalendar = false;
    for (const QString& line : contentLines(ics)) {
        IcsProperty p;
        if (!parseLine(line, &p))
            continue;
        if (p.name == u"BEGIN") {
            const QString name = p.value.trimmed().toUpper();
            if (!inCalendar) {
                inCalendar = name == u"VCALENDAR";
                continue;
            }
            if (stack.size() > 16) // nothing real nests this deep
                return top;
            stack.append(IcsComponent{name, {}, {}});
        } else if (p.name == u"END") {
            const QString name = p.value.trimmed().toUpper();
            if (stack.isEmpty()) {
                if (name == u"VCALENDAR")
                    inCalendar = false;
                continue;
            }
            if (stack.last().name != name)
                continue;
            IcsComponent done = stack.takeLast();
            if (stack.isEmpty())
                top.append(done);
            else
                stack.last().children.append(done);
        } else if (!stack.isEmpty()) {
            stack.last().properties.append(p);
        }
    }
    return top;
}

} // namespace calsync
