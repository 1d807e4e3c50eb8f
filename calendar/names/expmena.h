// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export of all names by letter: the output file, the two colours and the sort order; the page is
// tools::namesPage (nametools.h), written through the platform's text file and opened on request.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/names/nametools.h"
#include "platform/colours.h"

class ColourBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmExportovatMena : public tools::ToolDialog
{
    Q_OBJECT
public:
    TfrmExportovatMena(tools::FileChooser chooser, tools::FileOpener opener, QWidget* parent = nullptr);
    // mnuSuborExportovatMenaClick's steps: the texts in the language, by name.
    void prepare(NameCalendar calendar, Language language);

    QGroupBox* gbSubor;
    QLineEdit* ediSubor;
    QPushButton* btnNalistovat;
    QGroupBox* gbFarby;
    QLabel* lblPozadie;
    QLabel* lblText;
    ColourBox* colbPozadie;
    ColourBox* colbText;
    QGroupBox* gbMoznosti;
    QComboBox* cbZoradit;
    QGroupBox* gbMain;
    QPushButton* btnUkazat;
    QPushButton* btnNeukazat;
    QPushButton* btnStorno;

    // Writes the page to the file named in ediSubor. Throws IoError.
    void ExportMena();

public slots:
    void btnNalistovatClick();
    void btnUkazatClick() { generate(true); }
    void btnNeukazatClick() { generate(false); }
    void btnStornoClick() { reject(); }

private:
    void generate(bool show);
    tools::FileChooser m_chooser;
    tools::FileOpener m_opener;
    NameCalendar m_calendar = NameCalendar::Slovak;
    Language m_language = Language::Slovak;
};
