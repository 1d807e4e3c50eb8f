// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day-count dialog in its two modes: calendar days between two dates, or working days with the
// holiday tables' warning, the totals and, on request, the month-by-month breakdown. The counts come
// from calculators.h; the result goes to the result sink.
#include "calendar/calculators/calculators.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/settings/calendarcolours.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TfrmDMR : public tools::ResultDialog
{
    Q_OBJECT
public:
    // Both pickers start at today.
    TfrmDMR(const QDate& today, tools::ResultSink sink, QWidget* parent = nullptr);

    // mnuStatistickePocetDniClick's steps: texts in the language, day-count mode, the warning hidden,
    // the pickers in the main calendar's colours.
    void prepareDayCount(Language language, const tools::MonthColours& colours);
    // mnuStatistickePocetPracovnuchDniClick's steps: the warning of the holiday tables' date (or of the
    // law of each year), working-day mode, the breakdown box enabled; the form caption stays as it was.
    void prepareWorkingDays(Language language, const QDate& tablesDate,
                            holidaylaw::RuleSet rules = holidaylaw::RuleSet::Library);

    bool CountCalendarDays = true;

    QGroupBox* gbOd;
    QDateEdit* dtpOd;
    QGroupBox* gbDo;
    QDateEdit* dtpDo;
    QGroupBox* gbMoznosti;
    QCheckBox* chkPodrobny;
    QPushButton* Button1;
    QPushButton* btnStorno;
    QGroupBox* gbUpozornenie;
    QPlainTextEdit* Memo1;

public slots:
    void Button1Click();
    void btnStornoClick() { reject(); }

    // How long a working-day count runs before its progress bar shows (tests make it shorter).
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }

private:
    static constexpr int kProgressSteps = 1000;
    // The working-day count, off the user-interface thread; nothing when the user stopped it.
    std::optional<tools::Result> countWorkingDays(const QDate& od, const QDate& po, bool detailed);

    int m_progressDelay = 400;
    Language m_language = Language::Slovak;
    holidaylaw::RuleSet m_rules = holidaylaw::RuleSet::Library;
};
