// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A first reading of reminder.dat, with the texts of the list's rows, on a thread of its own while the
// program connects to the display. The window takes what was read only when the file is still as it was
// before the reading; otherwise (and when the early reading failed) it reads the file itself, and meets
// and reports any error as at every reading.
#include "platform/filestamp.h"
#include "reminder/alerts/captions.h"
#include "reminder/alerts/remind.h"

#include <array>
#include <optional>
#include <thread>
#include <vector>

namespace reminder
{

class AlertsPrefetch
{
public:
    AlertsPrefetch(QString path, Language language);
    ~AlertsPrefetch();
    AlertsPrefetch(const AlertsPrefetch&) = delete;
    AlertsPrefetch& operator=(const AlertsPrefetch&) = delete;

    struct Read {
        TReminder list;
        FileStamp stamp; // the file before the reading
        Language language;
        std::vector<std::array<QString, 3>> rows; // RowTexts of each alert, in `language`
    };
    const QString& path() const { return m_path; }
    // Waits until the reading is done.
    void wait();
    // Waits for the reading; what it read when the file was read whole and has not changed since. Once.
    std::optional<Read> take();

private:
    QString m_path;
    Read m_read;
    bool m_ok = false;
    std::thread m_thread;
};

} // namespace reminder
