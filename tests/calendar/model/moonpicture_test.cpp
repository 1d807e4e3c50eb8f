// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/moonpicture.h"

#include "calendar/model/moon.h"
#include "platform/datevalue.h"

#include <QImage>
#include <gtest/gtest.h>

using moonpicture::MoonSize;
using moonpicture::Span;

namespace
{

bool isBlack(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// Rows of the 64-pixel disc that are dark from `left` to `right` and lit elsewhere on the disc.
void expectRow(const QImage& image, int row, int left, int right)
{
    const auto g = moonpicture::geometry(MoonSize::ms64);
    const int e = row - g.cy;
    const int half = moonpicture::roundHalfEven(std::sqrt(double(g.r * g.r - e * e)));
    for (int x = g.cx - half; x <= g.cx + half; ++x) {
        SCOPED_TRACE(testing::Message() << "row " << row << " x " << x);
        EXPECT_EQ(isBlack(image, x, row), x >= left && x <= right);
    }
}

} // namespace

TEST(MoonPicture, RoundsHalvesToEven)
{
    struct Row {
        double x;
        int expected;
    };
    // qRound would give 1, 3, -1 and -3 for the halves.
    const Row rows[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {-0.5, 0},
                        {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const Row& row : rows)
        EXPECT_EQ(moonpicture::roundHalfEven(row.x), row.expected) << row.x;
}

TEST(MoonPicture, GeometryOfBothSizes)
{
    const auto large = moonpicture::geometry(MoonSize::ms64);
    const auto small = moonpicture::geometry(MoonSize::ms32);
    EXPECT_EQ((std::array{large.width, large.height, large.cx, large.cy, large.r}),
              (std::array{64, 64, 31, 28, 28}));
    EXPECT_EQ((std::array{small.width, small.height, small.cx, small.cy, small.r}),
              (std::array{32, 32, 15, 14, 14}));
    EXPECT_EQ(moonpicture::fullMoon(MoonSize::ms64).size(), QSize(64, 64));
    EXPECT_EQ(moonpicture::fullMoon(MoonSize::ms32).size(), QSize(32, 32));
}

// Each phase's runs on known rows of the 64-pixel picture (cx 31, cy 28, r 28). Row 28 has f = 28,
// row 38 (e = 10) has f = sqrt(684) = 26.15, row 0 (e = 28) has f = 0.
TEST(MoonPicture, ShadowRunsAtKnownPhases)
{
    struct Row {
        const char* name;
        double a;
        std::vector<Span> expected; // some of the runs
    };
    const Row rows[] = {
        {"full moon: one pixel on the left limb",
         0,
         {{28, 3, 3}, {38, 5, 5}, {18, 5, 5}, {0, 31, 31}, {56, 31, 31}}},
        {"new moon: the whole disc", 180, {{28, 3, 59}, {38, 5, 57}, {0, 31, 31}}},
        {"first quarter: the left half and the middle column", 90, {{28, 3, 31}, {38, 5, 31}}},
        {"last quarter: the middle column and the right half", 270, {{28, 31, 59}, {38, 31, 57}}},
        // c = cos 120 = -0.5: c f = -14 on row 28, -13.08 on row 38.
        {"waxing crescent: dark but for the right edge", 120, {{28, 3, 45}, {38, 5, 44}}},
        // c = cos 60 = 0.5: the dark run ends at cx - 14 and cx - 13.
        {"waxing gibbous: dark on the left limb", 60, {{28, 3, 17}, {38, 5, 18}}},
        {"waning gibbous: dark on the right limb", 300, {{28, 45, 59}, {38, 44, 57}}},
        {"waning crescent: dark but for the left edge", 240, {{28, 17, 59}, {38, 18, 57}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Span> spans = moonpicture::shadowSpans(MoonSize::ms64, row.a);
        ASSERT_EQ(spans.size(), 2u * 29);
        for (const Span& want : row.expected) {
            const auto found =
                std::find_if(spans.begin(), spans.end(), [&](const Span& s) { return s.row == want.row; });
            ASSERT_NE(found, spans.end()) << want.row;
            EXPECT_EQ(*found, want) << "row " << want.row << ": " << found->left << ".." << found->right;
        }
    }
}

TEST(MoonPicture, PaintsExactlyTheRunsBlack)
{
    struct Row {
        const char* name;
        double a;
        int row, left, right;
    };
    const Row rows[] = {
        {"new moon", 180, 28, 3, 59},        {"full moon", 0, 28, 3, 3},
        {"first quarter", 90, 38, 5, 31},    {"last quarter", 270, 38, 31, 57},
        {"waxing crescent", 120, 28, 3, 45}, {"waning crescent", 240, 38, 18, 57},
        {"waxing gibbous", 60, 28, 3, 17},   {"waning gibbous", 300, 38, 44, 57},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = moonpicture::shadedMoon(MoonSize::ms64, row.a);
        expectRow(image, row.row, row.left, row.right);
    }
    // A new moon leaves nothing lit anywhere; a full moon keeps the disc but its left limb.
    const QImage dark = moonpicture::shadedMoon(MoonSize::ms64, 180);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_TRUE(isBlack(dark, x, y)) << x << "," << y;
    const QImage full = moonpicture::shadedMoon(MoonSize::ms32, 0);
    EXPECT_TRUE(isBlack(full, 1, 14));
    EXPECT_FALSE(isBlack(full, 2, 14));
    EXPECT_FALSE(isBlack(full, 29, 14));
    EXPECT_TRUE(isBlack(full, 30, 14));
    EXPECT_TRUE(isBlack(full, 15, 29)); // below the disc
}

TEST(MoonPicture, FullMoonUsesOnlyStandardColoursInsideTheDisc)
{
    const QImage& image = moonpicture::fullMoon(MoonSize::ms64);
    const QSet<QRgb> allowed = {0xFF000000, 0xFF808080, 0xFFC0C0C0, 0xFFFFFFFF};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 31, dy = y - 28;
            ASSERT_TRUE(allowed.contains(image.pixel(x, y))) << x << "," << y;
            if (dx * dx + dy * dy > 29 * 29)
                ASSERT_TRUE(isBlack(image, x, y)) << "outside the disc " << x << "," << y;
            if (dx * dx + dy * dy < 27 * 27)
                ASSERT_FALSE(isBlack(image, x, y)) << "inside the disc " << x << "," << y;
        }
}

// The picture of a date follows the computation: dark at the new moon of 11 January 2024, lit at the
// full moon of 25 January 2024, dark on the left at the first quarter of 18 January.
TEST(MoonPicture, DatesOfKnownPhases)
{
    const double newMoon = NextMoonPhase(0, datevalue::fromYmd(2024, 1, 5));
    const double fullMoon = NextMoonPhase(2, datevalue::fromYmd(2024, 1, 20));
    EXPECT_EQ(datevalue::toDate(newMoon), QDate(2024, 1, 11));
    EXPECT_EQ(datevalue::toDate(fullMoon), QDate(2024, 1, 25));
    // The angle at a phase instant is off 0 or 180 by the Moon's latitude (up to about 5 degrees).
    EXPECT_NEAR(moonpicture::phaseAngle(newMoon), 180, 6);
    const double atFull = moonpicture::phaseAngle(fullMoon);
    EXPECT_TRUE(atFull < 6 || atFull > 354) << atFull;
    const double quarter = moonpicture::phaseAngle(datevalue::fromYmd(2024, 1, 18) + 0.5);
    EXPECT_GT(quarter, 60);
    EXPECT_LT(quarter, 120);
}
