// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words and bytes of RTF as the reader and the writer agree on them: the sizes and distances they
// take and give, the characters that never go into a document, the destinations the reader skips and
// how a byte decodes in its font's code page. Private to the reader (platform/rtfreader.h and its units)
// and the writer (platform/rtfwriter.cpp).
#include "platform/cp1250.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <algorithm>
#include <array>

namespace rtf::syntax
{

constexpr int kDefaultHalfPoints = 24; // RTF's default size, 12 points
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;    // 1638 points
constexpr int kMaxTwips = 31680;        // 22 inches
constexpr double kTwipsPerPixel = 15.0; // 1440 twips an inch, 96 pixels an inch

inline int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

// Characters that never go into the document: controls other than the tab, and Qt's own markers.
inline bool unwanted(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 ||
           c == 0x2029 || c == 0xFEFF;
}

// Unicode of code page 1252 bytes 0x80..0x9F; the rest of the code page is Latin-1.
inline constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Unicode of a byte in code page 1252 or, for any other code page, 1250.
inline char16_t decodeByte(unsigned char byte, int codePage)
{
    if (codePage == 1252) {
        if (byte >= 0x80 && byte < 0xA0)
            return kCp1252High[byte - 0x80];
        return byte;
    }
    return cp1250::decodeChar(byte);
}

inline bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
// 0..15, or -1 for a character that is no hexadecimal digit.
inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A destination whose group the reader passes over whole (stylesheet, info, pictures, ...).
bool isSkippedDestination(QByteArrayView word);

} // namespace rtf::syntax
