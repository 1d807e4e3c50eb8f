// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exchange of notes with files, without widgets: which notes a span of days and two kinds select,
// the four export formats, the two import formats and the import's overwrite rule. The import, export
// and deletion dialogs only collect the choices and call these.
//
// Formats (code page 1250, text files with CR LF):
//   Own   the record file of notes.dat (.zvp), the lossless one
//   Csv   one line a note: d.M.yyyy;KIND;TEXT (KIND 1 private, 0 business). A semicolon in a text is not
//         escaped, so such a text comes back cut at it (the own format keeps it whole).
//   Text  three lines a note: the date and its kind's words, the text, an empty line (export only)
//   Html  a page in the program's colours (export only); texts are escaped, the page names its encoding,
//         the footer links the product's web page
// Every writer saves atomically: a failed export leaves the old file whole.
#include "calendar/model/notechanges.h"
#include "calendar/model/poznamky.h"
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace notes
{

enum class Format { Own, Csv, Text, Html };

// The notes of a span of days, both days included, of the chosen kinds.
struct Selection {
    bool privateNotes = true;
    bool businessNotes = true;
    QDate first;
    QDate last;
    bool contains(const Poznamka& note) const;
    bool contains(uint8_t kind, double date) const;
};

// The format that a file's extension names (.zvp, .csv, .txt, .htm, .html, in any case); nothing for
// another extension.
std::optional<Format> formatOfFileName(const QString& fileName);

// ---- CSV -------------------------------------------------------------------------------------------

// The fields of one CSV line. Fields end at semicolons and empty fields are dropped. A field in which an
// apostrophe or a double quote occurs runs on past semicolons up to the next quote of the same kind (a
// quote of the other kind in between becomes the awaited one); the quotes stay in the field.
QStringList splitCsvFields(QStringView line);

// One note a CSV line gives.
struct CsvNote {
    int line = 0; // counted from 0
    QDate day;
    uint8_t kind = kPrivate;
    QString text; // at most 255 characters
    bool operator==(const CsvNote&) const = default;
};
// A line whose first field is not a date.
struct CsvError {
    int line = 0;
    QString field;
    bool operator==(const CsvError&) const = default;
};
struct CsvContents {
    QList<CsvNote> notes;   // in file order
    QList<CsvError> errors; // in file order
};
// Reads CSV bytes (code page 1250; lines end in CR LF or LF). A line with fewer than three fields is
// skipped; one whose first field is not a date in the short format gives an error and is skipped.
CsvContents readCsv(QByteArrayView bytes);
// The message of a CSV line that has no date, in both languages at once.
QString csvDateError(const CsvError& error);
// The one message of every CSV line that had no date, in both languages at once: csvDateError for one
// line; for more, the first kMaxListedCsvErrors lines and how many more there were.
inline constexpr int kMaxListedCsvErrors = 10;
QString csvDateErrors(const QList<CsvError>& errors);

// ---- import ----------------------------------------------------------------------------------------

// The answers of the overwrite question; Closed is its window's close box.
enum class Answer { Yes, No, Always, Never, Closed };
// Asked when an imported note meets a stored one of the same day and kind.
using AskOverwrite = std::function<Answer(const QDate& day, const QString& stored, const QString& imported)>;

// Puts the selected CSV notes into the store in file order. A note of a day and kind without a stored
// note is set; a stored one is overwritten or kept as the answers say: Yes overwrites this note, No
// keeps it, Always overwrites it and every later one, Never keeps it and every later one, and the close
// box repeats the last Yes or No of this import (No when there was none). Returns how many notes were
// set.
int importCsv(Poznamky& store, const QList<CsvNote>& notes, const Selection& selection,
              const AskOverwrite& ask);
// Reads an own-format file and sets its selected notes into the store in file order, overwriting stored
// notes without asking. Throws IoError; a file that cannot be read whole changes nothing.
int importOwn(Poznamky& store, const QString& path, const Selection& selection);

// The message of an import file that does not exist, in both languages at once.
QString missingImportFile(const QString& path);

// ---- export ----------------------------------------------------------------------------------------

// The selected notes of the store, in store order.
QList<Poznamka> selectedNotes(const Poznamky& store, const Selection& selection);


// The bytes of a text export (Csv, Text, Html) of these notes, in the interface language's wording.
// The CSV export writes each line break of a text as a blank, so that every note stays one line and no
// line reads back as a note that never was; it checks every line as the import reads it, and adds to
// *changed each note written otherwise or not read back whole.
QByteArray exportText(const QList<Poznamka>& notes, Format format, Language language,
                      QList<ChangedNote>* changed = nullptr);
// Writes the selected notes to the file in the format, straight and atomically, and gives the notes
// written otherwise than they are (CSV). Throws IoError.
QList<ChangedNote> exportNotes(const Poznamky& store, const Selection& selection, Format format,
                               Language language, const QString& path);

// The message of an export whose folder does not exist, in both languages at once.
QString missingExportFolder(const QString& folder);

} // namespace notes
