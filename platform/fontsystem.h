// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font system's start on a thread of its own. Before the first text of a window is measured,
// fontconfig reads its configuration files and the caches of every installed font: several
// milliseconds, all on the way to the first frame. Begun before the application object is made, that
// reading runs beside the connection to the display (which waits for the display server most of the
// time) instead of after it. Nothing is shown differently: it is the same initialisation, made earlier.
#include <thread>

class FontSystemStart
{
public:
    // Starts the reading (where no thread can be made, fontconfig starts as it always did, on the first
    // text).
    FontSystemStart();
    ~FontSystemStart();
    FontSystemStart(const FontSystemStart&) = delete;
    FontSystemStart& operator=(const FontSystemStart&) = delete;

    // Waits until the reading has ended; called once the application object is made, so that the
    // toolkit's own start of fontconfig finds it done instead of reading everything a second time.
    void wait();

private:
    std::thread m_thread;
};
