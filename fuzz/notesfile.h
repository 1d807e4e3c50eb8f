// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes of a notes.dat made of any bytes, as the program loads them (the whole records; a broken
// tail is left out, as the large view leaves it).
#include "calendar/model/poznamky.h"
#include "platform/ioerror.h"

#include <QFile>
#include <QTemporaryDir>

inline Poznamky notesOfBytes(QByteArrayView bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky store;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size())
            return store;
    }
    try {
        store.LoadFromFile(path);
    } catch (const IoError&) {
    }
    return store;
}
