// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one check of every record-file fuzz target: whatever bytes the file holds, a load keeps exactly
// its whole records (raising IoError only when there is a broken tail), a save of what was loaded keeps
// the damaged original beside it, and loading and saving again reproduces the saved file byte for byte.
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

template <typename Store>
void checkRecordFile(QByteArrayView bytes, const QString& fileName, qsizetype recordSize)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    const QString damaged = path + QStringLiteral(".damaged");
    QFile::remove(path);
    QFile::remove(damaged);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), bytes.size()) != bytes.size())
            return;
    }
    const bool brokenTail = bytes.size() % recordSize != 0;

    Store store;
    bool raised = false;
    try {
        store.LoadFromFile(path);
    } catch (const IoError&) {
        raised = true;
    }
    if (raised != brokenTail || store.Count() != bytes.size() / recordSize)
        std::abort();

    store.SaveToFile(path);
    const QByteArray saved = records::readWholeFile(path);
    if (saved.size() != store.Count() * recordSize)
        std::abort();
    if (brokenTail && records::readWholeFile(damaged) != bytes)
        std::abort();

    Store again;
    again.LoadFromFile(path);
    if (again.Count() != store.Count())
        std::abort();
    again.SaveToFile(path);
    if (records::readWholeFile(path) != saved)
        std::abort();
}
