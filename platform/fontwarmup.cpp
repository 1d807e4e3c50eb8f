// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fontwarmup.h"

#include "platform/earlythread.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_thread(startEarly([] {
          // fontconfig's default configuration is made once per process; a second caller meanwhile
          // makes its own and keeps the first one made, so this never conflicts with Qt's own call.
          FcInit();
      }))
{
}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
