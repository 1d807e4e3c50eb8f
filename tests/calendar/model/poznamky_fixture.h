// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the notes file's and the notes store's tests share: two days, the hand-made files, a record built
// byte by byte, a note, the ordered list the store must behave as.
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
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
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

// The store as the ordered list alone would behave, step by step as the operations are described;
// the index must never change a result.
class ReferenceStore
{
public:
    QList<Poznamka> items;

    static bool blank(const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() > 32)
                return false;
        }
        return true;
    }
    void setNote(const Poznamka& e)
    {
        bool replaced = false;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].Datum == e.Datum && items[i].Sukromna == e.Sukromna) {
                if (!blank(e.Text)) {
                    items[i] = e;
                    replaced = true;
                } else {
                    deleteNote(e.Sukromna, e.Datum);
                }
            }
        }
        if (!replaced && !e.Text.isEmpty())
            items.append(e);
    }
    void deleteNote(uint8_t kind, double date)
    {
        qsizetype last = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].Datum == date && items[i].Sukromna == kind)
                last = i;
        }
        if (last < 0)
            return;
        QList<Poznamka> rebuilt;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i != last)
                rebuilt.append(items[i]);
        }
        items = rebuilt;
    }
    bool exists(uint8_t kind, double date) const
    {
        for (const Poznamka& p : items) {
            if (p.Datum == date && p.Sukromna == kind)
                return true;
        }
        return false;
    }
    QString getNote(uint8_t kind, double date) const
    {
        QString text;
        for (const Poznamka& p : items) {
            if (p.Datum == date && p.Sukromna == kind)
                text = p.Text;
        }
        return text;
    }
    void deleteNotes(bool priv, bool business, double first, double last)
    {
        const int a = int(std::trunc(first));
        const int b = int(std::trunc(last));
        for (int d = a; d <= b; ++d) {
            if (priv)
                deleteNote(1, d);
            if (business)
                deleteNote(0, d);
        }
    }
};

// Compares element by element; NaN dates compare by their bits.
inline void expectSameItems(const QList<Poznamka>& actual, const QList<Poznamka>& expected, const std::string& where)
{
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint64_t>(actual[i].Datum), std::bit_cast<uint64_t>(expected[i].Datum))
            << where << " entry " << i;
        EXPECT_EQ(actual[i].Sukromna, expected[i].Sukromna) << where << " entry " << i;
        EXPECT_EQ(actual[i].Text, expected[i].Text) << where << " entry " << i;
    }
}
