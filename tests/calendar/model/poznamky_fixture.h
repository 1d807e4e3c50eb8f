// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the notes file's and the notes store's tests share: two days, the hand-made files, a record built
// byte by byte, a note.
// Fixtures (tests/calendar/notes/fixtures), each a hand-made notes.dat:
//   two-notes.dat             a private and a business note of 13.11.2024, the first with Slovak letters
//   duplicate-notes.dat       three private notes of 13.11.2024 with another day's note between them
//   odd-fields.dat            kind 7, a NaN date, a date with a time of day, -0.0, a date before year 1,
//                             a full 255-byte text of every byte value 1..255, an empty text
//   truncated-record.dat      one whole record and the first 100 bytes of a second
//   shorter-than-a-record.dat 271 bytes: not even one record
//   bytes-after-text.dat      length 3 with more characters behind the text and junk in the padding
#include "calendar/model/poznamky.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstdint>

inline constexpr double k13Nov2024 = 45609;
inline constexpr double k14Nov2024 = 45610;

inline QString fixture(const char* name)
{
    return QStringLiteral(NOTES_FIXTURES "/") + QString::fromLatin1(name);
}

// One record built byte by byte, independently of the store's writer.
inline QByteArray record(double datum, uint8_t kind, const QByteArray& text)
{
    QByteArray r(272, '\0');
    const uint64_t bits = std::bit_cast<uint64_t>(datum);
    for (int i = 0; i < 8; ++i)
        r[i] = char(bits >> (8 * i));
    r[8] = char(kind);
    r[9] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        r[10 + i] = text[i];
    return r;
}

inline Poznamka note(double datum, uint8_t kind, const QString& text)
{
    return Poznamka{datum, kind, text};
}
