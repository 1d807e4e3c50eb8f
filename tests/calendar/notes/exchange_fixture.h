// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the notes exchange's and the session's tests share: a day's value, a selection of every note, a
// temporary folder.
#include "calendar/notes/notesexchange.h"
#include "platform/datevalue.h"

#include <QDate>
#include <QTemporaryDir>

using notes::Selection;

inline double day(int y, int m, int d)
{
    return datevalue::fromYmd(y, m, d);
}

inline Selection everything()
{
    return Selection{true, true, QDate(1, 1, 1), QDate(9999, 12, 31)};
}

struct Dir {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};
