#pragma once
// The main window's month calendar: weeks begin on Monday, optional ISO week numbers, an optional line
// "Dnes: d.M.yyyy" under the grid, an optional circle around today, and five colours in the stored
// colour encoding (month background, day text, title background, title text, days of the neighbouring
// months). Today comes from the window's clock, not from the system.
#include "settings.h"

#include <QCalendarWidget>
#include <QColor>
#include <functional>

class QLabel;

struct CalendarColours {
    core::StoredColour back;
    core::StoredColour text;
    core::StoredColour titleBack;
    core::StoredColour titleText;
    core::StoredColour trailingText;
    bool operator==(const CalendarColours&) const = default;
};

class TMonthCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit TMonthCalendar(QWidget* parent = nullptr);

    // Turns a stored colour into the colour shown (system colours through the palette).
    using ColourResolver = std::function<QColor(core::StoredColour)>;
    void setColourResolver(ColourResolver resolver);

    void setToday(const QDate& today);
    QDate today() const { return m_today; }

    void setWeekNumbers(bool on);
    bool weekNumbers() const;
    void setTodayLine(bool on);
    bool todayLine() const { return m_todayLineOn; }
    void setTodayCircle(bool on);
    bool todayCircle() const { return m_todayCircle; }

    void setColours(const CalendarColours& colours);
    const CalendarColours& colours() const { return m_colours; }
    QColor shownColour(core::StoredColour stored) const;

    // The today line's text, e.g. "Dnes: 5.3.2024".
    static QString todayText(const QDate& today);

    // The grid's size plus the today line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;

private:
    void applyColours();
    void updateTodayLine();

    ColourResolver m_resolve;
    CalendarColours m_colours{};
    QDate m_today;
    bool m_todayLineOn = true;
    bool m_todayCircle = true;
    QLabel* m_todayLine = nullptr;
};
