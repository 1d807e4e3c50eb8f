// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The n-th day from a date: two pickers linked by a count, the second date kept equal to the first plus
// the count. A change that would take a date past the known dates leaves both dates as they are and
// says so under the fields; "Vypísať" then writes no result that the dates do not bear out.
#include "calendar/calculators/calculators.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/settings/calendarcolours.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

class TfrmVypocet : public tools::ResultDialog
{
    Q_OBJECT
public:
    // Both pickers start at today, the count at 0.
    TfrmVypocet(const QDate& today, tools::ResultSink sink, QWidget* parent = nullptr);
    // mnuRozsireneVypocetClick's texts and the main calendar's colours for the pickers.
    void prepare(Language language, const tools::MonthColours& colours);

    QGroupBox* gbMain;
    QLabel* lblPrvy;
    QLabel* lblPocet;
    QLabel* lblDruhy;
    QDateEdit* dtpPrvy;
    QDateEdit* dtpDruhy;
    tools::TypedSpinBox* sePocet;
    QPushButton* btnOK;
    QPushButton* btnStorno;
    QPushButton* btnVypisat;
    // Says that the last change would have left the known dates (hidden otherwise).
    QLabel* lblRozsah;

public slots:
    void dtpPrvyChange();
    void sePocetChange();
    void dtpDruhyChange();
    void btnVypisatClick();

private:
    // The picker set from code, without running its change handler; false when the date is unknown.
    bool setLinked(QDateEdit* picker, const std::optional<QDate>& date);
    // Shows the out-of-range notice while the dates and the count disagree, hides it once they agree.
    void showNoticeUnlessLinked();
    Language m_language = Language::Slovak;
};
