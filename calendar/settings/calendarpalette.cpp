// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/settings/calendarpalette.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

namespace tools
{

void applyMonthColours(QCalendarWidget* calendar, const MonthColours& c)
{
    if (!calendar)
        return;
    // Shown so that each text reads on its background (a dark desktop turns the window text light on
    // the default white month area); the user's own colours are shown as stored.
    const QPalette base = calendar->palette();
    const MonthColours defaults;
    const colours::ShownPair days = colours::readablePair(c.text, c.back, base, defaults.text, defaults.back);
    const QColor &text = days.text, &back = days.back;
    const colours::ShownPair title = colours::readablePair(c.titleText, c.titleBack, base, defaults.titleText, defaults.titleBack);
    const QColor &titleText = title.text, &titleBack = title.back;
    // The neighbouring days stay dimmer than the others: resolved in the palette the days took.
    QColor trailing = colours::toColor(c.trailingText, days.lightReference ? colours::referenceLightPalette() : base);
    if (colours::followsDesktop(c.trailingText, defaults.trailingText))
        trailing = colours::readableOn(trailing, back, base);

    if (auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
        QPalette p = bar->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Highlight})
            p.setColor(role, titleBack);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
            p.setColor(role, titleText);
        bar->setPalette(p);
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setPalette(p);
    }
    if (auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        QPalette p = view->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Base, back);
            p.setColor(group, QPalette::AlternateBase, back);
            p.setColor(group, QPalette::Text, text);
        }
        // The calendar draws the days of the neighbouring months in the disabled text colour.
        p.setColor(QPalette::Disabled, QPalette::Text, trailing);
        view->setPalette(p);
    }
    QTextCharFormat header;
    header.setForeground(text);
    header.setBackground(back);
    calendar->setHeaderTextFormat(header);
    QTextCharFormat day;
    day.setForeground(text);
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(d), day);
}

void CopyCalendarColours(QDateEdit* picker, const MonthColours& colours)
{
    if (!picker)
        return;
    if (!picker->calendarPopup())
        picker->setCalendarPopup(true);
    applyMonthColours(picker->calendarWidget(), colours);
}

} // namespace tools
