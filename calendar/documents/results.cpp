// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/results.h"

#include <limits>

namespace tools
{

QStringList Result::allLines() const
{
    QStringList all = lines;
    if (more) {
        all.reserve(lineCount());
        for (qsizetype i = 0, n = more->size(); i < n; ++i)
            all << more->line(i);
    }
    return all;
}

bool Result::operator==(const Result& other) const
{
    if (heading != other.heading || lineCount() != other.lineCount())
        return false;
    for (qsizetype i = 0, n = lineCount(); i < n; ++i)
        if (line(i) != other.line(i))
            return false;
    return true;
}

std::optional<int> parseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
        ++i;
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype j = i; j < trimmed.size(); ++j)
        if (trimmed[j] < u'0' || trimmed[j] > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

QString notAnIntegerMessage(Language language, const QString& text)
{
    return QStringLiteral("'%1' ").arg(text) +
           Bilingual{u"nie je platné celé číslo", u"není platné celé číslo"}(language);
}

QString yearRangeMessage(Language language, int minimum, int maximum)
{
    return Bilingual{u"Rok musí byť celé číslo od %1 do %2.", u"Rok musí být celé číslo od %1 do %2."}(language)
        .arg(minimum)
        .arg(maximum);
}

QString noOutputFileMessage(Language language)
{
    return Bilingual{u"Nezadali ste názov výstupného súboru !", u"Nezadali jste název výstupního souboru !"}(language);
}

QDate firstKnownDate()
{
    return QDate(1, 1, 1);
}

QDate lastKnownDate()
{
    return QDate(9999, 12, 31);
}

std::optional<QDate> shiftedDate(const QDate& date, qint64 days)
{
    if (!date.isValid())
        return std::nullopt;
    const qint64 jd = date.toJulianDay() + days;
    if (jd < firstKnownDate().toJulianDay() || jd > lastKnownDate().toJulianDay())
        return std::nullopt;
    return QDate::fromJulianDay(jd);
}

} // namespace tools
