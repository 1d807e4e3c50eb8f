// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the note windows in the two interface languages: the editor, the overwrite question,
// the import, export and deletion dialogs and the large view's context menu. Windows take their texts
// from here and hold none of their own.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace notes
{

struct SetNoteTexts {
    const char16_t* caption; // the same in both languages
    const char16_t* gbDen;
    const char16_t* lblDen;
    const char16_t* gbSukromna;
    const char16_t* gbSluzobna;
    const char16_t* gbMoznosti;
    const char16_t* btnUlozit;
    const char16_t* btnNeulozit;
    const char16_t* btnVymazat;
};
const SetNoteTexts& setNoteTexts(Language language);

struct PrepisatTexts {
    const char16_t* caption;
    const char16_t* importing; // followed by the day
    const char16_t* question;
    const char16_t* buttons[4]; // yes, no, always, never
};
const PrepisatTexts& prepisatTexts(Language language);
// The four lines of the overwrite question's memo.
QString prepisatMemo(Language language, const QDate& day, const QString& stored, const QString& imported);

enum class Dialog { Import, Export, Delete };
struct SpanDialogTexts {
    const char16_t* caption;
    const char16_t* gbMain;
    const char16_t* fileLabel; // empty for the deletion
    const char16_t* chkPrivate;
    const char16_t* chkOffice;
    const char16_t* lblDates;
    const char16_t* lblFormat;   // empty for the deletion
    const char16_t* fileDialog;  // the file dialog's title; empty for the deletion
    const char16_t* btnOk;       // the same in both languages
};
const SpanDialogTexts& spanDialogTexts(Dialog dialog, Language language);
// The entries of the format list: two for the import, four for the export.
QStringList formatEntries(Dialog dialog, Language language);
// The file dialog's filters in Qt's form; entry i of the format list goes with filter i + 1 (from 0).
QStringList fileFilters(Dialog dialog);

// The large view's context menu: edit, import, export, delete.
struct ContextMenuTexts {
    const char16_t* ppmiUpravit;
    const char16_t* ppmiImportovat;
    const char16_t* ppmiExportovat;
    const char16_t* ppmiZmazat;
};
const ContextMenuTexts& contextMenuTexts(Language language);

} // namespace notes
