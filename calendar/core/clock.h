#pragma once
// "Today" as the calendar program sees it. The main window asks its clock instead of the system, so
// that tests can fix the day.
#include <QDate>

namespace core
{

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

// The computer's clock, local time.
class SystemClock final : public Clock
{
public:
    QDate today() const override { return QDate::currentDate(); }
};

// A clock standing on one day, which a test may move.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDate& day) : m_day(day) {}
    QDate today() const override { return m_day; }
    void set(const QDate& day) { m_day = day; }

private:
    QDate m_day;
};

} // namespace core
