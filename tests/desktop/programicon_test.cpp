// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/programicon.h"
#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

namespace
{

struct IconRow {
    const char* name;
    const char* id;
};

// Outside an installed icon theme the programs show the sizes they carry, each drawn from its own PNG
// (not one picture scaled), so that the 16-pixel icon of the title bar and the tray stays sharp.
TEST(ProgramIcon, CarriedSizesStandInForTheThemeOutsideAnInstall)
{
    ASSERT_TRUE(ensureGuiApp());
    QIcon::setThemeSearchPaths({});
    for (const IconRow& row : {IconRow{"main program", "sk.zorvanik.Zorvanik"},
                               IconRow{"reminder", "sk.zorvanik.Reminder"}}) {
        SCOPED_TRACE(row.name);
        const QIcon icon = desktop::programIcon(QString::fromLatin1(row.id));
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage small = icon.pixmap(QSize(16, 16)).toImage();
        EXPECT_EQ(small.size(), QSize(16, 16));
        EXPECT_GT(qAlpha(small.pixel(8, 8)), 0) << "the 16-pixel icon is not empty in its middle";
    }
}

TEST(ProgramIcon, UnknownProgramHasNoIcon)
{
    ASSERT_TRUE(ensureGuiApp());
    QIcon::setThemeSearchPaths({});
    EXPECT_TRUE(desktop::programIcon(QStringLiteral("sk.zorvanik.Unknown")).isNull());
}

} // namespace
