// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/alertsprefetch.h"

#include "platform/earlythread.h"
#include "reminder/alerts/texts.h"

namespace reminder
{

AlertsPrefetch::AlertsPrefetch(QString path, Language language) : m_path(std::move(path))
{
    m_read.language = language;
    // Without a thread nothing is read here, and take() gives nothing: the window reads the file.
    m_thread = startEarly([this] {
        m_read.stamp = stampOf(m_path);
        try {
            m_read.list.LoadFromFile(m_path);
        } catch (...) {
            return; // read again, and reported, by the window
        }
        m_read.rows.reserve(m_read.list.events().size());
        for (const TEvent& E : m_read.list.events())
            m_read.rows.push_back(RowTexts(E, m_read.language));
        m_ok = true;
    });
}

AlertsPrefetch::~AlertsPrefetch() { wait(); }

void AlertsPrefetch::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<AlertsPrefetch::Read> AlertsPrefetch::take()
{
    wait();
    if (!m_ok || stampOf(m_path) != m_read.stamp)
        return std::nullopt;
    m_ok = false;
    return std::move(m_read);
}

} // namespace reminder
