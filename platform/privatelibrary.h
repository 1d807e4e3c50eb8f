// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's private libraries (the windows, the sync), loaded by name only when they are needed, so
// that a start maps no more than it uses.
#include <QString>
#include <string>

namespace privatelibrary
{

// The entry `entryName` of the private library `name`, found through the run path of the object that
// asks, then beside that object, then in the library folder beside the program file (lib/ beside bin/
// in the build tree, the suite's private folder once installed). Each private library is linked with
// -z now: every symbol it uses is bound as it loads, so that a broken installation fails here, not in
// the middle of a run. The libraries it needs bind as they do for any program, on first use (binding
// all of Qt's symbols at once cost a millisecond of each start). Null when it cannot be loaded (*error
// then gives the loader's reason).
void* entry(const char* name, const char* entryName, std::string* error);

// What the user reads when a part of the program cannot be loaded.
QString failureText(bool slovak, const QString& reason);

} // namespace privatelibrary
