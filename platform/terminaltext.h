// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text for the terminal: written in the character set of the user's locale, as the programs of the
// system write theirs. Under a UTF-8 locale the text goes out as it is; under another (C, POSIX,
// ISO-8859-2...) each character the set has is converted and each it lacks is transliterated: the
// letter without its accent ("č" as "c"), the typographic quotes and dashes as their plain forms, the
// rest as "?". Never raw UTF-8 bytes into a terminal that cannot show them.
#include <QByteArray>
#include <QString>

#include <cstdio>

namespace terminaltext
{

// The locale's character set as the C library names it ("UTF-8", "ANSI_X3.4-1968", "ISO-8859-2"), from
// LC_ALL, LC_CTYPE and LANG. A locale that is named but not installed gives the set its name carries
// (".UTF-8"), else UTF-8; the C locale gives ASCII.
QByteArray localeCodeset();

// The text in that character set.
QByteArray encode(const QString& text, const QByteArray& codeset);

// Writes the text to the stream in the locale's character set and flushes it; false when the stream
// failed (a full disk, a closed pipe).
bool write(std::FILE* stream, const QString& text);

} // namespace terminaltext
