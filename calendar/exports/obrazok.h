// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background picture options of the month and year export: repeat, position, attachment, copy or
// refer, the file with a preview. The choices are put in place when the dialog is opened (prepare), not
// at each activation, so that returning from the file dialog keeps what the user has just chosen.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/exports/monthexport.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmObrazok : public tools::ToolDialog
{
    Q_OBJECT
public:
    explicit TfrmObrazok(tools::FileChooser chooser, QWidget* parent = nullptr);

    // FormActivate's steps, run before the dialog is shown: the groups refilled in the language, the
    // stored choices selected, the stored file shown with its preview.
    void prepare(Language language, const tools::Picture& stored);
    // The choices as the dialog holds them (-1 for a group without a selection).
    tools::Picture picture() const;

    QGroupBox* rgUchytenie;
    QGroupBox* rgOpakovanie;
    QGroupBox* rgPozicia;
    QButtonGroup* uchytenie;
    QButtonGroup* opakovanie;
    QButtonGroup* pozicia;
    QGroupBox* gbUmiestnenie;
    QRadioButton* radSkopirovat;
    QRadioButton* radNeskopirovat;
    QGroupBox* gbNahlad;
    QLabel* imgNahlad;
    QGroupBox* gbObrazokFN;
    QLineEdit* ediSubor;
    QPushButton* btnNalistovat;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    void btnNalistovatClick();

private:
    // Shows the picture in the preview; false when its format cannot be shown (the preview is then empty).
    bool loadPreview(const QString& file);
    tools::FileChooser m_chooser;
    Language m_language = Language::Slovak;
};
