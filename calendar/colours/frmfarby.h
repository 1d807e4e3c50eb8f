// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour dialog: the five colours of the main month calendar and the five of the large view's day
// list. It takes the current colours and returns the chosen ones; the caller applies them.
#include "calendar/settings/calendarcolours.h"

#include <QDialog>
#include <optional>

class ColourBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tools
{

// The ten colours of the settings file's Colors section, in the stored encoding, at their defaults.
struct ColourSettings {
    MonthColours month; // Back, Text, TitleBack, TitleText, TrailingText
    ListColours list;   // EvenBack, OddBack, EvenText, OddText, HolidayText
    bool operator==(const ColourSettings&) const = default;
};

} // namespace tools

class TfrmFarby : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFarby(QWidget* parent = nullptr);

    // The captions in Slovak (true) or Czech.
    void applyLanguage(bool slovak);

    void setColours(const tools::ColourSettings& colours);
    tools::ColourSettings colours() const;

    // mnuSuborFarbyClick's part: texts in the language, the boxes preselected with the current colours,
    // shown modally. The chosen colours when closed with OK, nothing otherwise.
    std::optional<tools::ColourSettings> run(const tools::ColourSettings& current, bool slovak);

    QGroupBox* gbZorvanik;
    QLabel* lblPozadie;
    QLabel* lblText;
    QLabel* lblPozadieNadpisu;
    QLabel* lblNadpis;
    QLabel* lblCislaDni;
    ColourBox* colbPozadie;
    ColourBox* colbText;
    ColourBox* colbPozadieNadpisu;
    ColourBox* colbNadpis;
    ColourBox* colbCislaDni;

    QGroupBox* gbRozsireny;
    QLabel* lblPozadieNeparnej;
    QLabel* lblTextNeparnej;
    QLabel* lblPozadieParnej;
    QLabel* lblTextParnej;
    QLabel* lblTextSviatkov;
    ColourBox* colbPozadieNeparnej;
    ColourBox* colbTextNeparnej;
    ColourBox* colbPozadieParnej;
    ColourBox* colbTextParnej;
    ColourBox* colbTextSviatkov;

    QPushButton* btnOK;
    QPushButton* btnStorno;

protected:
    void showEvent(QShowEvent* event) override;
};
