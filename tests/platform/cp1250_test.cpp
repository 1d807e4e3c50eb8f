// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, EveryByteDecodesAndEncodesBackToItself)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1250::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1250::encode(text), all);
}

TEST(Cp1250, SlovakAndCzechLettersMapToTheirBytes)
{
    struct Row {
        const char* name;
        char16_t character;
        unsigned char byte;
    };
    const Row rows[] = {
        {"s caron", u'š', 0x9A},   {"S caron", u'Š', 0x8A}, {"t caron", u'ť', 0x9D}, {"z caron", u'ž', 0x9E},
        {"l caron", u'ľ', 0xBE},   {"L caron", u'Ľ', 0xBC}, {"r caron", u'ř', 0xF8}, {"u ring", u'ů', 0xF9},
        {"o circumflex", u'ô', 0xF4}, {"a umlaut", u'ä', 0xE4}, {"euro", u'€', 0x80}, {"en dash", u'–', 0x96},
        {"l acute", u'ĺ', 0xE5},   {"R acute", u'Ŕ', 0xC0}, {"d caron", u'ď', 0xEF}, {"n caron", u'ň', 0xF2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(uint8_t(cp1250::encodeChar(r.character)), r.byte);
        EXPECT_EQ(cp1250::decodeChar(r.byte), r.character);
    }
}

TEST(Cp1250, CharacterWithoutAFormBecomesQuestionMark)
{
    EXPECT_EQ(cp1250::encode(u"Zoè ☺ ñ ë"), QByteArray("Zo? ? ? \xEB"));
    // A character beyond the Basic Multilingual Plane is one character, so one "?".
    EXPECT_EQ(cp1250::encode(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    EXPECT_FALSE(cp1250::representable(u"ñ"));
    EXPECT_TRUE(cp1250::representable(u"Ľubica, Řehoř, Ôsmy"));
}

TEST(Cp1250, LengthLimitsCountBytes)
{
    EXPECT_EQ(cp1250::byteLength(u"čšž"), 3);
    EXPECT_EQ(cp1250::truncated(QStringLiteral("Žltý kôň"), 4), QStringLiteral("Žltý"));
    EXPECT_EQ(cp1250::truncated(QStringLiteral("ab"), 10), QStringLiteral("ab"));
}
