// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note symbols of the large view's day list, drawn rather than loaded: a yellow sheet for a private
// note, a blue sheet for a business note, both sheets for a day with both. 16 x 16 pixels.
#include "calendar/notes/daylist.h"

#include <QPixmap>

namespace notes
{
// An empty pixmap for NoteSymbol::None. Needs a QGuiApplication.
const QPixmap& noteSymbolPixmap(NoteSymbol symbol);
} // namespace notes
