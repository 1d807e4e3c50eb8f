// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window thread would wait for while it builds and first draws the window, done on a thread
// of its own meanwhile:
// - the desktop's message buses connected: the first widgets ask the session bus for the accessibility
//   bus, the tray asks it for a notification host, and the wake-up watch needs the system bus; each
//   first connection takes a few round trips to its bus;
// - Qt's image-format plugins loaded: the first picture read from a file (the group box's frame) loads
//   every one of them.
// Made once the application object exists; ends with it (declared after it).
#include <thread>

namespace reminder
{

class StartWarmUp
{
public:
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace reminder
