// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the program's dialogs share: object names given as a widget is made, and the date
// picker with its drop-down calendar. Where a dialog opens is platform/placement.h's.
#include "platform/dateedit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QWidget>

namespace tools
{

// The widget, with its object name (the control's name, for accessibility and tests).
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A date picker (DateEdit: typed dates as people write them) in the short date format with a drop-down calendar that starts on Monday, taking the
// dates from `first` to `last` (a date outside them would be clamped to them without a word).
inline QDateEdit* datePicker(QWidget* parent, const char* name, const QDate& first, const QDate& last,
                             const QString& format = QStringLiteral("d.M.yyyy"))
{
    auto* picker = named(new DateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(format);
    picker->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    picker->setDateRange(first, last);
    return picker;
}

} // namespace tools
