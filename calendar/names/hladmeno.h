// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find a name: the dialog asks for the text; the search is tools::findName (nametools.h), and its
// lines go to the result sink. The text typed stays in the field between uses.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/names/nametools.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmHladMeno : public tools::ResultDialog
{
    Q_OBJECT
public:
    explicit TfrmHladMeno(tools::ResultSink sink, QWidget* parent = nullptr);

    // mnuIneHladajMenoClick: the texts in the language, the dialog shown; after OK the days of the text
    // typed in the calendar go to the sink (nothing for an empty text).
    void run(NameCalendar calendar, Language language);

    QGroupBox* GroupBox1;
    QLabel* lblMain; // the label above leditMain
    QLineEdit* leditMain;
    QCheckBox* chkBezDiakritiky; // off: the search as described; on: "Lubica" also finds "Ľubica"
    QPushButton* btnOK;
    QPushButton* btnStorno;
};
