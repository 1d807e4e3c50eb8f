// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of libzorvanik_windows.so: runs the calendar's windows until the shown one closes and
// gives the program's exit code. zorvanik finds it with dlsym by this name.
extern "C" __attribute__((visibility("default"))) int zorvanik_windows_main(int argc, char** argv);

inline constexpr const char* kWindowsLibrary = "libzorvanik_windows.so";
inline constexpr const char* kWindowsEntry = "zorvanik_windows_main";
