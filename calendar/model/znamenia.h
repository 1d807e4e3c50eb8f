// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the zodiac signs and the professions texts of the Chinese signs, in Slovak and in Czech.
// A sign is numbered as the zodiac library numbers it: western 1 Aries ... 12 Pisces, Chinese 1 Rat ...
// 12 Pig. The tables are filled once, on first use, and never change.
#include <QString>
#include <array>

namespace znamenia
{

inline constexpr int kSignCount = 12;
using SignTable = std::array<QString, kSignCount>;

// Index 0 holds sign number 1. `slovak` is the interface language: Slovak, else Czech.
const SignTable& WesternNames(bool slovak);
const SignTable& ChineseNames(bool slovak);
const SignTable& Professions(bool slovak);

// One entry by sign number 1..12; an empty text for a number outside that range.
QString WesternName(bool slovak, int sign);
QString ChineseName(bool slovak, int sign);
QString ProfessionsText(bool slovak, int sign);

} // namespace znamenia
