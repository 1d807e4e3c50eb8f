// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/datevalue.h"

#include "platform/civil.h"

#include <QRegularExpression>
#include <cmath>

namespace datevalue {

double fromYmd(int year, int month, int day) { return civil::dayNumber(year, month, day); }

double fromDate(const QDate& date)
{
    if (!date.isValid())
        return 0;
    return fromYmd(date.year(), date.month(), date.day());
}

double fromDateTime(const QDateTime& dateTime)
{
    const double day = fromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the fraction still counts forward from midnight of that day: -1.25 is 29 Dec 06:00.
    return day < 0 ? day - fraction : day + fraction;
}

QDate toDate(double value)
{
    const std::optional<int32_t> day = civil::checkedWholeDay(value);
    if (!day)
        return {};
    const civil::Ymd ymd = civil::fromDayNumber(*day);
    return QDate(ymd.year, ymd.month, ymd.day);
}

QTime toTime(double value)
{
    if (!std::isfinite(value))
        return QTime(0, 0);
    double fraction = std::fabs(value - std::trunc(value));
    int ms = int(std::llround(fraction * 86400000.0));
    if (ms >= 86400000)
        ms = 86400000 - 1;
    return QTime::fromMSecsSinceStartOfDay(ms);
}

QDateTime toDateTime(double value) { return QDateTime(toDate(value), toTime(value)); }

QString formatShort(const QDate& date)
{
    // The year with four digits, as the date fields show it ("1.1.0001"): one form in every field, list
    // and text.
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parseShort(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\. ?(\\d{1,2})\\. ?(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace datevalue
