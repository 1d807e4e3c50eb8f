// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmEvent: the modal editor of one alert (a message, a day rule, a time rule). The main window sets
// its caption, calls PrepareNewEvent, loads the alert when modifying, shows it and builds the record
// from it on OK. Only OK and Storno (Enter and Escape) close it.
#include "platform/clock.h"
#include "reminder/alerts/captions.h"
#include "reminder/alerts/event.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace reminder
{

class TfrmEvent : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEvent(const Clock& clock, QWidget* parent = nullptr);

    // Captions and list entries of a language; the lists are refilled and left without a selection.
    void applyCaptions(const Captions& captions);

    // Today's date, the current time, the first entry of every list and the placeholder message; the
    // radio buttons keep what they showed.
    void PrepareNewEvent();
    // Shows a stored alert (after PrepareNewEvent). A list position the list does not have leaves that
    // list without a selection.
    void LoadEvent(const TEvent& E);
    // The record the dialog describes, built over `base`: the 282 zero bytes when adding, the stored
    // alert when modifying. What the user did not touch since LoadEvent keeps its stored bytes, so an
    // alert confirmed unchanged stays the same byte for byte, also one with odd field values.
    TEvent BuildEvent(const TEvent& base) const;

    bool CanCloseEditor = false;

public slots:
    void btnOKClick();
    void btnCancelClick();
    // Escape presses Storno.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void selectDayRule(QRadioButton* radio);
    void selectTimeRule(QRadioButton* radio);
    void setDayIndex(QComboBox* list, int position);

    const Clock& m_clock;
    QGroupBox* gbMsg;
    QLineEdit* ediMsg;
    QGroupBox* gbDate;
    QRadioButton *radGroup, *radWeek, *radMonth, *radFirstLast, *radEvenOdd, *radDate;
    QComboBox *cbGroup, *cbWeek, *cbMonth, *cbFirstLast, *cbEvenOdd;
    QDateEdit* dtpDate;
    QGroupBox* gbTime;
    QRadioButton *radPCStart, *radMinute, *radHalfDay, *radTime;
    QComboBox* cbMinute;
    QTimeEdit* dtpTime;
    QPushButton *btnOK, *btnCancel;
    QButtonGroup *m_dayRules, *m_timeRules;

    // What the user changed since the latest PrepareNewEvent or LoadEvent.
    bool m_loaded = false; // a stored alert is shown
    bool m_dayTouched = false, m_dateTouched = false;
    bool m_timeTouched = false, m_timePickerTouched = false;
    bool m_messageTouched = false;
    bool m_filling = false; // the program, not the user, sets the controls
};

} // namespace reminder
