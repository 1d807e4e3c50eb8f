// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared date value (days since 30 December 1899, fraction = time of day) to and from Qt's
// date types, and the suite's one short date format "d.M.yyyy".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace datevalue {

// Whole-day value of a date at midnight. An invalid QDate gives 0.
double fromDate(const QDate& date);
// Date and time of day; the fraction is the time of day (milliseconds precision).
double fromDateTime(const QDateTime& dateTime);
// Calendar day of a value: the time of day is cut toward zero.
QDate toDate(double value);
// Time of day of a value (its fraction, taken as an absolute value).
QTime toTime(double value);
QDateTime toDateTime(double value);

double fromYmd(int year, int month, int day);

// "5.3.2024": day and month without leading zeros, the year in four digits ("1.1.0001").
QString formatShort(const QDate& date);
// Reads "5.3.2024", "05.03.2024" and "5. 3. 2024"; nothing else. Empty when not a real date.
std::optional<QDate> parseShort(const QString& text);

} // namespace datevalue
