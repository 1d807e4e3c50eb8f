// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/glyphs.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace core
{

namespace
{

// The command pictures: outlines 1.2 px wide with small filled parts, on the 16 x 16 grid.
void drawCommandGlyph(QPainter& p, Glyph glyph, const QColor& ink)
{
    const QPen line(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    auto page = [&](double x, double y) {
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + 7, y);
        path.lineTo(x + 10, y + 3);
        path.lineTo(x + 10, y + 12);
        path.lineTo(x, y + 12);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto magnifier = [&]() {
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        p.setPen(line);
    };
    auto ring = [&]() { p.drawEllipse(QRectF(1.5, 1.5, 13, 13)); };
    QFont letters(QStringLiteral("DejaVu Sans"));
    letters.setPixelSize(10);
    letters.setBold(true);

    switch (glyph) {
    case Glyph::ExportMonth:
        p.drawRect(QRectF(1.5, 2.5, 13, 11.5));
        p.setBrush(ink);
        p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
        p.setPen(Qt::NoPen);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(3.5 + col * 2.8, 6.8 + row * 2.3, 1.4, 1.2));
        break;
    case Glyph::ExportYear:
        page(5, 1.5);
        page(1.5, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (double y : {7.5, 10.0, 12.5})
            p.drawRect(QRectF(3.5, y, 6, 1));
        break;
    case Glyph::ExportNames:
        page(3, 2);
        p.setFont(letters);
        p.drawText(QRectF(3, 4.5, 10, 9), Qt::AlignCenter, QStringLiteral("A"));
        break;
    case Glyph::FindName:
        magnifier();
        p.drawLine(QPointF(4, 5), QPointF(8, 5));
        p.drawLine(QPointF(4, 7.5), QPointF(7, 7.5));
        break;
    case Glyph::FindSign: {
        magnifier();
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 1.4 : 3.2;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(6 + r * std::cos(a), 6 + r * std::sin(a));
            i ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(star);
        break;
    }
    case Glyph::MoonPhases: {
        QPainterPath outer, inner;
        outer.addEllipse(QRectF(1.5, 1.5, 13, 13));
        inner.addEllipse(QRectF(5.5, 0.5, 12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(outer.subtracted(inner));
        break;
    }
    case Glyph::Biorhythm: {
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        QPainterPath wave;
        for (int i = 0; i <= 28; ++i) {
            const QPointF point(1 + i * 0.5, 8 - 5 * std::sin(i * M_PI / 7));
            i ? wave.lineTo(point) : wave.moveTo(point);
        }
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
        break;
    }
    case Glyph::StatusLine:
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(ink);
        p.drawRect(QRectF(1.5, 10.5, 13, 3));
        p.drawLine(QPointF(3.5, 5.5), QPointF(12.5, 5.5));
        p.drawLine(QPointF(3.5, 7.5), QPointF(9.5, 7.5));
        break;
    case Glyph::Colours:
        for (const QPointF& centre : {QPointF(5.8, 5.8), QPointF(10.2, 5.8), QPointF(8, 10)})
            p.drawEllipse(centre, 4, 4);
        break;
    case Glyph::Reminder: {
        QPainterPath bell;
        bell.moveTo(3, 12);
        bell.cubicTo(4.5, 10, 4, 3, 8, 3);
        bell.cubicTo(12, 3, 11.5, 10, 13, 12);
        bell.closeSubpath();
        p.drawPath(bell);
        p.setBrush(ink);
        p.drawEllipse(QPointF(8, 13.6), 1.3, 1.3);
        p.drawLine(QPointF(8, 1.5), QPointF(8, 3));
        break;
    }
    case Glyph::Author:
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        p.drawArc(QRectF(2, 9, 12, 11), 0, 180 * 16);
        break;
    case Glyph::Program:
    case Glyph::Help:
        ring();
        p.setFont(letters);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter,
                   glyph == Glyph::Program ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    case Glyph::Web:
        ring();
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        break;
    default:
        break;
    }
}

QIcon drawGlyphIcon(Glyph glyph, const QColor& ink)
{
    const int size = 16;
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);

    auto head = [&](double tipX, double half, bool left) {
        QPainterPath path;
        const double back = left ? tipX + half : tipX - half;
        path.moveTo(tipX, 8);
        path.lineTo(back, 8 - half);
        path.lineTo(back, 8 + half);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto bar = [&](double x) { p.drawRect(QRectF(x, 3, 1.6, 10)); };

    switch (glyph) {
    case Glyph::PrevYear:
        bar(1.5);
        head(3.5, 5, true);
        head(8.5, 5, true);
        break;
    case Glyph::PrevMonth:
        head(2.5, 5, true);
        head(7.5, 5, true);
        break;
    case Glyph::PrevWeek:
        head(4, 5, true);
        bar(10.5);
        break;
    case Glyph::PrevDay:
        head(5, 4, true);
        break;
    case Glyph::Today:
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
        break;
    case Glyph::NextDay:
        head(11, 4, false);
        break;
    case Glyph::NextWeek:
        bar(3.9);
        head(12, 5, false);
        break;
    case Glyph::NextMonth:
        head(8.5, 5, false);
        head(13.5, 5, false);
        break;
    case Glyph::NextYear:
        head(7.5, 5, false);
        head(12.5, 5, false);
        bar(12.9);
        break;
    case Glyph::Switch:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.2));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(ink);
        p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
        for (double y : {7.0, 9.5, 12.0})
            p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
        break;
    default:
        drawCommandGlyph(p, glyph, ink);
        break;
    }
    return QIcon(pixmap);
}

// The pictures drawn so far, by glyph and ink: the main window and the large view show the same move
// buttons. Kept as long as the application.
class GlyphCache : public QObject
{
public:
    using QObject::QObject;
    QHash<quint64, QIcon> icons;
};

} // namespace

QIcon glyphIcon(Glyph glyph, const QColor& ink)
{
    static QPointer<GlyphCache> cache;
    if (!cache)
        cache = new GlyphCache(QCoreApplication::instance());
    const quint64 key = quint64(glyph) << 32 | ink.rgba();
    auto it = cache->icons.constFind(key);
    if (it == cache->icons.constEnd())
        it = cache->icons.insert(key, drawGlyphIcon(glyph, ink));
    return *it;
}

QToolBar* addMainToolBar(QMainWindow* window)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("tbMain"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QToolButton* addGlyphButton(QToolBar* bar, const char* name, Glyph glyph)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(glyphIcon(glyph, bar->palette().color(QPalette::WindowText)));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(button);
    return button;
}

} // namespace core
