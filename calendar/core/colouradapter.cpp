#include "colouradapter.h"

namespace colouradapter
{

QColor shownColour(core::StoredColour stored, const QPalette& palette)
{
    const auto value = static_cast<quint32>(stored);
    if ((value & 0x80000000u) == 0)
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    switch (value & 0xFF) {
    case 2:
        return palette.color(QPalette::Active, QPalette::Highlight); // active caption
    case 3:
        return palette.color(QPalette::Mid); // inactive caption
    case 5:
        return palette.color(QPalette::Base); // window
    case 8:
        return palette.color(QPalette::WindowText); // window text
    case 9:
        return palette.color(QPalette::Active, QPalette::HighlightedText); // caption text
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button);
    case 16:
        return palette.color(QPalette::Dark);
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 20:
        return palette.color(QPalette::Light);
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    case 27:
        return palette.color(QPalette::Active, QPalette::Highlight).lighter(160); // gradient active caption
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace colouradapter
