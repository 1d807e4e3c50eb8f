// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three boxes of the Help menu (about the program, about the author, on the internet) show and
// where, without widgets: the version text and its place, the two clickable areas of the box on the
// internet, and the texts the pictures carry, in both interface languages.
#include "namedays/calendarkinds.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

class QImage;
class TrsFileVersion;

namespace about
{

// Every box's picture is 300 × 160 pixels.
inline constexpr QSize kPictureSize{300, 160};

// "2.0.6 build 55"; a file without a version record gives " build 0".
QString VersionCaption(const TrsFileVersion& version);

// Where the version text of that size stands in the picture: centred across, halfway down plus 20
// pixels, both halvings truncating toward zero.
QPoint VersionTextPosition(QSize picture, QSize text);

// The clickable areas of the box on the internet, in picture pixels: the mail address
// (35 ≤ x ≤ 258, 90 ≤ y ≤ 115), then the web page (120 ≤ y ≤ 143, any x). The first one wins.
enum class Area { None, Mail, WebPage };
Area AreaAt(QPoint point);
// The rectangle of an area inside the picture (for keyboard focus and screen readers).
QRect AreaRect(Area area);
// What an area opens: a "mailto:" link to the authors' address, the product's web page.
QUrl AreaUrl(Area area);

enum class Box { Program, Author, Internet };

// The texts a box's picture carries, top to bottom, and the same as one sentence for screen readers.
struct PictureTexts {
    QString title;
    QStringList lines;
    QString accessibleDescription;
};
PictureTexts Texts(Box box, Language language);

// The picture of a box without the version text (white, with its texts and the suite's drawing).
QImage Picture(Box box, Language language);

} // namespace about
