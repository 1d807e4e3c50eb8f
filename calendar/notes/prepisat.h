// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overwrite question of the CSV import: an imported note meets a stored note of the same day and
// kind. Four answers, or the window's close box (Escape too); the import applies them.
#include "calendar/notes/notesexchange.h"
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TfrmPrepisat : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrepisat(QWidget* parent = nullptr);

    // Shows the question modally and gives the answer; Closed for the close box or Escape. The texts are
    // shown as plain text, whatever they hold.
    notes::Answer ask(Language language, const QDate& day, const QString& stored, const QString& imported);

    QPlainTextEdit* Memo1;
    QPushButton* Button1; // yes
    QPushButton* Button2; // no
    QPushButton* Button3; // always
    QPushButton* Button4; // never
};
