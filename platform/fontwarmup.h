// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font configuration read on a thread of its own while the application connects to the display.
// Qt reads it (fontconfig's files and caches, some milliseconds) when the first text is measured, on the
// window thread and in the way of the first frame; read beforehand, Qt finds it ready. Made before the
// application object; wait() once that object is made, before any window is built.
#include <thread>

class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits until the configuration is read (at once when it already is).
    void wait();

private:
    std::thread m_thread;
};
