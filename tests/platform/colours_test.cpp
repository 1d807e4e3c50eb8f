// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colours.h"

#include <gtest/gtest.h>

TEST(Colours, StoredNumbersDecodeAsTheSettingsFileWritesThem)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    palette.setColor(QPalette::Highlight, QColor(0, 100, 200));
    palette.setColor(QPalette::Mid, QColor(120, 120, 120));
    struct Row {
        const char* name;
        colours::Stored stored;
        QColor expected;
    };
    const Row rows[] = {
        {"red is the lowest byte", 255, QColor(255, 0, 0)},
        {"white", 16777215, QColor(255, 255, 255)},
        {"blue is the third byte", 0xFF0000, QColor(0, 0, 255)},
        {"sky blue", 0xF0CAA6, QColor(0xA6, 0xCA, 0xF0)},
        {"window text as the file writes it", -2147483640, QColor(1, 2, 3)},
        {"window", -2147483643, QColor(250, 250, 250)},
        {"active caption", -2147483646, QColor(0, 100, 200)},
        {"inactive caption", -2147483645, QColor(120, 120, 120)},
        {"gradient of the active caption is a light highlight", -2147483621, QColor(150, 190, 230)},
        {"unknown system colour is black", colours::systemColour(200), QColor(0, 0, 0)},
        {"other top byte keeps the low bytes", 0x1F0000FF, QColor(255, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(colours::toColor(row.stored, palette), row.expected);
    }
    EXPECT_EQ(colours::systemColour(8), -2147483640);
    EXPECT_EQ(colours::systemColour(27), -2147483621);
    EXPECT_TRUE(colours::isSystem(-2147483643));
    EXPECT_FALSE(colours::isSystem(0xFFFFFF));
    EXPECT_EQ(colours::fromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Colours, BoxesListSixteenStandardFourExtendedAndTheSystemColours)
{
    EXPECT_EQ(colours::standardColours().size(), 16u);
    EXPECT_EQ(colours::extendedColours().size(), 4u);
    // Every default of the settings file is listed, so a box can show it.
    for (colours::Stored v :
         {0xFFFFFF, 0, 255, -2147483640, -2147483646, -2147483645, -2147483643, -2147483621})
        EXPECT_NE(colours::nameOf(v).at(0), u'#') << v;
    EXPECT_EQ(colours::nameOf(0x0000FF), QStringLiteral("Red"));
    EXPECT_EQ(colours::nameOf(-2147483621), QStringLiteral("Gradient Active Caption"));
    EXPECT_EQ(colours::nameOf(0x563412), QStringLiteral("#123456"));
}
