// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/texts.h"

#include "platform/datevalue.h"

namespace reminder
{

QString pick(const Texts& t, Language language)
{
    switch (language) {
    case Language::Czech:
        return QString::fromUtf16(t.cz);
    case Language::English:
        return QString::fromUtf16(t.en);
    default:
        return QString::fromUtf16(t.sk);
    }
}

namespace
{

constexpr Texts kEveryWeekday{u"Každý ", u"Každé (-ou) ", u"Every "};
constexpr Texts kDayOfMonth{u". deň v mesiaci", u". den v měsíci", u". day of month"};
constexpr Texts kFirstDay{u"Prvý deň v mesiaci", u"První den v měsíci", u"First day of month"};
constexpr Texts kLastDay{u"Posledný deň v mesiaci", u"Poslední den v měsíci", u"Last day of month"};
constexpr Texts kOddDays{u"Každý nepárny deň", u"Každý lichý den", u"Every odd day"};
constexpr Texts kEvenDays{u"Každý párny deň", u"Každý sudý den", u"Every even day"};

constexpr Texts kMinuteBefore{u"V ", u"V ", u"At "};
constexpr Texts kMinuteAfter{u" minútu", u" minutu", u" minute"};
constexpr Texts kAtTime{u"O ", u"Ve ", u"At "};

QString asciiLower(QString text)
{
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

const QStringList& DayNames(Language language)
{
    static const QStringList slovak = {QStringLiteral("Pondelok"), QStringLiteral("Utorok"),
                                       QStringLiteral("Streda"),   QStringLiteral("Štvrtok"),
                                       QStringLiteral("Piatok"),   QStringLiteral("Sobota"),
                                       QStringLiteral("Nedeľa")};
    static const QStringList czech = {QStringLiteral("Pondelí"), QStringLiteral("Úterí"),
                                      QStringLiteral("Středa"),  QStringLiteral("Čtvrtek"),
                                      QStringLiteral("Pátek"),   QStringLiteral("Sobota"),
                                      QStringLiteral("Neděle")};
    static const QStringList english = {QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                                        QStringLiteral("Wedneday"), QStringLiteral("Thursday"),
                                        QStringLiteral("Friday"),   QStringLiteral("Saturday"),
                                        QStringLiteral("Sunday")};
    switch (language) {
    case Language::Czech:
        return czech;
    case Language::English:
        return english;
    default:
        return slovak;
    }
}

QString DayText(const TEvent& E, Language language)
{
    switch (E.DayKind) {
    case dkWeek: {
        const QString name =
            E.Day >= 1 && E.Day <= 7 ? asciiLower(DayNames(language).at(E.Day - 1)) : QString::number(E.Day);
        return pick(kEveryWeekday, language) + name;
    }
    case dkMonth:
        return QString::number(E.Day) + pick(kDayOfMonth, language);
    case dkFirstLast:
        return pick(E.Day == 1 ? kFirstDay : kLastDay, language);
    case dkEvenOdd:
        return pick(E.Day == 1 ? kOddDays : kEvenDays, language);
    case dkDate: {
        const QDate date = datevalue::toDate(E.Date);
        return date.isValid() ? datevalue::formatShort(date) : QString();
    }
    case dkGroup:
        return pick(E.Day == 1 ? kEveryDay : E.Day == 2 ? kWorkingDays : kWeekend, language);
    default:
        return {};
    }
}

QString TimeText(const TEvent& E, Language language)
{
    switch (E.TimeKind) {
    case tkPCStart:
        return pick(kAtStart, language);
    case tkMinute:
        return pick(kMinuteBefore, language) + QString::number(5 * int(E.Minute)) +
               pick(kMinuteAfter, language);
    case tkHalfDay:
        return pick(kHalfDay, language);
    case tkTime:
        return pick(kAtTime, language) + twoDigits(E.Hour) + u':' + twoDigits(E.Minute);
    default:
        return {};
    }
}

std::array<QString, 3> RowTexts(const TEvent& E, Language language)
{
    return {DayText(E, language), TimeText(E, language), E.Message.text()};
}

} // namespace reminder
