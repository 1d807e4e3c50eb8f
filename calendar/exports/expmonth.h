// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month (F11) and year (F12) export dialog: period, output file and format (the filter chosen in the
// save dialog: CSV or HTML), the columns with their order, the heading form, the colours and the
// background picture (TfrmObrazok). The pages and CSV texts are those of monthexport.h; the file is
// written through the platform's text file and opened on request.
#include "calendar/dialogs/tooldialog.h"
#include "calendar/exports/monthexport.h"
#include "platform/colours.h"

#include <QDate>

class ColourBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TfrmObrazok;

class TfrmExportMonth : public tools::ToolDialog
{
    Q_OBJECT
public:
    TfrmExportMonth(tools::FileChooser chooser, tools::FileOpener opener, QWidget* parent = nullptr);

    // mnuSuborExportMesiacClick / mnuSuborExportRokClick's steps: the texts of the mode in the language,
    // the months in the language with the selected day's month, its year (kept within the field's
    // range), the columns as at the start. File, heading form, colours and picture stay as last used.
    void prepare(bool monthMode, Language language, const QDate& selected);

    bool monthMode() const { return m_monthMode; }
    bool csv() const { return m_csv; }
    // The settings the export takes from the dialog.
    tools::MonthExport exportSettings() const;
    TfrmObrazok* frmObrazok() const { return m_obrazok; }

    QGroupBox* gbObdobie;
    QLabel* lblMesiac;
    QComboBox* cbMesiac;
    QLabel* lblRok;
    tools::TypedSpinBox* sediRok;
    QGroupBox* gbSubor;
    QLineEdit* ediSubor;
    QPushButton* btnNalistovat;
    QGroupBox* gbVystup;
    QPushButton* btnObrazok;
    QGroupBox* gbPoradie;
    QListWidget* chklbPoradie;
    QPushButton* btnHore;
    QPushButton* btnDole;
    QGroupBox* gbNadpis;
    QComboBox* cbNadpis;
    QGroupBox* gbFarby;
    QLabel* lblPozadie;
    ColourBox* colbPozadie;
    QLabel* lblText;
    ColourBox* colbText;
    QPushButton* btnUkazat;
    QPushButton* btnNeukazat;
    QPushButton* btnStorno;

    // Write the file named in ediSubor (the HTML exports also copy the picture). Throw IoError.
    void ExportHTML(const QString& yearText, int year);
    void ExportCSV(const QString& yearText, int year);
    void ExportHTMLYear(int year);
    void ExportCSVYear(int year);

public slots:
    void btnNalistovatClick();
    void btnUkazatClick() { generate(true); }
    void btnNeukazatClick() { generate(false); }
    void btnHoreClick() { moveSelected(-1); }
    void btnDoleClick() { moveSelected(+1); }
    void btnObrazokClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void generate(bool show);
    void moveSelected(int step);
    void copyPicture();
    tools::FileChooser m_chooser;
    tools::FileOpener m_opener;
    TfrmObrazok* m_obrazok;
    bool m_monthMode = true;
    bool m_csv = false; // the save dialog's second filter was chosen
    int m_filter = 0;
    Language m_language = Language::Slovak;
    tools::Picture m_picture;    // the choices at the last OK of the picture dialog
    QString m_pictureStyle;      // built from them then
};
