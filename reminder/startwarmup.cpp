// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/startwarmup.h"

#include "platform/earlythread.h"

#include <QDBusConnection>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>

namespace reminder
{

StartWarmUp::StartWarmUp()
    : m_thread(startEarly([] {
          // Qt keeps one font database, one connection to each bus and one set of plugins for the whole
          // program, made by whichever thread asks first; the others then find them made. The fonts
          // first: the window's first text comes soonest.
          QFontMetrics(QGuiApplication::font()).height();
          QDBusConnection::sessionBus();
          QImageReader::supportedImageFormats();
          QDBusConnection::systemBus();
      }))
{
}

StartWarmUp::~StartWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace reminder
