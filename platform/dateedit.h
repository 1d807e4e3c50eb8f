// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's date and time fields: a QDateEdit that takes a date typed as people write it, and a
// QTimeEdit that takes a typed time after a click as well.
//
// Qt moves on to the next section by itself once a section can take no further digit ("25" in the
// day), and a separator typed then moves on once more, so "25.12.2026" would put "12" into the year.
// Here a separator right after such a move is taken as the one the move already stood for. A
// separator typed in a section that is not complete yet moves on, as in Qt; a blank after a dot
// ("5. 3. 2024") is taken as part of the separator. A click into the text selects the section under
// the mouse, as a date picker of the desktop does, so that what is typed then replaces it (a caret
// between the day's two digits took no digit at all, and the date stayed as it was without a word).
#include <QDateEdit>
#include <QTimeEdit>

class DateEdit : public QDateEdit
{
public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The last key typed moved on to the next section (by itself after a digit, or as a separator).
    bool m_movedOnByItself = false;
};

// A click into the text selects the section under the mouse, as in DateEdit: the alert editor's time,
// clicked on its hour and typed as 7:30, kept its hour without a word.
class TimeEdit : public QTimeEdit
{
public:
    explicit TimeEdit(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
