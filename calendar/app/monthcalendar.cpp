// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/monthcalendar.h"

#include "calendar/settings/calendarpalette.h"
#include "platform/datevalue.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(false);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setMinimumDate(QDate(1, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));

    m_todayLine = new QLabel(this);
    m_todayLine->setObjectName(QStringLiteral("lblDnes"));
    m_todayLine->setTextFormat(Qt::PlainText);
    m_todayLine->setAlignment(Qt::AlignCenter);
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->addWidget(m_todayLine);
}

void TMonthCalendar::setToday(const QDate& today)
{
    m_today = today;
    updateTodayLine();
    updateCells();
}

void TMonthCalendar::setWeekNumbers(bool on)
{
    setVerticalHeaderFormat(on ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
}

bool TMonthCalendar::weekNumbers() const
{
    return verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers;
}

void TMonthCalendar::setTodayLine(bool on)
{
    m_todayLineOn = on;
    updateTodayLine();
}

void TMonthCalendar::setTodayCircle(bool on)
{
    m_todayCircle = on;
    updateCells();
}

void TMonthCalendar::setColours(const tools::MonthColours& colours)
{
    m_colours = colours;
    tools::applyMonthColours(this, m_colours);
    updateCells();
}

QString TMonthCalendar::todayText(const QDate& today)
{
    return QStringLiteral("Dnes: ") + datevalue::formatShort(today);
}

QSize TMonthCalendar::sizeHint() const
{
    QSize size = QCalendarWidget::sizeHint();
    if (m_todayLineOn)
        size.rheight() += m_todayLine->sizeHint().height();
    return size;
}

QSize TMonthCalendar::minimumSizeHint() const
{
    QSize size = QCalendarWidget::minimumSizeHint();
    if (m_todayLineOn)
        size.rheight() += m_todayLine->sizeHint().height();
    return size;
}

void TMonthCalendar::updateTodayLine()
{
    m_todayLine->setText(todayText(m_today));
    m_todayLine->setAccessibleName(m_todayLine->text());
    m_todayLine->setVisible(m_todayLineOn);
    updateGeometry();
}

void TMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (m_todayCircle && date == m_today) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(Qt::red), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
}

void TMonthCalendar::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    // A new locale brings its own first day of the week; weeks begin on Monday in every language.
    if (event->type() == QEvent::LocaleChange)
        setFirstDayOfWeek(Qt::Monday);
    // System colours follow the desktop's palette.
    if (event->type() == QEvent::PaletteChange && !m_applying) {
        m_applying = true;
        tools::applyMonthColours(this, m_colours);
        m_applying = false;
        updateCells();
    }
}
