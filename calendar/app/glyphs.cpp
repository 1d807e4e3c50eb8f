#include "calendar/app/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QMainWindow>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace core
{

QIcon glyphIcon(Glyph glyph, const QColor& ink)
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
    }
    return QIcon(pixmap);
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
