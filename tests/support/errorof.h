// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ioerror.h"

// The system's reason (errno) of the input or output error the body throws, or 0 when it throws none.
template <typename F> int errorOf(F&& body)
{
    try {
        body();
    } catch (const IoError& e) {
        return e.systemError();
    }
    return 0;
}
