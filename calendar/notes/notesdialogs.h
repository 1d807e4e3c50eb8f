// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import, export and deletion dialogs of notes. Each chooses a span of days (both included) and
// the kinds; the import and the export also a file and its format. Each works on the program's notes
// session: the store is brought up to notes.dat as it is on the disk first, an import and a deletion
// are merged into notes.dat at once, and an export never writes to notes.dat itself.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/notes/notesexchange.h"
#include "calendar/notes/notetexts.h"
#include "calendar/settings/calendarcolours.h"
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QDialog>

class NotesSession;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNotesSpanDialog : public QDialog
{
    Q_OBJECT
public:
    // The dates start at 1 January and 31 December of today's year.
    TNotesSpanDialog(notes::Dialog kind, NotesSession& session, const QDate& today, QWidget* parent);

    // The texts of the language (the selected format is kept) and the calendar colours of the pickers.
    void prepare(Language language, const tools::MonthColours& colours);
    notes::Selection selection() const;
    // The file chosen in the file dialog with the filter it was chosen under (from 0): the format follows
    // the filter; the first and the last filter name no format, which then follows the file's extension
    // (or stays as it was when the extension names none).
    void applyChosenFile(const QString& fileName, int filterIndex);
    // The file dialog of "..." (the desktop's; tests stand in for the user).
    void setFileChooser(tools::FileChooser choose) { m_chooseFile = std::move(choose); }

    QGroupBox* gbMain;
    QLabel* lblFileName = nullptr;
    QLineEdit* lbledFileName = nullptr;
    QPushButton* btnFileName = nullptr;
    QCheckBox* chkPrivate;
    QCheckBox* chkOffice;
    QLabel* lblDates;
    QDateEdit* dtpDateFrom;
    QLabel* lblAnd;
    QDateEdit* dtpDateTo;
    QLabel* lblFormat = nullptr;
    QComboBox* cmbFormat = nullptr;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected slots:
    virtual void btnOkClick() = 0;
    void btnFileNameClick();

protected:
    // Brings the store up to notes.dat as it is now; a read failure is shown once and the records read
    // stay.
    void loadFirst();
    void showMessage(const QString& text);

    notes::Dialog m_kind;
    NotesSession& m_session;
    Language m_language = Language::Slovak;
    tools::FileChooser m_chooseFile;
};

class TfrmImpNotes : public TNotesSpanDialog
{
    Q_OBJECT
public:
    TfrmImpNotes(NotesSession& session, const QDate& today, QWidget* parent = nullptr);
    // The overwrite question of the CSV import.
    void setAskOverwrite(notes::AskOverwrite ask) { m_ask = std::move(ask); }

protected slots:
    void btnOkClick() override;

private:
    notes::AskOverwrite m_ask;
};

class TfrmExpNotes : public TNotesSpanDialog
{
    Q_OBJECT
public:
    TfrmExpNotes(NotesSession& session, const QDate& today, QWidget* parent = nullptr);
    // On every opening the format list starts at the own format (not when a file dialog closes).
    void prepare(Language language, const tools::MonthColours& colours);

protected slots:
    void btnOkClick() override;
};

class TfrmDelNotes : public TNotesSpanDialog
{
    Q_OBJECT
public:
    TfrmDelNotes(NotesSession& session, const QDate& today, QWidget* parent = nullptr);

protected slots:
    void btnOkClick() override;
};
