// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two choices every part of the calendar program and the greeter shares: which name-day calendar
// is shown and which language the interface speaks.
#include <cstdint>

// The name-day calendar (settings key Moznosti/Slovencina). It also picks the holiday table.
enum class NameCalendar : uint8_t { Slovak, Czech };

// The interface language of the calendar program and the greeter (settings key Moznosti/PSlovencina).
enum class Language : uint8_t { Slovak, Czech };
