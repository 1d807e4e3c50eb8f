// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/programicon.h"
#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include <algorithm>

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

// Read ahead on a thread of its own, the icon is the one programIcon reads from the files: the same
// sizes, each with the same pixels; a program that carries none has none either way.
TEST(ProgramIcon, ReadAheadGivesTheIconOfTheFiles)
{
    ASSERT_TRUE(ensureGuiApp());
    QIcon::setThemeSearchPaths({});
    for (const IconRow& row : {IconRow{"main program", "sk.zorvanik.Zorvanik"},
                               IconRow{"reminder", "sk.zorvanik.Reminder"},
                               IconRow{"unknown program", "sk.zorvanik.Unknown"}}) {
        SCOPED_TRACE(row.name);
        desktop::ProgramIconRead read(QString::fromLatin1(row.id));
        const QIcon ahead = read.icon();
        const QIcon files = desktop::programIcon(QString::fromLatin1(row.id));
        ASSERT_EQ(ahead.isNull(), files.isNull());
        QList<QSize> aheadSizes = ahead.availableSizes(), fileSizes = files.availableSizes();
        const auto bySide = [](const QSize& a, const QSize& b) { return a.width() < b.width(); };
        std::sort(aheadSizes.begin(), aheadSizes.end(), bySide);
        std::sort(fileSizes.begin(), fileSizes.end(), bySide);
        EXPECT_EQ(aheadSizes, fileSizes);
        for (const QSize& size : fileSizes) {
            SCOPED_TRACE(size.width());
            EXPECT_EQ(ahead.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                      files.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        }
    }
}

TEST(ProgramIcon, UnknownProgramHasNoIcon)
{
    ASSERT_TRUE(ensureGuiApp());
    QIcon::setThemeSearchPaths({});
    EXPECT_TRUE(desktop::programIcon(QStringLiteral("sk.zorvanik.Unknown")).isNull());
}

} // namespace
