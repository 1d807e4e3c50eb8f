// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 1250 (Central European) at the file boundary. Every byte decodes to one character and
// encodes back to itself; the five bytes the code page leaves unassigned (0x81, 0x83, 0x88, 0x90,
// 0x98) stand for the C1 controls of the same number. A character without a code page 1250 form
// is written as "?".
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cp1250 {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// One character; 0 when the character has no code page 1250 form ("?" is written for it).
char encodeChar(char16_t c);
char16_t decodeChar(unsigned char byte);

// True when every character of the text has a code page 1250 form.
bool representable(QStringView text);

// Number of code page 1250 bytes the text takes (one a character; a surrogate pair is one "?").
qsizetype byteLength(QStringView text);

// The longest prefix of the text whose code page 1250 form is at most maxBytes bytes.
QString truncated(const QString& text, qsizetype maxBytes);

} // namespace cp1250
