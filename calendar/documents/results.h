#pragma once
// What the calculators and the name tools hand to the result window, and the pieces of text they share.
#include "namedays/calendarkinds.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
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

// A result for the result window: with a heading, the window shows the heading, one empty line and the
// lines; without one, the lines only.
struct Result {
    std::optional<QString> heading;
    QStringList lines;
    bool operator==(const Result&) const = default;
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
