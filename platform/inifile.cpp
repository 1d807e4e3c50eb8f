// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"

#include "platform/cp1250.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <limits>

namespace
{

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Decimal with an optional sign, fitting 32 bits.
bool parseInteger(QStringView text, int* value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return false;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    *value = int(v);
    return true;
}

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF", 3);

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    QByteArray bytes;
    try {
        bytes = records::readWholeFile(path, nullptr, records::limits::kSettings);
    } catch (const IoError& e) {
        m_loadFailure = e;
        return;
    }
    IniFile parsed = fromBytes(bytes);
    m_lines = std::move(parsed.m_lines);
    m_newLine = parsed.m_newLine;
    m_byteOrderMark = parsed.m_byteOrderMark;
}

const QString& IniFile::loadError() const
{
    static const QString none;
    return m_loadFailure ? m_loadFailure->message() : none;
}

IniFile IniFile::fromBytes(QByteArrayView bytes)
{
    IniFile ini;
    // An editor may have put a UTF-8 byte order mark before the first section; in code page 1250 it
    // would read as three letters in front of the section's name.
    if (bytes.startsWith(kByteOrderMark)) {
        ini.m_byteOrderMark = true;
        bytes = bytes.sliced(3);
    }
    const QString text = cp1250::decode(bytes);
    bool endingKnown = false;
    qsizetype start = 0;
    // A line ends at CR LF, LF or a lone CR (an old Mac editor's line end), whichever comes first.
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        QString ending;
        qsizetype next = end;
        if (end < text.size()) {
            if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
                ending = QStringLiteral("\r\n");
            else
                ending = text[end];
            next = end + ending.size();
            if (!endingKnown) {
                ini.m_newLine = ending;
                endingKnown = true;
            }
        }
        ini.m_lines.push_back(parseLine(text.mid(start, end - start), ending));
        start = next;
    }
    return ini;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    const QByteArray bytes = cp1250::encode(text);
    return m_byteOrderMark ? kByteOrderMark.toByteArray() + bytes : bytes;
}

IniFile::Line IniFile::parseLine(const QString& text, const QString& ending)
{
    Line line;
    line.text = text;
    line.ending = ending;
    const QString t = text.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = t.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (t.startsWith(u';') || t.startsWith(u'#'))
        return line;
    const qsizetype eq = t.indexOf(u'=');
    if (eq > 0) {
        line.kind = Kind::Key;
        line.name = t.left(eq).trimmed();
        line.value = t.mid(eq + 1).trimmed();
    }
    return line;
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Section && sameName(m_lines[i].name, section))
            return qsizetype(i);
    return -1;
}

qsizetype IniFile::findKey(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == Kind::Key && sameName(line.name, key))
            return qsizetype(i);
    }
    return -1;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) >= 0;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const qsizetype i = findKey(section, key);
    return i < 0 ? defaultValue : m_lines[size_t(i)].value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const qsizetype i = findKey(section, key);
    int value = 0;
    if (i < 0 || !parseInteger(m_lines[size_t(i)].value, &value))
        return defaultValue;
    return value;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::insertLine(qsizetype at, Line line)
{
    if (at > 0 && m_lines[size_t(at - 1)].ending.isEmpty())
        m_lines[size_t(at - 1)].ending = m_newLine;
    line.ending = m_newLine;
    m_lines.insert(m_lines.begin() + at, std::move(line));
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    clean = clean.trimmed();

    const qsizetype existing = findKey(section, key);
    if (existing >= 0) {
        Line& line = m_lines[size_t(existing)];
        line.text = line.text.left(line.text.indexOf(u'=') + 1) + clean;
        line.value = clean;
        return;
    }

    Line keyLine;
    keyLine.kind = Kind::Key;
    keyLine.name = key;
    keyLine.value = clean;
    keyLine.text = key + u'=' + clean;

    const qsizetype header = findSection(section);
    if (header < 0) {
        Line headerLine;
        headerLine.kind = Kind::Section;
        headerLine.name = section;
        headerLine.text = u'[' + section + u']';
        insertLine(qsizetype(m_lines.size()), std::move(headerLine));
        insertLine(qsizetype(m_lines.size()), std::move(keyLine));
        return;
    }
    qsizetype at = header + 1;
    for (qsizetype i = header + 1; i < qsizetype(m_lines.size()); ++i) {
        const Kind kind = m_lines[size_t(i)].kind;
        if (kind == Kind::Section)
            break;
        if (kind == Kind::Key)
            at = i + 1;
    }
    insertLine(at, std::move(keyLine));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::save() const
{
    if (m_loadFailure)
        throw *m_loadFailure;
    if (m_path.isEmpty())
        throw IoError(QStringLiteral("The settings file has no name"));
    records::saveAtomically(m_path, toBytes());
}
