// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in the suite's stored encoding, as zorvanik.ini holds them in signed decimal:
//   0x00BBGGRR  a fixed colour, red in the lowest byte (255 is pure red);
//   0x800000nn  system colour nn (2 active caption, 3 inactive caption, 5 window, 8 window text,
//               27 gradient of the active caption, ...), shown in the desktop's current palette.
// Other values in the top byte are read as the fixed colour of the low three bytes.
#include <QColor>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <span>

namespace colours
{

using Stored = std::int32_t;

constexpr Stored systemColour(int index)
{
    return static_cast<Stored>(0x80000000u | unsigned(index & 0xFF));
}
constexpr bool isSystem(Stored value)
{
    return (std::uint32_t(value) & 0xFF000000u) == 0x80000000u;
}
constexpr int systemIndex(Stored value)
{
    return int(std::uint32_t(value) & 0xFF);
}

// The exports' default background, "#A6CAF0".
inline constexpr Stored kSkyBlue = 0xF0CAA6;

// A fixed colour in the stored encoding (alpha is dropped).
constexpr Stored fromRgb(int red, int green, int blue)
{
    return Stored((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
Stored fromColor(const QColor& colour);

// The colour to show. A system colour resolves in the palette: window text -> WindowText, window ->
// Base, active caption -> Highlight, inactive caption -> Mid, gradient of the active caption -> a light
// Highlight, and so on for the other indexes; an index the desktop has no colour for gives black.
QColor toColor(Stored value, const QPalette& palette);
// The same in the application's palette (needs a QGuiApplication).
QColor toColor(Stored value);

// Readability of a text on its background, as WCAG 2 measures it: the relative luminance of a colour
// (0 black to 1 white) and the contrast ratio of two colours (1 to 21). Text reads well from 4.5 on.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;

// Whether a palette is a dark one: its window is darker than its window text. The default colours were
// made for a light desktop, and under a light palette they are shown exactly as they are, readable or
// not; only under a dark palette are they moved until they read.
bool isDark(const QPalette& palette);

// The colour nearest to `ink` in lightness (same hue) that reads on `back` under `palette`: `ink` itself
// when it reads or the palette is light, else `preferred` when that is valid and reads, else `ink` made
// lighter or darker just enough (the way that needs less change; black or white at the end).
QColor readableOn(const QColor& ink, const QColor& back, const QPalette& palette, const QColor& preferred = QColor());

// A stored text colour and its stored background as they are shown in `palette`. As resolved when they
// read or the palette is light; else the system colours of the pair as the default light palette resolves them (the look the
// default colours were made for) when they read there; else the side that needs less change (of those
// that may change) made lighter or darker just enough. A colour may change when it follows the
// desktop (a system colour) or is the default of its setting; a pair of the user's own fixed colours
// is shown as stored.
struct ShownPair {
    QColor text, back;
    bool lightReference = false; // the system colours were resolved in referenceLightPalette()
};
ShownPair readablePair(Stored text, Stored back, const QPalette& palette, Stored defaultText, Stored defaultBack);
// Whether a stored colour may be changed for readability (see readablePair).
constexpr bool followsDesktop(Stored value, Stored defaultValue) { return isSystem(value) || value == defaultValue; }
// The light palette the default colours were made for (Fusion's).
QPalette referenceLightPalette();

struct Named {
    Stored value;
    const char* name;
};
// The 16 standard colours, the 4 extended ones and the system colours, by the names colour boxes show.
std::span<const Named> standardColours();
std::span<const Named> extendedColours();
std::span<const Named> systemColours();

// The name of a listed colour, else "#RRGGBB" (or the stored number for an unknown system colour).
QString nameOf(Stored value);

} // namespace colours
