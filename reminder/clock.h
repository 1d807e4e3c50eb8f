#pragma once
// The wall clock the reminder's evaluation pass reads, once per pass. It is local naive time: the date
// and the time of day the desktop shows, with no time zone attached. A day or time rule therefore
// follows the wall clock through daylight-saving changes (a minute the clock skips never matches, a
// minute it shows twice matches twice, and the fired flags keep that from firing an alert again).
#include <QDate>
#include <QTime>

namespace reminder
{

struct WallTime {
    QDate date;
    QTime time;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
};

// The computer's clock in the user's local time.
class SystemClock final : public Clock
{
public:
    WallTime now() const override;
};

// A clock that shows what a test sets; it counts how often it was read.
class FakeClock final : public Clock
{
public:
    FakeClock() = default;
    FakeClock(const QDate& date, const QTime& time) : m_now{date, time} {}

    WallTime now() const override
    {
        ++m_reads;
        return m_now;
    }
    void set(const QDate& date, const QTime& time) { m_now = {date, time}; }
    // Moves the clock on by a number of seconds (negative moves it back), across midnight as needed.
    void advanceSeconds(qint64 seconds);
    int reads() const { return m_reads; }

private:
    WallTime m_now{QDate(2000, 1, 1), QTime(0, 0)};
    mutable int m_reads = 0;
};

} // namespace reminder
