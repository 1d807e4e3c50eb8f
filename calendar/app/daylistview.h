// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The large view's list of days: its rows as the day list's model gives them, and its keys.
#include "calendar/app/navigation.h"

#include <QListView>
#include <QStyledItemDelegate>

namespace notes
{

// Draws one row of the day list from the model's roles: the row's colours (the system's highlight for
// the selected row), the symbol at the left + 2, the weekday at + 25, the date at + 100 and the names at
// + 220; every row 16 pixels high.
class DayListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kRowHeight = 16;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The list of days. It moves the day with its keys and consumes every other key, but lets Tab and
// Backtab move the focus and the context-menu key and Shift+F10 open the context menu (the keyboard's
// way to the editor). A click below the last row clears the selection.
class TDayList : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;

signals:
    void moveRequested(core::Move move);
    void rowClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace notes
