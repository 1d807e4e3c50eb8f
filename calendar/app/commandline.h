// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zorvanik's command line: options that print (names of a day, holidays of a year, working days between
// two dates) or write an iCalendar file, then end the program without a window and without reading or
// writing the settings. No option at all starts the calendar window as before.
#include "namedays/calendarkinds.h"
#include "platform/clock.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace commandline
{

// Exit codes: 0 done, 1 a file could not be read or written, 2 a wrong option or argument.
inline constexpr int kOk = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsage = 2;

struct Streams {
    QTextStream& out;
    QTextStream& err;
};

// Runs the options (the program's own name left out). `notesFile` is read for the iCalendar export's
// notes. The messages are in `language`.
int run(const QStringList& arguments, Streams streams, const Clock& clock, Language language,
        const QString& notesFile);

// The same with the output on `outFd` and the messages on `errFd` (1 and 2 in the program), both closed at
// the end. An output that could not be written whole (a full disk, a closed stream) makes the run a
// failure (kFailure), told on the error stream in the language; so does an error stream that failed.
int runOnDescriptors(int outFd, int errFd, const QStringList& arguments, const Clock& clock, Language language,
                     const QString& notesFile);

// The language of the messages from the environment: Czech when LC_ALL, LC_MESSAGES or LANG (the first
// of them that is set) begins with "cs", Slovak otherwise.
Language languageFromEnvironment();

} // namespace commandline
