// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/alertmapping.h"

#include "calendar/sync/eventframe.h"
#include "calendar/sync/icsreader.h"
#include "calendar/sync/syncengine.h"

#include "platform/civil.h"
#include "platform/icalendar.h"
#include "reminder/alerts/event.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUuid>

namespace calsync
{
namespace
{

const char* const kWeekdays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// The days of a rule start on a day of January 2024, whose first day is a Monday.
int32_t january2024(int day)
{
    return civil::dayNumber(2024, 1, day);
}

QString oddDays()
{
    QStringList days;
    for (int d = 1; d <= 31; d += 2)
        days << QString::number(d);
    return days.join(u',');
}

QString evenDays()
{
    QStringList days;
    for (int d = 2; d <= 30; d += 2)
        days << QString::number(d);
    return days.join(u',');
}

// The RRULE of a day kind (empty for an exact date) and the day its DTSTART is on.
struct DayRule {
    QString byParts; // "BYDAY=MO" or "BYMONTHDAY=15" or empty
    QString freq;    // the frequency when the time kind is not "every hour"
    int32_t start = 0;
};

std::optional<DayRule> dayRule(const AlertFields& f)
{
    switch (f.dayKind) {
    case reminder::dkWeek:
        if (f.day < 1 || f.day > 7)
            return std::nullopt;
        return DayRule{QStringLiteral("BYDAY=") + QLatin1String(kWeekdays[f.day - 1]), QStringLiteral("WEEKLY"),
                       january2024(f.day)};
    case reminder::dkMonth:
        if (f.day < 1 || f.day > 31)
            return std::nullopt;
        return DayRule{QStringLiteral("BYMONTHDAY=%1").arg(f.day), QStringLiteral("MONTHLY"), january2024(f.day)};
    case reminder::dkFirstLast:
        return f.day == 1 ? DayRule{QStringLiteral("BYMONTHDAY=1"), QStringLiteral("MONTHLY"), january2024(1)}
                          : DayRule{QStringLiteral("BYMONTHDAY=-1"), QStringLiteral("MONTHLY"), january2024(31)};
    case reminder::dkEvenOdd:
        return f.day == 1 ? DayRule{QStringLiteral("BYMONTHDAY=") + oddDays(), QStringLiteral("DAILY"), january2024(1)}
                          : DayRule{QStringLiteral("BYMONTHDAY=") + evenDays(), QStringLiteral("DAILY"), january2024(2)};
    case reminder::dkDate:
        if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > civil::daysInMonth(f.year, f.month))
            return std::nullopt;
        return DayRule{{}, {}, civil::dayNumber(f.year, f.month, f.day)};
    case reminder::dkGroup:
        if (f.day == 1)
            return DayRule{{}, QStringLiteral("DAILY"), january2024(1)};
        if (f.day == 2)
            return DayRule{QStringLiteral("BYDAY=MO,TU,WE,TH,FR"), QStringLiteral("WEEKLY"), january2024(1)};
        return DayRule{QStringLiteral("BYDAY=SA,SU"), QStringLiteral("WEEKLY"), january2024(6)};
    default:
        return std::nullopt;
    }
}

// DTSTART and RRULE lines of the fields (RRULE empty when there is none).
struct Schedule {
    QByteArray dtstart;
    QByteArray rrule;
    bool operator==(const Schedule&) const = default;
};

std::optional<Schedule> schedule(const AlertFields& f)
{
    const std::optional<DayRule> rule = dayRule(f);
    if (!rule)
        return std::nullopt;
    Schedule s;
    const QByteArray date = icalendar::dateValue(rule->start);
    auto at = [&](int hour, int minute) {
        return "DTSTART:" + date + 'T' + QByteArray::number(hour).rightJustified(2, '0') +
               QByteArray::number(minute).rightJustified(2, '0') + "00";
    };
    const bool exact = f.dayKind == reminder::dkDate;
    switch (f.timeKind) {
    case reminder::tkPCStart: s.dtstart = "DTSTART;VALUE=DATE:" + date; break;
    case reminder::tkHalfDay: s.dtstart = at(12, 0); break;
    case reminder::tkTime:
        if (f.hour > 23 || f.minute > 59)
            return std::nullopt;
        s.dtstart = at(f.hour, f.minute);
        break;
    case reminder::tkMinute:
        if (f.minute < 1 || f.minute > 11)
            return std::nullopt; // step 12 names minute 60, which no clock shows
        s.dtstart = at(0, 5 * f.minute);
        s.rrule = exact ? QByteArray("RRULE:FREQ=HOURLY;COUNT=24")
                        : "RRULE:FREQ=HOURLY" + (rule->byParts.isEmpty() ? QByteArray() : ';' + rule->byParts.toLatin1());
        return s;
    default: return std::nullopt;
    }
    if (!exact)
        s.rrule = "RRULE:FREQ=" + rule->freq.toLatin1() +
                  (rule->byParts.isEmpty() ? QByteArray() : ';' + rule->byParts.toLatin1());
    return s;
}

QString fieldsText(const AlertFields& f)
{
    return QStringLiteral("day-kind=%1;day=%2;month=%3;year=%4;time-kind=%5;hour=%6;minute=%7")
        .arg(f.dayKind)
        .arg(f.day)
        .arg(f.month)
        .arg(f.year)
        .arg(f.timeKind)
        .arg(f.hour)
        .arg(f.minute);
}

std::optional<AlertFields> parseFieldsText(const QString& text)
{
    AlertFields f;
    int seen = 0;
    for (const QString& part : text.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            return std::nullopt;
        bool ok = false;
        const uint n = part.mid(eq + 1).toUInt(&ok);
        if (!ok || n > 65535)
            return std::nullopt;
        const QString name = part.left(eq);
        if (name == u"day-kind") f.dayKind = uint8_t(n), seen |= 1;
        else if (name == u"day") f.day = uint16_t(n), seen |= 2;
        else if (name == u"month") f.month = uint16_t(n), seen |= 4;
        else if (name == u"year") f.year = uint16_t(n), seen |= 8;
        else if (name == u"time-kind") f.timeKind = uint8_t(n), seen |= 16;
        else if (name == u"hour") f.hour = uint8_t(n), seen |= 32;
        else if (name == u"minute") f.minute = uint8_t(n), seen |= 64;
    }
    if (seen != 127 || f.dayKind > 5 || f.timeKind > 3 || f.hour > 23 || f.minute > 59)
        return std::nullopt;
    return f;
}

// Normalised: the fields that the kinds do not use are cleared, so that two records that behave alike
// compare alike.
AlertFields normalised(AlertFields f)
{
    if (f.dayKind != reminder::dkDate) {
        f.month = reminder::kRuleMonth;
        f.year = reminder::kRuleYear;
    }
    if ((f.dayKind == reminder::dkFirstLast || f.dayKind == reminder::dkEvenOdd) && f.day != 1)
        f.day = 2;
    if (f.dayKind == reminder::dkGroup && f.day > 3)
        f.day = 3;
    if (f.timeKind == reminder::tkMinute)
        f.hour = 0;
    if (f.timeKind == reminder::tkPCStart || f.timeKind == reminder::tkHalfDay)
        f.hour = f.minute = 0;
    f.message = recordText(f.message);
    return f;
}

struct StartTime {
    QDate date;
    bool hasTime = false;
    int hour = 0, minute = 0;
};

std::optional<StartTime> startOf(const IcsProperty& p)
{
    const std::optional<QDate> d = icsDate(p.value);
    if (!d)
        return std::nullopt;
    StartTime s{*d, false, 0, 0};
    const QString v = p.value.trimmed();
    if (v.size() >= 13 && v[8] == u'T') {
        s.hasTime = true;
        s.hour = v.mid(9, 2).toInt();
        s.minute = v.mid(11, 2).toInt();
    }
    return s;
}

QSet<int> numbers(const QString& list, bool* ok)
{
    QSet<int> out;
    *ok = true;
    for (const QString& part : list.split(u',')) {
        bool good = false;
        const int n = part.toInt(&good);
        if (!good) {
            *ok = false;
            return {};
        }
        out.insert(n);
    }
    return out;
}

QSet<int> range(int first, int last, int step)
{
    QSet<int> out;
    for (int n = first; n <= last; n += step)
        out.insert(n);
    return out;
}

// The alert that an event's DTSTART and RRULE describe; nothing when no day kind says the same.
std::optional<AlertFields> fromSchedule(const StartTime& start, const IcsProperty* rrule, QString* reason)
{
    AlertFields f;
    QMap<QString, QString> parts;
    if (rrule) {
        for (const QString& part : rrule->value.trimmed().split(u';', Qt::SkipEmptyParts)) {
            const qsizetype eq = part.indexOf(u'=');
            if (eq < 0) {
                *reason = QStringLiteral("a broken RRULE");
                return std::nullopt;
            }
            parts.insert(part.left(eq).toUpper(), part.mid(eq + 1).toUpper());
        }
    }
    const QString freq = parts.take(QStringLiteral("FREQ"));
    parts.remove(QStringLiteral("WKST"));
    if (parts.value(QStringLiteral("INTERVAL"), QStringLiteral("1")) != u"1") {
        *reason = QStringLiteral("an RRULE with an interval");
        return std::nullopt;
    }
    parts.remove(QStringLiteral("INTERVAL"));
    const bool hourly = freq == u"HOURLY";
    bool exact = rrule == nullptr;
    if (hourly && parts.value(QStringLiteral("COUNT")) == u"24" && parts.size() == 1) {
        exact = true;
        parts.clear();
    }
    const QString byDay = parts.take(QStringLiteral("BYDAY"));
    const QString byMonthDay = parts.take(QStringLiteral("BYMONTHDAY"));
    if (!parts.isEmpty()) {
        *reason = QStringLiteral("an RRULE with ") + parts.firstKey();
        return std::nullopt;
    }
    if (rrule && !exact && freq != u"DAILY" && freq != u"WEEKLY" && freq != u"MONTHLY" && !hourly) {
        *reason = QStringLiteral("an RRULE of frequency ") + freq;
        return std::nullopt;
    }

    if (exact) {
        f.dayKind = reminder::dkDate;
        f.day = uint16_t(start.date.day());
        f.month = uint16_t(start.date.month());
        f.year = uint16_t(start.date.year());
    } else if (!byDay.isEmpty() && byMonthDay.isEmpty()) {
        QSet<int> days;
        for (const QString& d : byDay.split(u',')) {
            int w = 0;
            for (int i = 0; i < 7; ++i)
                if (d == QLatin1String(kWeekdays[i]))
                    w = i + 1;
            if (w == 0) {
                *reason = QStringLiteral("an RRULE with BYDAY=") + byDay;
                return std::nullopt;
            }
            days.insert(w);
        }
        f.dayKind = reminder::dkGroup;
        if (days.size() == 1) {
            f.dayKind = reminder::dkWeek;
            f.day = uint16_t(*days.begin());
        } else if (days == range(1, 5, 1)) {
            f.day = 2;
        } else if (days == range(6, 7, 1)) {
            f.day = 3;
        } else if (days == range(1, 7, 1)) {
            f.day = 1;
        } else {
            *reason = QStringLiteral("an RRULE with BYDAY=") + byDay;
            return std::nullopt;
        }
        if (freq == u"MONTHLY") {
            *reason = QStringLiteral("a monthly RRULE with BYDAY");
            return std::nullopt;
        }
    } else if (byDay.isEmpty() && !byMonthDay.isEmpty()) {
        bool ok = false;
        const QSet<int> days = numbers(byMonthDay, &ok);
        if (ok && days.size() == 1 && *days.begin() >= 1 && *days.begin() <= 31) {
            f.dayKind = reminder::dkMonth;
            f.day = uint16_t(*days.begin());
        } else if (ok && days == QSet<int>{-1}) {
            f.dayKind = reminder::dkFirstLast;
            f.day = 2;
        } else if (ok && days == range(1, 31, 2)) {
            f.dayKind = reminder::dkEvenOdd;
            f.day = 1;
        } else if (ok && days == range(2, 30, 2)) {
            f.dayKind = reminder::dkEvenOdd;
            f.day = 2;
        } else {
            *reason = QStringLiteral("an RRULE with BYMONTHDAY=") + byMonthDay;
            return std::nullopt;
        }
    } else if (byDay.isEmpty() && byMonthDay.isEmpty()) {
        if (freq == u"DAILY" || hourly) {
            f.dayKind = reminder::dkGroup;
            f.day = 1;
        } else if (freq == u"WEEKLY") {
            f.dayKind = reminder::dkWeek;
            f.day = uint16_t(start.date.dayOfWeek());
        } else {
            f.dayKind = reminder::dkMonth;
            f.day = uint16_t(start.date.day());
        }
    } else {
        *reason = QStringLiteral("an RRULE with both BYDAY and BYMONTHDAY");
        return std::nullopt;
    }

    if (hourly) {
        if (!start.hasTime || start.minute % 5 != 0 || start.minute == 0) {
            *reason = QStringLiteral("an hourly RRULE at a minute that is not a five-minute step");
            return std::nullopt;
        }
        f.timeKind = reminder::tkMinute;
        f.minute = uint8_t(start.minute / 5);
    } else if (!start.hasTime) {
        f.timeKind = reminder::tkPCStart;
    } else {
        f.timeKind = reminder::tkTime;
        f.hour = uint8_t(start.hour);
        f.minute = uint8_t(start.minute);
    }
    return f;
}

} // namespace

std::optional<AlertFields> alertFields(const reminder::TEvent& event)
{
    AlertFields f;
    f.dayKind = event.DayKind;
    f.day = event.Day;
    f.month = event.Month;
    f.year = event.Year;
    f.timeKind = event.TimeKind;
    f.hour = event.Hour;
    f.minute = event.Minute;
    f.message = event.Message.text();
    f = normalised(f);
    if (!schedule(f))
        return std::nullopt;
    return f;
}

QString alertValue(const AlertFields& fields)
{
    return fieldsText(fields) + u'\n' + fields.message;
}

std::optional<AlertFields> parseAlertValue(const QString& value)
{
    const qsizetype nl = value.indexOf(u'\n');
    if (nl < 0)
        return std::nullopt;
    std::optional<AlertFields> f = parseFieldsText(value.left(nl));
    if (f)
        f->message = value.mid(nl + 1);
    return f;
}

void applyAlertFields(reminder::TEvent& event, const AlertFields& f)
{
    event.DayKind = f.dayKind;
    event.TimeKind = f.timeKind;
    if (f.dayKind == reminder::dkDate) {
        reminder::SetEventDay(event, f.day, f.month, f.year);
    } else {
        reminder::SetEventDay(event, f.day, reminder::kRuleMonth, reminder::kRuleYear);
    }
    if (f.timeKind == reminder::tkTime || f.timeKind == reminder::tkMinute)
        reminder::SetEventTime(event, f.hour, f.minute);
    event.Message.setText(f.message);
}

QString newAlertUid()
{
    return QStringLiteral("alert-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + uidSuffix();
}

QString mergeAlertValues(const QString& local, const QString& remote)
{
    std::optional<AlertFields> l = parseAlertValue(local);
    const std::optional<AlertFields> r = parseAlertValue(remote);
    if (!l || !r)
        return local;
    l->message = recordText(mergeTexts(l->message, r->message));
    return alertValue(*l);
}

QByteArray alertEvent(const QString& uid, const AlertFields& fields, const QDateTime& stamp)
{
    const std::optional<Schedule> s = schedule(fields);
    QByteArray out = eventHead(uid, stamp);
    if (s) {
        eventLine(out, s->dtstart);
        if (!s->rrule.isEmpty())
            eventLine(out, s->rrule);
    }
    const QByteArray message = icalendar::escapeText(fields.message).toUtf8();
    eventLine(out, "SUMMARY:" + message);
    eventLine(out, "X-ZORVANIK-ALERT:" + fieldsText(fields).toLatin1());
    eventLine(out, "BEGIN:VALARM");
    eventLine(out, "ACTION:DISPLAY");
    eventLine(out, "DESCRIPTION:" + message);
    eventLine(out, "TRIGGER:PT0S");
    eventLine(out, "END:VALARM");
    eventTail(out);
    return out;
}

std::optional<AlertFields> readAlert(const IcsComponent& event, QString* reason)
{
    bool alarm = false;
    QString alarmText;
    for (const IcsComponent& c : event.children)
        if (c.name == u"VALARM") {
            alarm = true;
            if (const IcsProperty* d = c.property(QStringLiteral("DESCRIPTION")))
                alarmText = unescapeText(d->value);
        }
    if (!alarm) {
        *reason = QStringLiteral("an event without an alarm");
        return std::nullopt;
    }
    const IcsProperty* dtstart = event.property(QStringLiteral("DTSTART"));
    const std::optional<StartTime> start = dtstart ? startOf(*dtstart) : std::nullopt;
    if (!start) {
        *reason = QStringLiteral("no DTSTART");
        return std::nullopt;
    }
    if (event.count(QStringLiteral("RRULE")) > 1 || event.property(QStringLiteral("RDATE")) ||
        event.property(QStringLiteral("EXDATE"))) {
        *reason = QStringLiteral("more than one RRULE, or RDATE or EXDATE");
        return std::nullopt;
    }
    std::optional<AlertFields> fields = fromSchedule(*start, event.property(QStringLiteral("RRULE")), reason);
    if (!fields)
        return std::nullopt;
    // Our own fields, when the event still says what they say.
    if (const IcsProperty* own = event.property(QStringLiteral("X-ZORVANIK-ALERT"))) {
        std::optional<AlertFields> mine = parseFieldsText(own->value.trimmed());
        if (mine) {
            const AlertFields n = normalised(*mine);
            const std::optional<Schedule> a = schedule(n);
            AlertFields derived = normalised(*fields);
            const std::optional<Schedule> b = schedule(derived);
            if (a && b && a->rrule == b->rrule &&
                (n.dayKind != reminder::dkDate ? a->dtstart.mid(a->dtstart.indexOf(':') + 9) ==
                                                     b->dtstart.mid(b->dtstart.indexOf(':') + 9)
                                               : a->dtstart == b->dtstart))
                fields = n;
        }
    }
    const IcsProperty* summary = event.property(QStringLiteral("SUMMARY"));
    fields->message = summary ? unescapeText(summary->value) : alarmText;
    *fields = normalised(*fields);
    if (!schedule(*fields)) {
        *reason = QStringLiteral("rules the alerts cannot hold");
        return std::nullopt;
    }
    return fields;
}

} // namespace calsync
