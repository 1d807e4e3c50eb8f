// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colours.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace
{

bool reads(const QColor& ink, const QColor& back) { return contrastRatio(ink, back) >= kReadableContrast; }

// `colour` moved in lightness towards black (darker) or white until it reads on `other`; invalid when
// even black or white would not.
QColor movedUntilReadable(const QColor& colour, const QColor& other, bool darker)
{
    if (!reads(darker ? QColor(Qt::black) : QColor(Qt::white), other))
        return {};
    const QColor hsl = colour.toHsl();
    double low = hsl.lightnessF(), high = darker ? 0.0 : 1.0; // low: does not read; high: reads
    for (int step = 0; step < 24; ++step) {
        const double mid = (low + high) / 2;
        if (reads(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), mid), other))
            high = mid;
        else
            low = mid;
    }
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), high).toRgb();
}

// The smaller of the two moves of `colour` (darker, lighter) that make it read on `other`, with the
// distance in luminance that it moved.
std::pair<QColor, double> nearestReadable(const QColor& colour, const QColor& other)
{
    std::pair<QColor, double> best{QColor(), 2.0};
    for (const bool darker : {true, false}) {
        const QColor moved = movedUntilReadable(colour, other, darker);
        if (!moved.isValid())
            continue;
        const double distance = std::abs(relativeLuminance(moved) - relativeLuminance(colour));
        if (distance < best.second)
            best = {moved, distance};
    }
    return best;
}

} // namespace

bool isDark(const QPalette& palette)
{
    return relativeLuminance(palette.color(QPalette::Window)) < relativeLuminance(palette.color(QPalette::WindowText));
}

QColor readableOn(const QColor& ink, const QColor& back, const QPalette& palette, const QColor& preferred)
{
    if (!isDark(palette) || reads(ink, back))
        return ink;
    if (preferred.isValid() && reads(preferred, back))
        return preferred;
    const QColor moved = nearestReadable(ink, back).first;
    return moved.isValid() ? moved : ink;
}

QPalette referenceLightPalette()
{
    // Fusion's light palette: window #efefef, base white, text black, highlight #308cc6.
    QPalette p(Qt::black, QColor(0xef, 0xef, 0xef), Qt::white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), Qt::black,
               Qt::white, Qt::white, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

ShownPair readablePair(Stored text, Stored back, const QPalette& palette, Stored defaultText, Stored defaultBack)
{
    ShownPair shown{toColor(text, palette), toColor(back, palette)};
    if (!isDark(palette) || reads(shown.text, shown.back))
        return shown;
    const bool textMay = followsDesktop(text, defaultText), backMay = followsDesktop(back, defaultBack);
    if (!textMay && !backMay)
        return shown;
    if (isSystem(text) || isSystem(back)) {
        const QPalette light = referenceLightPalette();
        const ShownPair reference{isSystem(text) ? toColor(text, light) : shown.text, isSystem(back) ? toColor(back, light) : shown.back,
                                  true};
        if (reads(reference.text, reference.back))
            return reference;
    }
    const auto [text2, textMoved] = textMay ? nearestReadable(shown.text, shown.back) : std::pair<QColor, double>{QColor(), 2.0};
    const auto [back2, backMoved] = backMay ? nearestReadable(shown.back, shown.text) : std::pair<QColor, double>{QColor(), 2.0};
    if (text2.isValid() && textMoved <= backMoved)
        shown.text = text2;
    else if (back2.isValid())
        shown.back = back2;
    return shown;
}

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
