// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month and year export without widgets: the column items and their headings, the heading forms,
// the background picture's style and copy, and the HTML page and CSV text of one month or of twelve
// months from a chosen month on.
#include "namedays/calendarkinds.h"
#include "platform/textfile.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace tools
{

// The columns, by their code.
enum class Column {
    Date = 1,
    DayNameSk = 2,
    DayNameCz = 3,
    NamesSk = 4,
    NamesCz = 5,
    ShortSk = 6,
    ShortCz = 7,
};

// The column's item in the check list, in the interface language.
QString columnItem(Column column, Language language);
// The column an item names, by its exact text in either language; nothing for another text.
std::optional<Column> columnOfItem(const QString& item);
// The HTML heading of an item: "Názov dňa", "Název dne", "Skratka dňa", "Skratka dne", "Mená" or
// "Jména" for an item that contains it (looked for in that order), else the item itself.
QString shortHeading(const QString& item);

// The check list as it is opened: the items of codes 1, 2, 3, 6, 7, 4, 5 in the language, with the
// date, the day name and the names of the language's country checked.
struct ColumnItem {
    QString text;
    bool checked;
    bool operator==(const ColumnItem&) const = default;
};
QList<ColumnItem> defaultColumns(Language language);

// The seven heading forms as the list shows them (the same in both languages), and the heading of one
// month in a form (0 none, 1 Slovak month, 2 with the year, 3 Czech, 4 with the year, 5 both, 6 both
// with the year).
QStringList headingForms();
QString monthHeading(int form, int month, const QString& yearText);

// The background picture: the file (empty for none) and the three choices, -1 where a group has none.
struct Picture {
    QString file;
    int repeat = 3;
    int position = 1;
    int attachment = 1;
    bool copy = true; // copied beside the page, which then names it without its folder
};
// The choices' texts in the picture dialog, in the language.
QStringList repeatItems(Language language);
QStringList positionItems(Language language);
QStringList attachmentItems(Language language);
// The picture dialog's other texts, and its error for a picture the preview cannot show.
struct PictureCaptions {
    QString opakovanie, pozicia, uchytenie, umiestnenie, skopirovat, neskopirovat, nahlad, unsupported;
};
PictureCaptions pictureCaptions(Language language);
// The CSS declarations of the picture, each ending in "; ": background-image with the quoted URL, then
// repeat, position and attachment; empty without a picture file.
QString pictureStyle(const Picture& picture);

// Copies the picture into the folder of the output file under its own name, unless it is that very
// file already (the same file under another path included). The destination is written atomically,
// after the source has been read whole. Throws IoError.
void copyPictureBeside(const QString& picture, const QString& outputFile);

// What every export takes from the dialog.
struct MonthExport {
    QStringList columns; // checked items, from top to bottom
    int headingForm = 0;
    QColor background;
    QColor text;
    QString pictureStyle; // for HTML
};

// One month: m 1..12, the year as the field's text and its value.
textfile::Lines monthHtml(const MonthExport& settings, int month, const QString& yearText, int year);
textfile::Lines monthCsv(const MonthExport& settings, int month, const QString& yearText, int year);
// Twelve months from the month of the year on.
textfile::Lines yearHtml(const MonthExport& settings, int firstMonth, int year);
textfile::Lines yearCsv(const MonthExport& settings, int firstMonth, int year);

// The dialog's texts for the month (true) or year mode.
struct ExportCaptions {
    QString caption, obdobie, poradie, subor, nadpis, vystup, obrazok, farby, nalistovat, ukazat, neukazat,
        storno, mesiac, rok, pozadie, text;
};
// btnObrazok keeps its caption in the year mode: obrazok is empty there.
ExportCaptions exportCaptions(bool monthMode, Language language);

} // namespace tools
