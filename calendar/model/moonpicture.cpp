// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/moonpicture.h"

#include "calendar/model/moon.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace moonpicture
{

Geometry geometry(MoonSize size)
{
    return size == MoonSize::ms64 ? Geometry{64, 64, 31, 28, 28} : Geometry{32, 32, 15, 14, 14};
}

namespace
{

// The picture at 64 pixels, in units of the disc (centre 0,0, radius 1); the small one scales it.
struct Blot {
    double x, y, rx, ry; // centre and radii in disc units
    QRgb colour;
};

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kDarkGrey = 0xFF808080;
constexpr QRgb kLightGrey = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The seas (dark grey) and the bright crater rays (white) of the near side, roughly where they lie.
constexpr Blot kSurface[] = {
    {-0.38, -0.42, 0.26, 0.20, kDarkGrey}, // Mare Imbrium
    {0.02, -0.38, 0.16, 0.14, kDarkGrey},  // Mare Serenitatis
    {0.36, -0.12, 0.18, 0.16, kDarkGrey},  // Mare Tranquillitatis
    {0.62, -0.30, 0.11, 0.10, kDarkGrey},  // Mare Crisium
    {-0.62, 0.02, 0.22, 0.34, kDarkGrey},  // Oceanus Procellarum
    {0.46, 0.24, 0.14, 0.12, kDarkGrey},   // Mare Fecunditatis
    {-0.30, 0.36, 0.16, 0.12, kDarkGrey},  // Mare Nubium
    {0.14, 0.14, 0.10, 0.08, kDarkGrey},   // Sinus Medii
    {-0.10, 0.72, 0.07, 0.07, kWhite},     // Tycho
    {-0.40, -0.12, 0.06, 0.06, kWhite},    // Copernicus
    {-0.72, -0.20, 0.05, 0.05, kWhite},    // Kepler
    {0.26, 0.56, 0.09, 0.07, kWhite},      // bright southern highlands
    {-0.06, -0.74, 0.08, 0.05, kWhite},    // northern highlands
};

// The geometry at `scale` device pixels to a pixel (a screen at that scale): the same picture, finer.
Geometry scaled(MoonSize size, int scale)
{
    const Geometry g = geometry(size);
    const int half = scale / 2;
    return {g.width * scale, g.height * scale, g.cx * scale + half, g.cy * scale + half, g.r * scale + (scale - 1) / 2};
}

QImage drawFullMoon(const Geometry& g)
{
    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(kBlack);
    // The disc covers exactly the runs the shadow is measured on, so that a new moon leaves nothing lit.
    for (int e = -g.r; e <= g.r; ++e) {
        const int half = roundHalfEven(std::sqrt(double(g.r * g.r - e * e)));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(g.cy + e));
        for (int x = g.cx - half; x <= g.cx + half; ++x) {
            const double u = double(x - g.cx) / g.r;
            const double v = double(e) / g.r;
            QRgb colour = kLightGrey;
            for (const Blot& b : kSurface) {
                const double du = (u - b.x) / b.rx;
                const double dv = (v - b.y) / b.ry;
                if (du * du + dv * dv <= 1)
                    colour = b.colour;
            }
            line[x] = colour;
        }
    }
    return image;
}

} // namespace

int roundHalfEven(double x)
{
    const int old = std::fegetround();
    if (old != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    if (old != FE_TONEAREST)
        std::fesetround(old);
    return int(r);
}

namespace
{

std::vector<Span> spansOf(const Geometry& g, double a)
{
    const double c = CosDeg(a);
    std::vector<Span> spans;
    spans.reserve(2 * (g.r + 1));
    for (int e = 0; e <= g.r; ++e) {
        const double f = std::sqrt(double(g.r * g.r - e * e));
        int left, right;
        if (a < 180) {
            left = g.cx - roundHalfEven(f);
            right = g.cx - roundHalfEven(c * f);
        } else {
            left = g.cx + roundHalfEven(c * f);
            right = g.cx + roundHalfEven(f);
        }
        spans.push_back({g.cy + e, left, right});
        spans.push_back({g.cy - e, left, right});
    }
    return spans;
}

} // namespace

std::vector<Span> shadowSpans(MoonSize size, double a)
{
    return spansOf(geometry(size), a);
}

const QImage& fullMoon(MoonSize size)
{
    static const QImage large = drawFullMoon(geometry(MoonSize::ms64));
    static const QImage small = drawFullMoon(geometry(MoonSize::ms32));
    return size == MoonSize::ms64 ? large : small;
}

double phaseAngle(double date)
{
    return NormalizeAngle(MoonPhaseAngle(date));
}

QImage shadedMoon(MoonSize size, double a, int scale)
{
    scale = std::max(scale, 1);
    const Geometry g = scaled(size, scale);
    QImage image = scale == 1 ? fullMoon(size).copy() : drawFullMoon(g);
    for (const Span& s : spansOf(g, a)) {
        if (s.row < 0 || s.row >= image.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(s.row));
        for (int x = std::max(s.left, 0); x <= std::min(s.right, image.width() - 1); ++x)
            line[x] = kBlack;
    }
    image.setDevicePixelRatio(scale);
    return image;
}

QString phaseInWords(double angle, bool slovak)
{
    // The phase angle is 0 at full moon and 180 at new moon, and falls as the moon waxes.
    static const char* const sk[] = {"spln", "dorastajúci mesiac", "prvá štvrť",     "dorastajúci kosáčik",
                                     "nov",  "cúvajúci kosáčik",   "posledná štvrť", "cúvajúci mesiac"};
    static const char* const cz[] = {"úplněk", "dorůstající měsíc", "první čtvrť",     "dorůstající srpek",
                                     "nov",    "couvající srpek",   "poslední čtvrť", "couvající měsíc"};
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    const int sector = int(std::floor((a + 22.5) / 45.0)) % 8;
    return QString::fromUtf8(slovak ? sk[sector] : cz[sector]);
}

QString litPartInWords(double angle, bool slovak)
{
    const double pi = std::acos(-1.0);
    const int percent = int(std::lround((1.0 + std::cos(angle * pi / 180.0)) / 2.0 * 100.0));
    return (slovak ? QStringLiteral("osvetlené ") : QStringLiteral("osvětleno ")) + QString::number(percent) +
           QStringLiteral(" %");
}

} // namespace moonpicture
