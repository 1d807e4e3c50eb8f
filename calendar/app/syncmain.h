// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of libzorvanik_sync.so: one sync with the calendar server (`zorvanik --sync`), giving the
// program's exit code. zorvanik finds it with dlsym by this name.
extern "C" __attribute__((visibility("default"))) int zorvanik_sync_main(int argc, char** argv);

inline constexpr const char* kSyncLibrary = "libzorvanik_sync.so";
inline constexpr const char* kSyncEntry = "zorvanik_sync_main";
