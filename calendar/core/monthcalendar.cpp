#include "monthcalendar.h"

#include "datevalue.h"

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
    m_todayLine->setAlignment(Qt::AlignCenter);
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->addWidget(m_todayLine);
    setToday(QDate::currentDate());
}

void TMonthCalendar::setColourResolver(ColourResolver resolver)
{
    m_resolve = std::move(resolver);
    applyColours();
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

void TMonthCalendar::setColours(const CalendarColours& colours)
{
    m_colours = colours;
    applyColours();
}

QString TMonthCalendar::todayText(const QDate& today)
{
    return QStringLiteral("Dnes: ") + datevalue::formatShort(today);
}

QColor TMonthCalendar::shownColour(core::StoredColour stored) const
{
    return m_resolve ? m_resolve(stored) : QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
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

void TMonthCalendar::applyColours()
{
    const QColor back = shownColour(m_colours.back);
    const QColor text = shownColour(m_colours.text);
    const QColor titleBack = shownColour(m_colours.titleBack);
    const QColor titleText = shownColour(m_colours.titleText);

    // The title: the navigation bar with its month and year buttons.
    if (auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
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
    // The month area.
    if (auto* view = findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))) {
        QPalette p = view->palette();
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::AlternateBase, back);
        p.setColor(QPalette::Text, text);
        view->setPalette(p);
    }
    QTextCharFormat header;
    header.setForeground(text);
    header.setBackground(back);
    setHeaderTextFormat(header);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        setWeekdayTextFormat(Qt::DayOfWeek(day), header);
    updateCells();
}

void TMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const bool selected = date == selectedDate();
    const bool trailing = date.month() != monthShown() || date.year() != yearShown();
    const QPalette& pal = palette();

    painter->save();
    painter->fillRect(rect, selected ? pal.color(QPalette::Highlight) : shownColour(m_colours.back));
    painter->setPen(selected   ? pal.color(QPalette::HighlightedText)
                    : trailing ? shownColour(m_colours.trailingText)
                               : shownColour(m_colours.text));
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    if (m_todayCircle && date == m_today) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(Qt::red), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter->restore();
}

void TMonthCalendar::changeEvent(QEvent* event)
{
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateCells();
}
