// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selected-day window: everything the program knows about one day, with a button that makes the
// day the main window's selected date.
#include "calendar/settings/calendarcolours.h"
#include "namedays/calendarkinds.h"

#include <QDialog>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class TMoon;

class TfrmVybranyDen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmVybranyDen(QWidget* parent = nullptr);

    // The captions of the language, the main window's date, the calendar colours; shown modally.
    // Returns the picked date when the user asked to show it in the calendar.
    std::optional<QDate> open(const QDate& day, Language language, NameCalendar calendar,
                              const tools::MonthColours& colours);
    // The answer of the show button, as the dialog's result code.
    static constexpr int kShowInCalendar = 2;

    QGroupBox* gbDen;
    QDateEdit* dtpDen;
    QGroupBox* gbFaza;
    TMoon* moonFaza;
    QGroupBox* gbMeniny;
    QLabel* lblMeninySK;
    QLabel* lblMeninyCZ;
    QGroupBox* gbVybrany;
    QLabel* lblDenTyzdna;
    QLabel* lblDruhDna;
    QLabel* lblDenRoka;
    QLabel* lblDenDKRoka;
    QGroupBox* gbZnamenie;
    QLabel* lblZnamenie;
    QGroupBox* gbMoznosti;
    QPushButton* btnOK;
    QPushButton* btnUkazat;

public slots:
    void dtpDenChange();
    void btnUkazatClick() { done(kShowInCalendar); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Language m_language = Language::Slovak;
    NameCalendar m_calendar = NameCalendar::Slovak;
};
