// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/buswarmup.h"

#include <QDBusConnection>

namespace reminder
{

BusWarmUp::BusWarmUp()
    : m_thread([] {
          // Qt keeps one connection to each bus for the whole program, made by whichever thread asks
          // first; the others then find it made.
          QDBusConnection::sessionBus();
          QDBusConnection::systemBus();
      })
{
}

BusWarmUp::~BusWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace reminder
