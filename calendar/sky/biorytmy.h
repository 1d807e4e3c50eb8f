// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The biorhythm chart window ("Kondiciogram"): the three cycles of a birth date over one month, which
// the user can save as a BMP file and print with a legend.
#include "calendar/settings/calendarcolours.h"
#include "calendar/sky/biorhythm.h"

#include <QDialog>
#include <exception>
#include <functional>

class ColourBox;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;
class TfrmPrintPic;
class Clock;

class TfrmBiorytmy : public QDialog
{
    Q_OBJECT
public:
    using Checks = std::array<bool, biorhythm::kCycleCount>;
    TfrmBiorytmy(const Clock& clock, QWidget* parent = nullptr);

    void setDocumentViewer(std::function<void(const QString& slovak, const QString& czech)> viewer)
    {
        m_viewer = std::move(viewer);
    }
    // Shows an error of a save (the program's error box in the interface language, over this window);
    // without one it goes to the application's error box.
    void setErrorSink(std::function<void(const std::exception&)> sink) { m_error = std::move(sink); }

    // Opening: the texts of the language; with `reset` the birth date 1.1.1970 and this month; the three
    // check boxes from the settings; the calendars' colours. Then shown modally. Returns the check
    // boxes' states when it closes, for the settings.
    Checks open(bool slovak, bool reset, const Checks& checks, const tools::MonthColours& colours);
    void applyLanguage(bool slovak);
    void setChecks(const Checks& checks);
    Checks checks() const;

    // The chart as drawn now.
    const QImage& chart() const { return m_chart; }
    // Writes the chart as a BMP file, atomically. Throws IoError with the system's reason.
    void saveChart(const QString& path) const;
    // The print layout of the chart and its legend on the printer.
    void printTo(QPrinter* printer);
    TfrmPrintPic* frmPrintPic();
    // The folder the save dialog starts in: the user's pictures folder (else the home folder).
    static QString saveFolder();

    QGroupBox* gbZobrazitBiorytmus;
    QCheckBox* chkFyzicky;
    QCheckBox* chkPsychicky;
    QCheckBox* chkDusevny;
    ColourBox* colbFyzicky;
    ColourBox* colbPsychicky;
    ColourBox* colbDusevny;
    QToolButton* btnFyzicky;
    QToolButton* btnPsychicky;
    QToolButton* btnDusevny;
    QGroupBox* gbDatumNarodenia;
    QDateEdit* dtpNarodenie;
    QGroupBox* gbZobrazitMesiac;
    QDateEdit* dtpZobraz;
    QGroupBox* gbGraf;
    QLabel* imgMain;
    QToolButton* BitBtn1;
    QPushButton* btnKoniec;
    QPushButton* btnUlozit;
    QPushButton* btnTlac;

public slots:
    void DrawKGraph();
    void btnUlozitClick();
    void btnTlacClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDocument(const char* slovak, const char* czech);
    std::array<QColor, biorhythm::kCycleCount> curveColours() const;

    const Clock& m_clock;
    bool m_slovak = true;
    QImage m_chart;
    TfrmPrintPic* m_printPic = nullptr;
    std::function<void(const QString&, const QString&)> m_viewer;
    std::function<void(const std::exception&)> m_error;
};
