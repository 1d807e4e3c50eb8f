// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sky/biorhythm.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace biorhythm
{

int cycleValue(int days, int period)
{
    const int v = days % period;
    return int(std::ceil(std::sin(2 * std::numbers::pi * v / period) * kAmplitude));
}

namespace
{

// The marker of a cycle at point (x, y), when the day's value calls for it.
bool wantsMarker(Cycle cycle, int day, int value)
{
    if (cycle == Mental)
        return value == 59 || value == 60;
    return day > 5 && (value == -59 || value == -60);
}

std::vector<QPoint> markerAt(Cycle cycle, QPoint p)
{
    const int x = p.x(), y = p.y();
    switch (cycle) {
    case Physical:
        return {{x + 5, y + 5}, {x + 10, y + 10}};
    case Psychical:
        return {{x, y + 10}, {x + 6, y + 10}, {x + 3, y + 5}};
    case Mental:
        return {{x + 3, y + 5}, {x, y + 8}, {x + 3, y + 11}, {x + 6, y + 8}};
    }
    return {};
}

QFont chartFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(pointSize);
    font.setItalic(italic);
    return font;
}

// Text written with its top left corner at p, as the chart places its words.
void textAt(QPainter& painter, QPoint p, const QString& text)
{
    painter.drawText(QRect(p, QSize(400, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void drawMarker(QPainter& painter, Cycle cycle, const std::vector<QPoint>& corners)
{
    if (cycle == Physical)
        painter.drawRect(QRect(corners[0], corners[1]));
    else
        painter.drawPolygon(QPolygon(QList<QPoint>(corners.begin(), corners.end())));
}

} // namespace

Chart layoutChart(const QDate& birth, const QDate& shown, const QDate& today,
                  const std::array<bool, kCycleCount>& checked, bool slovak)
{
    Chart chart;
    const int n = shown.daysInMonth();
    chart.daysInMonth = n;
    for (int day = 1; day <= n; ++day) {
        const int x = dayX(day, n);
        chart.tickX.push_back(x);
        if (day == today.day() && shown.month() == today.month())
            chart.todayX = x;
        if (day % 2 == 1)
            chart.dayNumbers.push_back({x - 5, kAxisY + 5});
    }
    chart.lowLabel = slovak ? QStringLiteral("Nízka energia") : QStringLiteral("Nízká energie");
    chart.highLabel = slovak ? QStringLiteral("Vysoká energia") : QStringLiteral("Vysoká energie");

    const QDate first(shown.year(), shown.month(), 1);
    for (int c = 0; c < kCycleCount; ++c) {
        if (!checked[c])
            continue;
        Chart::Curve curve{Cycle(c), {}, {}, {}};
        for (int day = 1; day <= n; ++day) {
            const int d = int(birth.daysTo(first.addDays(day - 1)));
            const int value = cycleValue(d, kPeriod[c]);
            const QPoint p(dayX(day, n), kAxisY - value);
            curve.points.push_back(p);
            if (!curve.markerDay && wantsMarker(Cycle(c), day, value)) {
                curve.markerDay = day;
                curve.marker = markerAt(Cycle(c), p);
            }
        }
        chart.curves.push_back(std::move(curve));
    }
    return chart;
}

std::array<QColor, kCycleCount> defaultColours()
{
    return {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255)};
}

void paintChart(QPainter& painter, const Chart& chart, const std::array<QColor, kCycleCount>& colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(chartFont(9, true));
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);

    painter.setPen(QPen(Qt::black, 1));
    for (int x : chart.tickX)
        painter.drawLine(x, kAxisY - 2, x, kAxisY + 2);
    if (chart.todayX)
        painter.drawLine(*chart.todayX, kAxisY - 10, *chart.todayX, kAxisY + 10);
    for (std::size_t i = 0; i < chart.dayNumbers.size(); ++i)
        textAt(painter, chart.dayNumbers[i], QString::number(2 * i + 1));
    textAt(painter, {10, kHeight - 18}, chart.lowLabel);
    textAt(painter, {kWidth - 100, 5}, chart.highLabel);

    for (const Chart::Curve& curve : chart.curves) {
        const QColor colour = colours[curve.cycle];
        painter.setBrush(Qt::white);
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            if (curve.markerDay && std::size_t(*curve.markerDay) == i + 1) {
                painter.setPen(QPen(colour, 2));
                drawMarker(painter, curve.cycle, curve.marker);
            }
            painter.setPen(QPen(colour, 3));
            if (i > 0)
                painter.drawLine(curve.points[i - 1], curve.points[i]);
        }
        painter.setBrush(Qt::NoBrush);
    }

    painter.setPen(QPen(Qt::black, 1));
    if (!chart.tickX.empty())
        painter.drawLine(chart.tickX.front(), kAxisY, chart.tickX.back(), kAxisY);
    painter.restore();
}

QImage chartImage(const Chart& chart, const std::array<QColor, kCycleCount>& colours, int scale)
{
    scale = std::max(scale, 1);
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    paintChart(painter, chart, colours);
    return image;
}

QImage legendImage(const std::array<QColor, kCycleCount>& colours, bool slovak)
{
    QImage image(121, 89, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(chartFont(7, false));
    const QString names[kCycleCount] = {
        slovak ? QStringLiteral("Fyzický") : QStringLiteral("Fyzickej"),
        slovak ? QStringLiteral("Psychický") : QStringLiteral("Psychickej"),
        slovak ? QStringLiteral("Duševný") : QStringLiteral("Duševní"),
    };
    const std::vector<QPoint> symbols[kCycleCount] = {
        {{15, 5}, {20, 10}},
        {{15, 25}, {21, 25}, {18, 20}},
        {{18, 35}, {15, 38}, {18, 41}, {21, 38}},
    };
    const int textY[kCycleCount] = {0, 15, 30};
    for (int c = 0; c < kCycleCount; ++c) {
        painter.setPen(QPen(colours[c], 1));
        painter.setBrush(colours[c]);
        drawMarker(painter, Cycle(c), symbols[c]);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        textAt(painter, {23, textY[c]}, names[c]);
    }
    return image;
}

QImage printPage(const QImage& chart, const std::array<QColor, kCycleCount>& colours, bool slovak)
{
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(QPoint(0, 16), chart);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 16, kWidth - 1, kHeight - 1));
    painter.drawImage(QPoint(176, 184), legendImage(colours, slovak));
    return page;
}

} // namespace biorhythm
