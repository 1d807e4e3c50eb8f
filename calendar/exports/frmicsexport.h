// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The iCalendar export dialog: the years, the kinds of event (holidays, name days, notes) and the output
// file; the name calendar, the holidays' country and their rule set come from the main window. OK
// writes the file through icsexport::save and closes the dialog; a long export shows its progress, and
// stopping it leaves the old file as it was and the dialog open.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/exports/icsexport.h"
#include "namedays/calendarkinds.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmIcsExport : public tools::ToolDialog
{
    Q_OBJECT
public:
    explicit TfrmIcsExport(tools::FileChooser chooser, QWidget* parent = nullptr);

    // mnuSuborExportIcsClick's steps: the texts in the interface language, the years set to the given
    // one, the calendar, country and rule set of `base`, the notes read from `notesFile` (none when it
    // is empty). The file name stays from the last export.
    void prepare(const icsexport::Options& base, int year, const QString& notesFile);

    QLabel* lblOd;
    QSpinBox* seOd;
    QLabel* lblDo;
    QSpinBox* seDo;
    QCheckBox* chkSviatky;
    QCheckBox* chkMeniny;
    QCheckBox* chkPoznamky;
    QGroupBox* gbSubor;
    QLineEdit* ediSubor;
    QPushButton* btnNalistovat;
    QPushButton* btnOK;
    QPushButton* btnStorno;

private:
    void btnNalistovatClick();
    void btnOKClick();
    // False when the user stopped it: nothing was written then.
    bool exportFile();
    // The progress bar's steps.
    static constexpr int kProgressSteps = 1000;

    tools::FileChooser m_chooser;
    icsexport::Options m_base;
    QString m_notesFile;
};
