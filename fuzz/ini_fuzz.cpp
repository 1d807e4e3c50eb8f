// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file written back unchanged is the file read, byte for byte. Then a sequence of writes of
// every kind of value (text, integer, yes/no) under sections and keys the input names: each reads back
// as written at once, every other key keeps its value, and after a save through a real file and a new
// load every written value reads back as a model of the writes says (a text as the file holds it: line
// breaks as blanks, blanks around it dropped, letters outside code page 1250 as "?").
#include "platform/cp1250.h"
#include "platform/inifile.h"
#include "platform/records.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <utility>
#include <variant>

namespace
{

// A section or key name the file format can hold: letters and digits, some of them Slovak.
QString name(FuzzedDataProvider& in)
{
    static const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_áäčďéíľňóôŕšťúýžÁČŠŽ";
    static const QString pool[] = {QStringLiteral("Moznosti"), QStringLiteral("Program"), QStringLiteral("Stavovy"),
                                   QStringLiteral("Farby"), QStringLiteral("PSlovencina"), QStringLiteral("Left")};
    if (in.ConsumeBool())
        return pool[in.ConsumeIntegralInRange<size_t>(0, std::size(pool) - 1)];
    QString out;
    const size_t length = in.ConsumeIntegralInRange<size_t>(1, 12);
    for (size_t i = 0; i < length; ++i)
        out += QChar(letters[in.ConsumeIntegralInRange<size_t>(0, std::size(letters) - 2)]);
    return out;
}

// Names match without regard to case.
using Key = std::pair<QString, QString>;
Key keyOf(const QString& section, const QString& key)
{
    return {section.toCaseFolded(), key.toCaseFolded()};
}

using Value = std::variant<QString, int, bool>;

// What a written text reads back as: line breaks as blanks, blanks around it dropped.
QString asWritten(const QString& text)
{
    QString clean = text;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    return clean.trimmed();
}

// The same once the file holds it in code page 1250.
QString asStored(const QString& text)
{
    return cp1250::decode(cp1250::encode(asWritten(text))).trimmed();
}

void check(const IniFile& ini, const std::map<Key, std::pair<Key, Value>>& model, bool stored)
{
    for (const auto& [folded, entry] : model) {
        const auto& [names, value] = entry;
        const QString& section = names.first;
        const QString& key = names.second;
        if (const QString* text = std::get_if<QString>(&value)) {
            const QString expected = stored ? asStored(*text) : asWritten(*text);
            if (ini.readString(section.toUpper(), key.toLower(), QStringLiteral("default")) != expected)
                std::abort();
        } else if (const int* number = std::get_if<int>(&value)) {
            if (ini.readInteger(section.toLower(), key.toUpper(), *number == 7 ? 8 : 7) != *number)
                std::abort();
        } else {
            const bool yes = std::get<bool>(value);
            if (ini.readBool(section, key, !yes) != yes)
                std::abort();
            if (ini.readString(section, key) != (yes ? QStringLiteral("1") : QStringLiteral("0")))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string file = in.ConsumeRandomLengthString(4096);
    const QByteArrayView bytes(file.data(), qsizetype(file.size()));
    IniFile ini = IniFile::fromBytes(bytes);
    if (ini.toBytes() != bytes)
        std::abort();

    // The last write of each key, with the names as written.
    std::map<Key, std::pair<Key, Value>> model;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        const QString section = name(in);
        const QString key = name(in);
        Value value;
        switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: {
            const std::string raw = in.ConsumeRandomLengthString(300);
            QString text = in.ConsumeBool() ? cp1250::decode(QByteArrayView(raw.data(), qsizetype(raw.size())))
                                            : QString::fromUtf8(raw.data(), qsizetype(raw.size()));
            ini.writeString(section, key, text);
            value = text;
            break;
        }
        case 1: {
            const int number = in.ConsumeIntegral<int>();
            ini.writeInteger(section, key, number);
            value = number;
            break;
        }
        default: {
            const bool yes = in.ConsumeBool();
            ini.writeBool(section, key, yes);
            value = yes;
            break;
        }
        }
        if (!ini.hasSection(section.toUpper()) || !ini.hasKey(section, key.toLower()))
            std::abort();
        model[keyOf(section, key)] = {{section, key}, value};
        check(ini, model, false);
    }

    // Saved atomically through a real file, as save() does, and read again.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    const QByteArray written = ini.toBytes();
    records::saveAtomically(path, written);
    const IniFile again(path);
    if (!again.loadError().isEmpty() || again.toBytes() != written)
        std::abort();
    check(again, model, true);
    return 0;
}
