// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/noteicons.h"

#include <QPainter>

namespace notes
{

namespace
{

void sheet(QPainter& p, const QRectF& r, const QColor& fill)
{
    const double fold = 3.5;
    QPolygonF outline;
    outline << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
            << r.bottomRight() << r.bottomLeft();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(fill);
    p.drawPolygon(outline);
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    for (double y = r.top() + 4; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

QPixmap draw(NoteSymbol symbol)
{
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    if (symbol == NoteSymbol::None)
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(255, 221, 87), blue(120, 170, 235);
    switch (symbol) {
    case NoteSymbol::Private:
        sheet(p, QRectF(2.5, 1.5, 11, 13), yellow);
        break;
    case NoteSymbol::Business:
        sheet(p, QRectF(2.5, 1.5, 11, 13), blue);
        break;
    case NoteSymbol::Both:
        sheet(p, QRectF(0.5, 0.5, 9.5, 11.5), yellow);
        sheet(p, QRectF(5.5, 3.5, 9.5, 11.5), blue);
        break;
    case NoteSymbol::None:
        break;
    }
    return pixmap;
}

} // namespace

const QPixmap& noteSymbolPixmap(NoteSymbol symbol)
{
    static const QPixmap pixmaps[] = {draw(NoteSymbol::None), draw(NoteSymbol::Private), draw(NoteSymbol::Business),
                                      draw(NoteSymbol::Both)};
    return pixmaps[int(symbol)];
}

} // namespace notes
