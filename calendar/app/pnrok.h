// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The go-to-year dialog of the calendar's pop-up menu: a year from 1900 to 5000; "&OK" moves the
// selected day to that year (29 February becoming 28 February in a common year), "&Storno" changes
// nothing. A year field that holds no year in that range is reported and the dialog stays open.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TfrmPNRok : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPNRok(QWidget* parent = nullptr);

    // Sets the captions in the language and the year field to the selected day's year.
    void prepare(Language language, const QDate& selected);
    // The day the dialog was confirmed with; invalid until "&OK".
    QDate chosenDate() const { return m_chosen; }

    QSpinBox* seRok;
    QPushButton* btnOK;
    QPushButton* btnStorno;

private slots:
    void btnOKClick();

private:
    QLabel* m_lblRok;
    Language m_language = Language::Slovak;
    bool m_typedYear = true; // the field's text, as last typed, is a year of the field's range
    QDate m_selected;
    QDate m_chosen;
};
