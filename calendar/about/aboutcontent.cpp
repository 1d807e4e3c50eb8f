// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/about/aboutcontent.h"

#include "desktop/fileversion.h"
#include "desktop/suiteaddresses.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace about
{

QString VersionCaption(const TrsFileVersion& version)
{
    return version.VersionText + QStringLiteral(" build ") + QString::number(version.Build);
}

QPoint VersionTextPosition(QSize picture, QSize text)
{
    // Integer division truncates toward zero, also for a text wider than the picture.
    return {(picture.width() - text.width()) / 2, (picture.height() - text.height()) / 2 + 20};
}

Area AreaAt(QPoint p)
{
    if (p.x() >= 35 && p.x() <= 258 && p.y() >= 90 && p.y() <= 115)
        return Area::Mail;
    if (p.y() >= 120 && p.y() <= 143)
        return Area::WebPage;
    return Area::None;
}

QRect AreaRect(Area area)
{
    switch (area) {
    case Area::Mail:
        return QRect(QPoint(35, 90), QPoint(258, 115));
    case Area::WebPage:
        return QRect(QPoint(0, 120), QPoint(kPictureSize.width() - 1, 143));
    case Area::None:
        break;
    }
    return {};
}

QUrl AreaUrl(Area area)
{
    switch (area) {
    case Area::Mail:
        return desktop::mailUrl();
    case Area::WebPage:
        return desktop::webPageUrl();
    case Area::None:
        break;
    }
    return {};
}

PictureTexts Texts(Box box, Language language)
{
    const bool sk = language == Language::Slovak;
    PictureTexts t;
    switch (box) {
    case Box::Program:
        t.title = QStringLiteral("Zorvanik Pro 2.0");
        t.lines = {sk ? QStringLiteral("Kalendár s menami, sviatkami a poznámkami")
                      : QStringLiteral("Kalendář se jmény, svátky a poznámkami"),
                   sk ? QStringLiteral("© 2026 Vývojári programu Zorvanik")
                      : QStringLiteral("© 2026 Vývojáři programu Zorvanik")};
        break;
    case Box::Author:
        t.title = QStringLiteral("O autorovi");
        t.lines = sk ? QStringList{QStringLiteral("Program napísali vývojári programu Zorvanik"),
                                   QStringLiteral("pre slovenských a českých používateľov."),
                                   QStringLiteral("Napísaný v C++ s knižnicou Qt."),
                                   QStringLiteral("Slobodný softvér: GNU GPL verzie 3 alebo novšej.")}
                     : QStringList{QStringLiteral("Program napsali vývojáři programu Zorvanik"),
                                   QStringLiteral("pro slovenské a české uživatele."),
                                   QStringLiteral("Napsaný v C++ s knihovnou Qt."),
                                   QStringLiteral("Svobodný software: GNU GPL verze 3 nebo novější.")};
        break;
    case Box::Internet:
        t.title = sk ? QStringLiteral("Zorvanik na internete") : QStringLiteral("Zorvanik na internetu");
        t.lines = {sk ? QStringLiteral("Napíšte nám alebo navštívte našu stránku:")
                      : QStringLiteral("Napište nám nebo navštivte naši stránku:"),
                   desktop::mailAddress(), desktop::webPage()};
        break;
    }
    t.accessibleDescription = t.title + QStringLiteral(". ") + t.lines.join(QLatin1Char(' '));
    return t;
}

namespace
{

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The suite's mark: a calendar leaf with a red top and two rings, at the top left.
void drawLeaf(QPainter& p)
{
    const QRectF leaf(16, 14, 40, 44);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(leaf, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 13), 4, 4);
    p.drawRect(QRectF(leaf.left(), leaf.top() + 8, leaf.width(), 5));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawEllipse(QPointF(leaf.left() + 11, leaf.top() + 2), 2.5, 2.5);
    p.drawEllipse(QPointF(leaf.right() - 11, leaf.top() + 2), 2.5, 2.5);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setFont(font(20, true));
    p.drawText(QRectF(leaf.left(), leaf.top() + 13, leaf.width(), leaf.height() - 13), Qt::AlignCenter,
               QStringLiteral("24"));
}

void drawCentred(QPainter& p, const QRect& band, const QString& text, const QFont& f, const QColor& colour,
                 bool underline = false)
{
    QFont used = f;
    used.setUnderline(underline);
    p.setFont(used);
    p.setPen(colour);
    p.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

QImage Picture(Box box, Language language)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawLeaf(p);

    const PictureTexts t = Texts(box, language);
    const QColor ink(0x20, 0x20, 0x20);
    const QColor grey(0x60, 0x60, 0x60);
    const QColor link(0x10, 0x40, 0xB0);
    // The title in up to 22 pixels, smaller where the font in use would not fit it beside the leaf.
    const QRect titleRect(66, 14, 226, 30);
    QFont titleFont = font(22, true);
    while (titleFont.pixelSize() > 12 && QFontMetrics(titleFont).horizontalAdvance(t.title) > titleRect.width())
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    p.setFont(titleFont);
    p.setPen(QColor(0xA0, 0x18, 0x18));
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, t.title);
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    p.drawLine(66, 46, 284, 46);

    switch (box) {
    case Box::Program:
        // The middle stays free for the version text the box draws at every activation.
        drawCentred(p, QRect(0, 58, 300, 18), t.lines.at(0), font(12), ink);
        drawCentred(p, QRect(0, 136, 300, 16), t.lines.at(1), font(11), grey);
        break;
    case Box::Author:
        drawCentred(p, QRect(0, 70, 300, 18), t.lines.at(0), font(12), ink);
        drawCentred(p, QRect(0, 90, 300, 18), t.lines.at(1), font(12), ink);
        drawCentred(p, QRect(0, 114, 300, 18), t.lines.at(2), font(12, false), grey);
        drawCentred(p, QRect(0, 136, 300, 16), t.lines.at(3), font(11), grey);
        break;
    case Box::Internet:
        drawCentred(p, QRect(0, 62, 300, 18), t.lines.at(0), font(12), ink);
        drawCentred(p, AreaRect(Area::Mail), t.lines.at(1), font(14, true), link, true);
        drawCentred(p, AreaRect(Area::WebPage), t.lines.at(2), font(14, true), link, true);
        break;
    }
    return image;
}

} // namespace about
