// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedays/namedays.h"

#include "namedays/nametables.h"
#include "platform/civil.h"

namespace namedays
{
namespace
{

// The name-day calendars give every month its days in a leap year.
constexpr int kLeapYear = 2000;

const tables::MonthTable& calendarTable(NameCalendar calendar)
{
    return calendar == NameCalendar::Slovak ? tables::kSlovakCalendar : tables::kCzechCalendar;
}

QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), text.size());
}

template <std::size_t N> QString word(const tables::WordTable<N>& table, Language language, int number)
{
    if (number < 1 || number > int(N))
        return {};
    return toQString(table[language == Language::Slovak ? 0 : 1][number - 1]);
}

std::u16string_view entryView(NameCalendar calendar, int month, int day)
{
    if (day < 1 || day > MonthLength(month))
        return {};
    return calendarTable(calendar)[month - 1][day - 1];
}

} // namespace

QString UpperAsciiLetters(QString text)
{
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return text;
}

QString DayMonthText(int day, int month)
{
    return QString::number(day) + u'.' + QString::number(month);
}

QString NameDayEntry(NameCalendar calendar, int month, int day)
{
    return toQString(entryView(calendar, month, day));
}

QStringList SplitNameDayEntry(const QString& entry)
{
    if (entry.isEmpty())
        return {};
    return entry.split(QStringLiteral(", "));
}

int MonthLength(int month)
{
    return month >= 1 && month <= 12 ? civil::daysInMonth(kLeapYear, month) : 0;
}

QList<DayText> FindNameDays(NameCalendar calendar, const QString& query)
{
    QList<DayText> found;
    const QString needle = UpperAsciiLetters(query);
    if (needle.isEmpty())
        return found;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month); ++day) {
            const QString entry = NameDayEntry(calendar, month, day);
            if (UpperAsciiLetters(entry).contains(needle, Qt::CaseSensitive))
                found.append({day, month, entry});
        }
    }
    return found;
}

QString FoldAccents(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

QList<DayText> FindNameDaysIgnoringAccents(NameCalendar calendar, const QString& query)
{
    QList<DayText> found;
    const QString needle = FoldAccents(query);
    if (needle.isEmpty())
        return found;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month); ++day) {
            const QString entry = NameDayEntry(calendar, month, day);
            if (FoldAccents(entry).contains(needle, Qt::CaseSensitive))
                found.append({day, month, entry});
        }
    }
    return found;
}

QList<DayText> NamesByLetter(NameCalendar calendar, QChar letter)
{
    QList<DayText> found;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month); ++day) {
            const QString entry = NameDayEntry(calendar, month, day);
            for (const QString& name : SplitNameDayEntry(entry)) {
                if (!name.isEmpty() && name.front() == letter)
                    found.append({day, month, name});
            }
        }
    }
    return found;
}

QList<MonthDay> NamesOfMonth(NameCalendar calendar, int month)
{
    QList<MonthDay> days;
    for (int day = 1; day <= MonthLength(month); ++day)
        days.append({day, NameDayEntry(calendar, month, day)});
    return days;
}

QString WeekdayName(Language language, int weekday)
{
    return word(tables::kWeekdayNames, language, weekday);
}

QString WeekdayShortName(Language language, int weekday)
{
    return word(tables::kWeekdayShortNames, language, weekday);
}

QString MonthName(Language language, int month)
{
    return word(tables::kMonthNames, language, month);
}

} // namespace namedays
