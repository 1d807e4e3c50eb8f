// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an export of notes (CSV, iCalendar) wrote otherwise than the store holds it, and the notice
// that tells the user so. No widgets.
#include "calendar/model/poznamky.h"
#include "namedays/calendarkinds.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace notes
{

// A note that an export wrote otherwise than the store holds it, and how.
struct ChangedNote {
    enum class Change {
        LineBreaks,        // CSV: a line of the file holds none; each line break is written as a blank
        ControlCharacters, // iCalendar: control characters (a NUL among them) written as blanks
        NotReadBackWhole,  // CSV: the import will not read the text back whole (a semicolon cuts it)
    };
    double date = 0;
    uint8_t kind = kPrivate;
    Change change = Change::LineBreaks;
    bool operator==(const ChangedNote&) const = default;
};
// The notice of the notes an export wrote otherwise than they are, in the interface language: the first
// kMaxListedChanges of them and how many more; for the CSV export with a word on the own format, which
// keeps every note as it is. Empty when nothing was changed.
inline constexpr int kMaxListedChanges = 10;
QString exportChangesNotice(const QList<ChangedNote>& changed, Language language);

} // namespace notes
