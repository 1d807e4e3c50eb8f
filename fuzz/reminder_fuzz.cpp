// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reminder.dat: the reader takes any bytes; what it reads, the writer writes as one record of the
// fixed size, and reading that back gives the same record (the write is a fixed point). Through the
// file, a load keeps exactly the whole records and a save of the loaded list writes them back.
#include "platform/records.h"
#include "reminder/alerts/event.h"
#include "reminder/alerts/remind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace reminder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype whole = bytes.size() / TEvent::RecordSize;

    records::Reader reader(bytes);
    QByteArray rewritten;
    for (qsizetype i = 0; i < whole; ++i) {
        const TEvent e = readEvent(reader);
        if (!reader.ok())
            std::abort();
        const QByteArray once = encodeEvent(e);
        if (once.size() != TEvent::RecordSize)
            std::abort();
        records::Reader again(once);
        if (encodeEvent(readEvent(again)) != once)
            std::abort();
        rewritten += once;
    }

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".damaged"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return 0;
    }
    TReminder list;
    list.LoadFromFile(path);
    if (list.Count() != whole)
        std::abort();
    list.SaveToFile(path);
    if (records::readWholeFile(path) != rewritten)
        std::abort();
    // A file with a broken tail is kept whole beside the new one.
    if (bytes.size() % TEvent::RecordSize != 0 && records::readWholeFile(path + QStringLiteral(".damaged")) != bytes)
        std::abort();
    return 0;
}
