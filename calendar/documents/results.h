// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculators and the name tools hand to the result window, and the pieces of text they share.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tools
{

// A text in both interface languages.
struct Bilingual {
    const char16_t* sk;
    const char16_t* cz;
    QString operator()(Language language) const
    {
        return QString::fromUtf16(language == Language::Slovak ? sk : cz);
    }
};

// Lines made one by one as they are asked for: a long result (the month-by-month working days of the
// whole calendar are 720,000 lines) is never built as text all at once. Safe to read from any thread.
class LineSource
{
public:
    virtual ~LineSource() = default;
    virtual qsizetype size() const = 0;
    virtual QString line(qsizetype index) const = 0;
};

// A result for the result window: with a heading, the window shows the heading, one empty line, the
// lines and then the lines of `more`; without one, the lines and `more` only.
struct Result {
    std::optional<QString> heading;
    QStringList lines;
    std::shared_ptr<const LineSource> more;

    // The lines and the lines of `more`.
    qsizetype lineCount() const { return lines.size() + (more ? more->size() : 0); }
    QString line(qsizetype index) const
    {
        return index < lines.size() ? lines.at(index) : more->line(index - lines.size());
    }
    // Every line as text (for short results and tests).
    QStringList allLines() const;
    // Same heading and same lines, wherever they come from.
    bool operator==(const Result& other) const;
};

// How a dialog shows its result (the main window gives one that uses its result window).
using ResultSink = std::function<void(const Result&)>;

// The integer a field's text holds: optional blanks around, an optional sign, decimal digits, within
// 32 bits. Nothing otherwise (an empty field included).
std::optional<int> parseInteger(const QString& text);
// The error of a text that is no integer, as the platform's conversion reports it.
QString notAnIntegerMessage(Language language, const QString& text);

// Said when a year field holds a number outside its range.
QString yearRangeMessage(Language language, int minimum, int maximum);

// Said by the exports when no output file was chosen.
QString noOutputFileMessage(Language language);

// The dates the program knows, those of the main month calendar: 1 January 1 to 31 December 9999.
QDate firstKnownDate();
QDate lastKnownDate();
// The date the number of days after (before, when negative) the date; nothing when it would leave
// the known dates.
std::optional<QDate> shiftedDate(const QDate& date, qint64 days);

} // namespace tools
