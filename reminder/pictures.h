// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's own pictures, drawn in code so that they stay sharp at every size: the bell of the
// tray icon in its three images (0 resting, 1 and 2 the blinking ones) and the five caption buttons.
#include <QColor>
#include <QIcon>

namespace reminder
{

inline constexpr int kTrayImages = 3;

// A tray image at the sizes trays ask for (16, 22, 24, 32 and 48 pixels, each drawn for its size).
// Image 0 is the resting bell; 1 swings left with a red mark, 2 swings right: stepping 0, 1, 2 at
// 500 ms the bell rings. Any other number gives image 0.
QIcon trayImage(int image);

enum class CaptionPicture { Close, Minimise, Tray, Language, Help };
// A caption button's picture in the given ink colour.
QIcon captionPicture(CaptionPicture picture, const QColor& ink);

} // namespace reminder
