// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace reminder
{
namespace
{

// The bell on a 16-unit grid, scaled to `size` pixels; `swing` tilts it (degrees) about its hanger.
void drawBell(QPainter& p, int size, qreal swing, bool ringing)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    p.scale(unit, unit);
    p.translate(8, 1.5);
    p.rotate(swing);
    p.translate(-8, -1.5);

    QPainterPath bell;
    bell.moveTo(8, 1.5);
    bell.cubicTo(4.6, 1.5, 3.6, 4.2, 3.6, 7.2);
    bell.lineTo(3.6, 9.6);
    bell.cubicTo(3.6, 10.8, 2.2, 11.4, 1.6, 12.4);
    bell.lineTo(14.4, 12.4);
    bell.cubicTo(13.8, 11.4, 12.4, 10.8, 12.4, 9.6);
    bell.lineTo(12.4, 7.2);
    bell.cubicTo(12.4, 4.2, 11.4, 1.5, 8, 1.5);
    bell.closeSubpath();

    const QColor outline(0x5a, 0x3a, 0x00);
    const QColor body = ringing ? QColor(0xff, 0xc8, 0x1e) : QColor(0xe0, 0xa0, 0x10);
    p.setPen(QPen(outline, size <= 16 ? 1.1 : 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPath(bell);
    // The clapper under the rim and a highlight on the body.
    p.setBrush(outline);
    p.drawEllipse(QPointF(8, 13.6), 1.6, 1.6);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.6, 5.2), QPointF(5.3, 8.8));
}

QPixmap trayPixmap(int image, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (image == 1 || image == 2) {
        const qreal swing = image == 1 ? -16 : 16;
        p.save();
        drawBell(p, size, swing, true);
        p.restore();
        // A red mark on the side away from the swing, where a ringing bell's sound goes.
        p.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 16.0;
        p.scale(unit, unit);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x10, 0x10));
        p.drawEllipse(QPointF(image == 1 ? 13.2 : 2.8, 3.6), 2.6, 2.6);
        p.setBrush(Qt::white);
        const qreal x = image == 1 ? 13.2 : 2.8;
        p.drawRect(QRectF(x - 0.45, 2.0, 0.9, 2.0));
        p.drawRect(QRectF(x - 0.45, 4.5, 0.9, 0.8));
    } else {
        drawBell(p, size, 0, false);
    }
    return pixmap;
}

} // namespace

QIcon trayImage(int image)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 44, 48, 64}) // 44 and 64: panels of 22 and 32 pixels at scale 2
        icon.addPixmap(trayPixmap(image, size));
    return icon;
}

QIcon captionPicture(CaptionPicture picture, const QColor& ink)
{
    QIcon icon;
    for (int size : {12, 16, 24}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 12.0;
        p.scale(unit, unit);
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        switch (picture) {
        case CaptionPicture::Close:
            p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
            p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
            break;
        case CaptionPicture::Minimise:
            p.drawLine(QPointF(2.5, 9.5), QPointF(9.5, 9.5));
            break;
        case CaptionPicture::Tray:
            // An arrow down into a tray.
            p.drawLine(QPointF(6, 1.5), QPointF(6, 7));
            p.drawPolyline(QPolygonF({QPointF(3.5, 4.8), QPointF(6, 7.3), QPointF(8.5, 4.8)}));
            p.drawPolyline(QPolygonF({QPointF(1.5, 7.5), QPointF(1.5, 10.5), QPointF(10.5, 10.5), QPointF(10.5, 7.5)}));
            break;
        case CaptionPicture::Language: {
            // A globe.
            p.setPen(QPen(ink, 1.1));
            p.drawEllipse(QPointF(6, 6), 4.6, 4.6);
            p.drawEllipse(QPointF(6, 6), 2.0, 4.6);
            p.drawLine(QPointF(1.4, 6), QPointF(10.6, 6));
            break;
        }
        case CaptionPicture::Help: {
            QFont font = p.font();
            font.setBold(true);
            font.setPixelSize(11);
            p.setFont(font);
            p.drawText(QRectF(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace reminder
