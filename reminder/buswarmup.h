// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's message buses connected on a thread of their own while the window is built. The first
// widgets ask the session bus for the accessibility bus, the tray asks it for a notification host, and
// the wake-up watch needs the system bus: each first connection takes a few round trips to its bus,
// which the window thread would otherwise wait for. Made once the application object exists; ends with
// it (declared after it).
#include <thread>

namespace reminder
{

class BusWarmUp
{
public:
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp&) = delete;
    BusWarmUp& operator=(const BusWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace reminder
