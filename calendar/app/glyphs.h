// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images of the move buttons of the main window and the large view, drawn rather than loaded:
// arrow heads pointing left or right, a dot for today and a large window for the switch of views, and
// the pictures of the large view's command buttons in the same line style.
#include <QColor>
#include <QIcon>

class QMainWindow;
class QToolBar;
class QToolButton;

namespace core
{

enum class Glyph {
    PrevYear,
    PrevMonth,
    PrevWeek,
    PrevDay,
    Today,
    NextDay,
    NextWeek,
    NextMonth,
    NextYear,
    Switch,
    // The large view's command buttons.
    ExportMonth, // a month's page
    ExportYear,  // pages stacked
    ExportNames, // a page with a letter
    FindName,    // a magnifier over a line of text
    FindSign,    // a magnifier over a star
    MoonPhases,  // a crescent
    Biorhythm,   // a wave over its axis
    StatusLine,  // a window with its status line
    Colours,     // three overlapping circles (in ink, as every picture)
    Reminder,    // a bell
    Author,      // a person
    Program,     // "i" in a circle
    Web,         // a globe
    Help         // "?" in a circle
};

// A 16 x 16 icon (drawn at twice the size for sharp screens) in the ink colour; each glyph and ink is
// drawn once in a run.
QIcon glyphIcon(Glyph glyph, const QColor& ink);

// The top toolbar of a window of the program: fixed, 16-pixel images, no context menu.
QToolBar* addMainToolBar(QMainWindow* window);
// An image button at the toolbar's end, drawn in the toolbar's text colour, reached by Tab.
QToolButton* addGlyphButton(QToolBar* bar, const char* name, Glyph glyph);

} // namespace core
