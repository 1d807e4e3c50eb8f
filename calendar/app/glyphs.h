#pragma once
// The images of the move buttons of the main window and the large view, drawn rather than loaded:
// arrow heads pointing left or right, a dot for today and a large window for the switch of views.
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
    Switch
};

// A 16 x 16 icon (drawn at twice the size for sharp screens) in the ink colour.
QIcon glyphIcon(Glyph glyph, const QColor& ink);

// The top toolbar of a window of the program: fixed, 16-pixel images, no context menu.
QToolBar* addMainToolBar(QMainWindow* window);
// An image button at the toolbar's end, drawn in the toolbar's text colour, reached by Tab.
QToolButton* addGlyphButton(QToolBar* bar, const char* name, Glyph glyph);

} // namespace core
