#pragma once
// Stored colours (0x00BBGGRR, or 0x800000nn for system colour nn) as the colours shown, the system
// colours taken from the palette. Stands in the main window until the colour dialog's module gives the
// program its one conversion; both follow the same mapping.
#include "settings.h"

#include <QColor>
#include <QPalette>

namespace colouradapter
{

QColor shownColour(core::StoredColour stored, const QPalette& palette);

} // namespace colouradapter
