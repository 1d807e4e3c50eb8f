// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long result printed page by page straight onto the printer: its heading in Arial 13 points bold,
// then its lines in Arial 11 points, as many to a page as the page holds, inside margins of 2 cm with
// the page's number at its foot (as Qt prints a text document). A text document of the whole result is
// more than one layout can hold at a printer's resolution: the whole calendar's working days month by
// month (720,000 lines) came out as one empty page.
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace resultprint
{

struct Lines {
    std::optional<QString> heading;
    qsizetype count = 0;
    std::function<QString(qsizetype)> line; // 0 .. count - 1
};

// The pages the lines take on this printer.
int pageCount(QPrinter& printer, const Lines& lines);

// Prints the pages of the printer's page range (all when none is chosen). `goOn` is asked before each
// page with the number of pages printed so far; when it says no, the job is aborted and false returned.
bool print(QPrinter& printer, const Lines& lines, const std::function<bool(int printed, int pages)>& goOn);

} // namespace resultprint
