// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The birth-date window: picks a date and writes its western and Chinese signs and the professions of
// the Chinese sign into the result window.
#include "calendar/settings/calendarcolours.h"

#include <QDialog>

class QDateEdit;
class QPushButton;
class TfrmInfo;

class TfrmDenMes : public QDialog
{
    Q_OBJECT
public:
    // The result goes into `info`, which the caller owns.
    explicit TfrmDenMes(TfrmInfo* info, QWidget* parent = nullptr);

    // The title of the language, the main window's date, the calendar colours; then shown modally.
    void open(const QDate& day, bool slovak, const tools::MonthColours& colours);

    QDateEdit* dtpDatum;
    QPushButton* btnOK;
    QPushButton* btnStorno;

public slots:
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TfrmInfo* m_info;
    bool m_slovak = true;
};
