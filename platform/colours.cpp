// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colours.h"

#include <QGuiApplication>
#include <array>

namespace colours
{
namespace
{

constexpr std::array<Named, 16> kStandard = {{
    {0x000000, "Black"},
    {0x000080, "Maroon"},
    {0x008000, "Green"},
    {0x008080, "Olive"},
    {0x800000, "Navy"},
    {0x800080, "Purple"},
    {0x808000, "Teal"},
    {0x808080, "Gray"},
    {0xC0C0C0, "Silver"},
    {0x0000FF, "Red"},
    {0x00FF00, "Lime"},
    {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},
    {0xFF00FF, "Fuchsia"},
    {0xFFFF00, "Aqua"},
    {0xFFFFFF, "White"},
}};

constexpr std::array<Named, 4> kExtended = {{
    {0xC0DCC0, "Money Green"},
    {kSkyBlue, "Sky Blue"},
    {0xF0FBFF, "Cream"},
    {0xA4A0A0, "Medium Gray"},
}};

constexpr std::array<Named, 30> kSystem = {{
    {systemColour(0), "Scroll Bar"},
    {systemColour(1), "Background"},
    {systemColour(2), "Active Caption"},
    {systemColour(3), "Inactive Caption"},
    {systemColour(4), "Menu"},
    {systemColour(5), "Window"},
    {systemColour(6), "Window Frame"},
    {systemColour(7), "Menu Text"},
    {systemColour(8), "Window Text"},
    {systemColour(9), "Caption Text"},
    {systemColour(10), "Active Border"},
    {systemColour(11), "Inactive Border"},
    {systemColour(12), "Application Workspace"},
    {systemColour(13), "Highlight"},
    {systemColour(14), "Highlight Text"},
    {systemColour(15), "Button Face"},
    {systemColour(16), "Button Shadow"},
    {systemColour(17), "Gray Text"},
    {systemColour(18), "Button Text"},
    {systemColour(19), "Inactive Caption Text"},
    {systemColour(20), "Button Highlight"},
    {systemColour(21), "3D Dark Shadow"},
    {systemColour(22), "3D Light"},
    {systemColour(23), "Info Text"},
    {systemColour(24), "Info Background"},
    {systemColour(26), "Hot Light"},
    {systemColour(27), "Gradient Active Caption"},
    {systemColour(28), "Gradient Inactive Caption"},
    {systemColour(29), "Menu Highlight"},
    {systemColour(30), "Menu Bar"},
}};

QColor mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * share + b.redF() * (1 - share)),
                            float(a.greenF() * share + b.greenF() * (1 - share)),
                            float(a.blueF() * share + b.blueF() * (1 - share)));
}

QColor fixed(Stored value)
{
    const auto v = std::uint32_t(value);
    return QColor(int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF));
}

} // namespace

Stored fromColor(const QColor& colour)
{
    return fromRgb(colour.red(), colour.green(), colour.blue());
}

QColor toColor(Stored value, const QPalette& p)
{
    if (!isSystem(value))
        return fixed(value);
    switch (systemIndex(value)) {
    case 0:
        return p.color(QPalette::Button);
    case 1:
        return p.color(QPalette::Dark);
    case 2:
        return p.color(QPalette::Highlight);
    case 3:
        return p.color(QPalette::Mid);
    case 4:
        return p.color(QPalette::Window);
    case 5:
        return p.color(QPalette::Base);
    case 6:
        return p.color(QPalette::Shadow);
    case 7:
        return p.color(QPalette::WindowText);
    case 8:
        return p.color(QPalette::WindowText);
    case 9:
        return p.color(QPalette::HighlightedText);
    case 10:
    case 11:
        return p.color(QPalette::Window);
    case 12:
        return p.color(QPalette::Dark);
    case 13:
        return p.color(QPalette::Highlight);
    case 14:
        return p.color(QPalette::HighlightedText);
    case 15:
        return p.color(QPalette::Button);
    case 16:
        return p.color(QPalette::Dark);
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return p.color(QPalette::ButtonText);
    case 19:
        return p.color(QPalette::WindowText);
    case 20:
        return p.color(QPalette::Light);
    case 21:
        return p.color(QPalette::Shadow);
    case 22:
        return p.color(QPalette::Midlight);
    case 23:
        return p.color(QPalette::ToolTipText);
    case 24:
        return p.color(QPalette::ToolTipBase);
    case 26:
        return p.color(QPalette::Link);
    case 27:
        return mix(p.color(QPalette::Highlight), p.color(QPalette::Base), 0.4);
    case 28:
        return mix(p.color(QPalette::Mid), p.color(QPalette::Base), 0.4);
    case 29:
        return p.color(QPalette::Highlight);
    case 30:
        return p.color(QPalette::Window);
    default:
        return QColor(Qt::black);
    }
}

QColor toColor(Stored value)
{
    return toColor(value, QGuiApplication::palette());
}

std::span<const Named> standardColours()
{
    return kStandard;
}
std::span<const Named> extendedColours()
{
    return kExtended;
}
std::span<const Named> systemColours()
{
    return kSystem;
}

QString nameOf(Stored value)
{
    for (auto list : {standardColours(), extendedColours(), systemColours()})
        for (const Named& n : list)
            if (n.value == value)
                return QString::fromLatin1(n.name);
    if (isSystem(value))
        return QString::number(value);
    return fixed(value).name(QColor::HexRgb).toUpper();
}

} // namespace colours
