// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fontsystem.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontSystemStart::FontSystemStart()
{
    try {
        // FcInit makes fontconfig's one configuration; fontconfig installs it atomically, so a second
        // caller at the same moment gets the same one.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the toolkit starts fontconfig on the first text, as without this.
    }
}

FontSystemStart::~FontSystemStart()
{
    wait();
}

void FontSystemStart::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
