// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/startwarmup.h"

#include <QDBusConnection>
#include <QImageReader>

namespace reminder
{

StartWarmUp::StartWarmUp()
    : m_thread([] {
          // Qt keeps one connection to each bus and one set of plugins for the whole program, made by
          // whichever thread asks first; the others then find them made.
          QDBusConnection::sessionBus();
          QImageReader::supportedImageFormats();
          QDBusConnection::systemBus();
      })
{
}

StartWarmUp::~StartWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace reminder
