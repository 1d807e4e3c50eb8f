// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV import of notes read from any bytes: what it accepts, put into a store through the overwrite
// rule (answers taken from the input), exported again as CSV, reads back as the same notes.
#include "calendar/notes/notesexchange.h"

#include "platform/datevalue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const notes::CsvContents read = notes::readCsv(bytes);
    for (const notes::CsvError& e : read.errors)
        (void)notes::csvDateError(e);

    // Every accepted note, exported as CSV and read again, comes back as it was.
    QList<Poznamka> accepted;
    for (const notes::CsvNote& n : read.notes)
        accepted.append(Poznamka{datevalue::fromDate(n.day), n.kind, n.text});
    // A note the writer had to change (a line break, a text the import would cut) is said by the writer;
    // what it does then is fuzz_csvexport's to check. Here: written unchanged, it comes back unchanged.
    QList<notes::ChangedNote> changed;
    const notes::CsvContents again =
        notes::readCsv(notes::exportText(accepted, notes::Format::Csv, Language::Slovak, &changed));
    if (changed.isEmpty()) {
        if (again.notes.size() != read.notes.size() || !again.errors.isEmpty())
            std::abort();
        for (qsizetype i = 0; i < read.notes.size(); ++i) {
            const notes::CsvNote& a = read.notes[i];
            const notes::CsvNote& b = again.notes[i];
            if (a.day != b.day || a.kind != b.kind || a.text != b.text)
                std::abort();
        }
    }

    // The store after an import holds what its own export reads back.
    Poznamky store;
    qsizetype asked = 0;
    notes::importCsv(store, read.notes, notes::Selection{true, true, QDate(1, 1, 1), QDate(9999, 12, 31)},
                     [&](const QDate&, const QString&, const QString&) {
                         return notes::Answer(size ? data[asked++ % size] % 5 : 0);
                     });
    const QList<Poznamka> items = store.Items();
    QList<notes::ChangedNote> changedBack;
    const notes::CsvContents back =
        notes::readCsv(notes::exportText(items, notes::Format::Csv, Language::Czech, &changedBack));
    if (!changedBack.isEmpty())
        return 0;
    if (back.notes.size() != items.size())
        std::abort();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (datevalue::fromDate(back.notes[i].day) != items[i].Datum || back.notes[i].kind != items[i].Sukromna ||
            back.notes[i].text != items[i].Text)
            std::abort();
    }
    (void)notes::exportText(items, notes::Format::Html, Language::Slovak);
    return 0;
}
