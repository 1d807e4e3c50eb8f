// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/biorhythm.h"

#include "tests/support/guiapp.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace biorhythm;

namespace
{
constexpr std::array<bool, 3> kAll = {true, true, true};
const QDate kBirth(1970, 1, 1);

QRgb rgb(const QImage& image, QPoint p)
{
    return image.pixel(p) & 0xFFFFFF;
}
} // namespace

TEST(Biorhythm, DayScale)
{
    struct Row {
        const char* name;
        QDate month;
        int ticks, step;
    };
    const Row rows[] = {
        {"February of a common year", QDate(2027, 2, 1), 28, 15},
        {"February of a leap year", QDate(2024, 2, 1), 29, 14},
        {"30 days", QDate(2026, 11, 1), 30, 14},
        {"31 days", QDate(2026, 12, 1), 31, 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Chart chart = layoutChart(kBirth, row.month, QDate(2026, 6, 15), kAll, true);
        ASSERT_EQ(int(chart.tickX.size()), row.ticks);
        for (int n = 1; n <= row.ticks; ++n)
            EXPECT_EQ(chart.tickX[n - 1], row.step * n + 20);
        ASSERT_EQ(int(chart.dayNumbers.size()), (row.ticks + 1) / 2);
        EXPECT_EQ(chart.dayNumbers[0], QPoint(row.step + 15, 85));
    }
}

TEST(Biorhythm, TodayLineInTheSameMonthOfEveryYear)
{
    struct Row {
        const char* name;
        QDate shown, today;
        std::optional<int> x;
    };
    const Row rows[] = {
        {"this month", QDate(2026, 12, 1), QDate(2026, 12, 24), 13 * 24 + 20},
        {"the same month of another year", QDate(1999, 12, 31), QDate(2026, 12, 24), 13 * 24 + 20},
        {"another month", QDate(2026, 11, 1), QDate(2026, 12, 24), std::nullopt},
        {"the last day of February", QDate(2027, 2, 1), QDate(2026, 2, 28), 15 * 28 + 20},
        {"a day the shown month lacks", QDate(2027, 2, 1), QDate(2024, 2, 29), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(layoutChart(kBirth, row.shown, row.today, kAll, true).todayX, row.x);
    }
}

TEST(Biorhythm, CycleValues)
{
    struct Row {
        int days, period, value;
    };
    const Row rows[] = {
        {0, 22, 0},      {8, 32, 61},   {24, 32, -60}, // sin = 1 gives ceil(60.5) = 61; sin = -1 gives -60
        {1, 22, 18},     {-1, 22, -17}, {-1263, 22, -32},
        {-1262, 27, 61}, {11, 22, 1}, // sin(pi) is a hair above 0 in doubles: the ceiling makes it 1
    };
    for (const Row& row : rows)
        EXPECT_EQ(cycleValue(row.days, row.period), row.value) << row.days << " mod " << row.period;
}

// Birth 1.1.1970. December 2026 and February 2027, worked out by hand from the formulas.
TEST(Biorhythm, PointsAndMarkers)
{
    struct Row {
        const char* name;
        QDate month;
        Cycle cycle;
        QPoint first;
        std::optional<int> markerDay;
        QPoint markerPoint;
    };
    const Row rows[] = {
        {"physical, December", QDate(2026, 12, 1), Physical, {33, 112}, 19, {267, 139}},
        {"psychical, December", QDate(2026, 12, 1), Psychical, {33, 107}, 23, {319, 140}},
        {"mental, December", QDate(2026, 12, 1), Mental, {33, 122}, 20, {280, 20}},
        {"physical, February: -59 on days 1 and 2 is too early",
         QDate(2027, 2, 1),
         Physical,
         {35, 139},
         23,
         {365, 139}},
        {"mental, February", QDate(2027, 2, 1), Mental, {35, 103}, 22, {350, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Chart chart = layoutChart(kBirth, row.month, QDate(2026, 12, 24), kAll, true);
        ASSERT_EQ(chart.curves.size(), 3u);
        const Chart::Curve& curve = chart.curves[row.cycle];
        EXPECT_EQ(curve.cycle, row.cycle);
        EXPECT_EQ(curve.points.front(), row.first);
        EXPECT_EQ(curve.markerDay, row.markerDay);
        ASSERT_TRUE(curve.markerDay);
        EXPECT_EQ(curve.points[*curve.markerDay - 1], row.markerPoint);
        const QPoint p = row.markerPoint;
        const std::vector<QPoint> corners[] = {
            {p + QPoint(5, 5), p + QPoint(10, 10)},
            {p + QPoint(0, 10), p + QPoint(6, 10), p + QPoint(3, 5)},
            {p + QPoint(3, 5), p + QPoint(0, 8), p + QPoint(3, 11), p + QPoint(6, 8)},
        };
        EXPECT_EQ(curve.marker, corners[row.cycle]);
    }
}

TEST(Biorhythm, MonthBeforeTheBirthDrawsContinuousCurves)
{
    const Chart chart = layoutChart(QDate(2030, 5, 17), QDate(2026, 12, 1), QDate(2026, 12, 24), kAll, true);
    const int expected[3][3] = {{-32, -45, -55}, {60, 61, 58}, {-11, -23, -33}};
    for (int c = 0; c < 3; ++c)
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(chart.curves[c].points[n].y(), kAxisY - expected[c][n]) << c << " day " << n + 1;
}

TEST(Biorhythm, OnlyCheckedCurvesAndLabelsInTheLanguage)
{
    const Chart none =
        layoutChart(kBirth, QDate(2026, 12, 1), QDate(2026, 12, 24), {false, false, false}, false);
    EXPECT_TRUE(none.curves.empty());
    EXPECT_EQ(none.lowLabel, QStringLiteral("Nízká energie"));
    EXPECT_EQ(none.highLabel, QStringLiteral("Vysoká energie"));
    const Chart mental =
        layoutChart(kBirth, QDate(2026, 12, 1), QDate(2026, 12, 24), {false, false, true}, true);
    ASSERT_EQ(mental.curves.size(), 1u);
    EXPECT_EQ(mental.curves[0].cycle, Mental);
    EXPECT_EQ(mental.lowLabel, QStringLiteral("Nízka energia"));
    EXPECT_EQ(mental.highLabel, QStringLiteral("Vysoká energia"));
}

TEST(Biorhythm, PaintedPixels)
{
    ASSERT_TRUE(ensureGuiApp());
    const auto colours = defaultColours();
    const Chart chart = layoutChart(kBirth, QDate(2026, 12, 1), QDate(2026, 12, 24), kAll, true);
    const QImage image = chartImage(chart, colours);
    ASSERT_EQ(image.size(), QSize(465, 161));
    EXPECT_EQ(rgb(image, {0, 0}), 0xFFFFFFu);
    // A tick, the today line's ends, the axis.
    EXPECT_EQ(rgb(image, {13 * 2 + 20, 78}), 0u);
    EXPECT_EQ(rgb(image, {13 * 24 + 20, 70}), 0u);
    EXPECT_EQ(rgb(image, {13 * 24 + 20, 90}), 0u);
    EXPECT_EQ(rgb(image, {13 * 23 + 20, 70}), 0xFFFFFFu); // no line on another day
    EXPECT_EQ(rgb(image, {13 * 10 + 26, 80}), 0u);
    // Curves in their colours at day 1 (the physical point 33,112; mental 33,122), markers outlined.
    EXPECT_EQ(image.pixelColor(33, 112), colours[Physical]);
    EXPECT_EQ(image.pixelColor(33, 122), colours[Mental]);
    EXPECT_EQ(image.pixelColor(267 + 10, 139 + 7), colours[Physical]); // square's right edge
    EXPECT_EQ(image.pixelColor(267 + 8, 139 + 8), QColor(Qt::white));  // its white inside
    EXPECT_EQ(image.pixelColor(280 + 3, 20 + 11), colours[Mental]);    // diamond's bottom

    const QImage bare =
        chartImage(layoutChart(kBirth, QDate(2026, 12, 1), QDate(2026, 12, 24), {}, true), colours);
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            const QColor c = bare.pixelColor(x, y);
            ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue())
                << "a coloured pixel at " << x << "," << y;
        }
}

TEST(Biorhythm, PrintPageLayout)
{
    ASSERT_TRUE(ensureGuiApp());
    const auto colours = defaultColours();
    QImage chart(465, 161, QImage::Format_RGB32);
    chart.fill(Qt::black);
    const QImage page = printPage(chart, colours, false);
    ASSERT_EQ(page.size(), QSize(474, 310));
    EXPECT_EQ(rgb(page, {10, 10}), 0xFFFFFFu); // above the chart
    EXPECT_EQ(rgb(page, {0, 16}), 0xFFFFFFu);  // the white frame
    EXPECT_EQ(rgb(page, {464, 176}), 0xFFFFFFu);
    EXPECT_EQ(rgb(page, {1, 17}), 0u);           // the chart inside it
    EXPECT_EQ(rgb(page, {465, 100}), 0xFFFFFFu); // right of the chart
    // The legend's symbols filled in the cycles' colours.
    EXPECT_EQ(page.pixelColor(176 + 17, 184 + 7), colours[Physical]);
    EXPECT_EQ(page.pixelColor(176 + 18, 184 + 23), colours[Psychical]);
    EXPECT_EQ(page.pixelColor(176 + 18, 184 + 38), colours[Mental]);
}
