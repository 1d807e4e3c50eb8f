// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the terminal in the locale's character set: as it is under UTF-8, converted where the set has
// the letter, transliterated where it does not.
#include "platform/terminaltext.h"

#include <gtest/gtest.h>

TEST(TerminalText, WritesInTheLocalesCharacterSet)
{
    const QString text = QStringLiteral("Štědrý deň „Ľubica“ – 1…2\u00A0€");
    const struct {
        const char* codeset;
        QByteArray expected;
    } rows[] = {
        {"UTF-8", text.toUtf8()},
        {"utf8", text.toUtf8()},
        {"ANSI_X3.4-1968", "Stedry den \"Lubica\" - 1...2 ?"},
        // Latin 2 holds every Slovak and Czech letter, not the quotes, the dash, the ellipsis or the euro.
        {"ISO-8859-2", "\xA9t\xEC" "dr\xFD de\xF2 \"\xA5ubica\" - 1...2\xA0?"},
        {"a set the system does not know", "Stedry den \"Lubica\" - 1...2 ?"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.codeset);
        EXPECT_EQ(terminaltext::encode(text, r.codeset), r.expected);
    }
}
