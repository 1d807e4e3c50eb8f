// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread for start-up work done ahead of the window thread (reading a file, the font configuration,
// the buses). Where the system gives no thread (the user's process limit reached), there is none: the
// work is then done where it is first needed, as it would be without the thread, and the program starts
// all the same.
#include <system_error>
#include <thread>
#include <utility>

template <class Work>
std::thread startEarly(Work&& work)
{
    try {
        return std::thread(std::forward<Work>(work));
    } catch (const std::system_error&) {
        return std::thread();
    }
}
