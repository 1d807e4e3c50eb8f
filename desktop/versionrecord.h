// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version record that every program of the suite carries in its executable file, and the search
// for it in the bytes of a file. The record is 28 bytes, stored as they are in the file:
//
//   0..15   marker (16 bytes)
//   16..19  most significant 32 bits of the file version, little-endian: Major << 16 | Minor
//   20..23  least significant 32 bits, little-endian: Release << 16 | Build
//   24..27  FNV-1a hash of bytes 0..23, little-endian
//
// zorvanik_version_record() in CMake generates a source file that defines one record in the section
// ".zorvanik.version" of the program. Nothing but that generated file ever holds the marker in plain
// form: this header keeps it masked, so that the reader linked into a program is not mistaken for a
// record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace versionrecord
{

inline constexpr std::size_t kMarkerSize = 16;
inline constexpr std::size_t kRecordSize = 28;
inline constexpr unsigned char kMask = 0xA5;

// The marker "\x7FZorvanikVersion", each byte exclusive-or kMask.
inline constexpr std::array<unsigned char, kMarkerSize> kMaskedMarker = {
    0x7F ^ kMask, 'Z' ^ kMask, 'o' ^ kMask, 'r' ^ kMask, 'v' ^ kMask, 'a' ^ kMask, 'n' ^ kMask, 'i' ^ kMask,
    'k' ^ kMask,  'V' ^ kMask, 'e' ^ kMask, 'r' ^ kMask, 's' ^ kMask, 'i' ^ kMask, 'o' ^ kMask, 'n' ^ kMask,
};

struct FileVersion {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    uint16_t build = 0;
    constexpr bool operator==(const FileVersion&) const = default;
};

constexpr uint32_t fnv1a(const unsigned char* bytes, std::size_t size)
{
    uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    return hash;
}

constexpr void putLittleEndian(unsigned char* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The record of a version, evaluated at compile time by the generated source.
constexpr std::array<unsigned char, kRecordSize> makeRecord(FileVersion v)
{
    std::array<unsigned char, kRecordSize> r{};
    for (std::size_t i = 0; i < kMarkerSize; ++i)
        r[i] = kMaskedMarker[i] ^ kMask;
    putLittleEndian(r.data() + 16, uint32_t(v.major) << 16 | v.minor);
    putLittleEndian(r.data() + 20, uint32_t(v.release) << 16 | v.build);
    putLittleEndian(r.data() + 24, fnv1a(r.data(), 24));
    return r;
}

// The first valid record in the bytes; none when there is none. Any bytes are safe to pass.
std::optional<FileVersion> find(std::string_view bytes);

} // namespace versionrecord

// Defines the record of a program; used once, by the source that zorvanik_version_record() generates.
#if defined(__has_attribute)
#if __has_attribute(retain)
#define ZORVANIK_VERSION_RECORD_RETAIN , retain
#endif
#endif
#ifndef ZORVANIK_VERSION_RECORD_RETAIN
#define ZORVANIK_VERSION_RECORD_RETAIN
#endif
#define ZORVANIK_VERSION_RECORD(major, minor, release, build)                                                \
    __attribute__((                                                                                          \
        used, section(".zorvanik.version")                                                                   \
                  ZORVANIK_VERSION_RECORD_RETAIN)) static constexpr std::array<unsigned char,                \
                                                                               versionrecord::kRecordSize>   \
        zorvanikVersionRecord = versionrecord::makeRecord({major, minor, release, build});
