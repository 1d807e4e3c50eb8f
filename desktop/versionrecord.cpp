// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/versionrecord.h"

#include <cstring>

namespace versionrecord
{

namespace
{

// Read at run time, so that the compiler cannot fold the plain marker into this library's constants.
volatile unsigned char runtimeMask = kMask;

std::array<char, kMarkerSize> marker()
{
    std::array<char, kMarkerSize> m{};
    const unsigned char mask = runtimeMask;
    for (std::size_t i = 0; i < kMarkerSize; ++i)
        m[i] = static_cast<char>(kMaskedMarker[i] ^ mask);
    return m;
}

uint32_t littleEndian(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

std::optional<FileVersion> find(std::string_view bytes)
{
    const std::array<char, kMarkerSize> m = marker();
    const std::string_view wanted(m.data(), m.size());
    for (std::size_t at = bytes.find(wanted); at != std::string_view::npos; at = bytes.find(wanted, at + 1)) {
        if (bytes.size() - at < kRecordSize)
            break;
        const auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        if (littleEndian(r + 24) != fnv1a(r, 24))
            continue;
        const uint32_t high = littleEndian(r + 16);
        const uint32_t low = littleEndian(r + 20);
        return FileVersion{uint16_t(high >> 16), uint16_t(high & 0xFFFF), uint16_t(low >> 16),
                           uint16_t(low & 0xFFFF)};
    }
    return std::nullopt;
}

} // namespace versionrecord
