// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's month calendar: weeks begin on Monday, optional ISO week numbers, an optional line
// "Dnes: d.M.yyyy" under the grid, an optional circle around today, and the five colours of the month
// calendar (month background, day text, title background, title text, days of the neighbouring
// months). Today comes from the window's clock, not from the system.
#include "calendar/settings/calendarcolours.h"

#include <QCalendarWidget>

class QLabel;

class TMonthCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit TMonthCalendar(QWidget* parent = nullptr);

    // Until the owner sets it there is no today: no circle, an empty today line.
    void setToday(const QDate& today);
    QDate today() const { return m_today; }

    void setWeekNumbers(bool on);
    bool weekNumbers() const;
    void setTodayLine(bool on);
    bool todayLine() const { return m_todayLineOn; }
    void setTodayCircle(bool on);
    bool todayCircle() const { return m_todayCircle; }

    void setColours(const tools::MonthColours& colours);
    const tools::MonthColours& colours() const { return m_colours; }

    // The today line's text, e.g. "Dnes: 5.3.2024".
    static QString todayText(const QDate& today);

    // The grid's size plus the today line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;

private:
    void updateTodayLine();

    tools::MonthColours m_colours;
    bool m_applying = false;
    QDate m_today;
    bool m_todayLineOn = true;
    bool m_todayCircle = true;
    QLabel* m_todayLine = nullptr;
};
