// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of the notes of any notes.dat (those a span of days and the two kinds select, as the
// export dialog selects them), read back by the suite's own CSV import: every note is one line, no line
// reads back as a note of another day or kind or as a note that never was, and each note comes back as
// it is unless the export said what it changed (line breaks written as blanks) or that the import will
// not read it back whole (a semicolon cuts it).
#include "calendar/notes/notesexchange.h"
#include "fuzz/notesfile.h"
#include "platform/datevalue.h"

#include <QDate>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Poznamky store = notesOfBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<Poznamka> chosen =
        notes::selectedNotes(store, notes::Selection{true, true, QDate(1, 1, 1), QDate(9999, 12, 31)});
    QList<notes::ChangedNote> changed;
    const QByteArray csv = notes::exportText(chosen, notes::Format::Csv, Language::Slovak, &changed);
    const notes::CsvContents back = notes::readCsv(csv);
    if (csv.count('\n') != chosen.size() || !back.errors.isEmpty() || back.notes.size() > chosen.size())
        std::abort();

    using Change = notes::ChangedNote::Change;
    qsizetype next = 0;
    for (qsizetype line = 0; line < chosen.size(); ++line) {
        const Poznamka& note = chosen[line];
        // What the export says of this note (alone: a file may hold several of one day and kind).
        QList<notes::ChangedNote> own;
        if (notes::exportText({note}, notes::Format::Csv, Language::Czech, &own) != csv.split('\n')[line] + '\n')
            std::abort();
        for (const notes::ChangedNote& c : own)
            if (!changed.contains(c))
                std::abort();
        const auto told = [&](const Poznamka&, Change change) {
            for (const notes::ChangedNote& c : own)
                if (c.change == change)
                    return true;
            return false;
        };
        const bool notWhole = told(note, Change::NotReadBackWhole);
        QString text = note.Text;
        bool breaks = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r' || text[i] == u'\n') {
                breaks = true;
                if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    text.remove(i, 1);
                text[i] = u' ';
            }
        }
        if (breaks != told(note, Change::LineBreaks))
            std::abort();
        const bool readBack = next < back.notes.size() && back.notes[next].line == line;
        if (!readBack) {
            if (!notWhole)
                std::abort(); // a note lost without a word
            continue;
        }
        const notes::CsvNote& got = back.notes[next++];
        if (got.day != datevalue::toDate(note.Datum) || got.kind != note.Sukromna)
            std::abort(); // another day or kind
        if (!notWhole && got.text != text)
            std::abort(); // another text without a word
    }
    if (next != back.notes.size())
        std::abort();
    return 0;
}
