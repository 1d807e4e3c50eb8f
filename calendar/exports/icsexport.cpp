// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/icsexport.h"

#include "namedays/namedays.h"
#include "platform/civil.h"
#include "platform/icalendar.h"
#include "platform/records.h"

#include <cmath>

namespace icsexport
{
namespace
{

QString uid(QStringView kind, int32_t day)
{
    return kind.toString() + u'-' + QString::fromLatin1(icalendar::dateValue(day)) + QStringLiteral("@zorvanik");
}

struct Words {
    QString calendar, holidays, nameDays, privateNote, businessNote;
};

Words words(Language language)
{
    if (language == Language::Slovak)
        return {u"Zorvanik"_qs, u"Sviatky"_qs, u"Meniny"_qs, u"Súkromná poznámka"_qs, u"Služobná poznámka"_qs};
    return {u"Zorvanik"_qs, u"Svátky"_qs, u"Jmeniny"_qs, u"Soukromá poznámka"_qs, u"Služební poznámka"_qs};
}

} // namespace

QByteArray build(const Options& options, const QList<Poznamka>& notes, const QString& stamp)
{
    const Words w = words(options.language);
    icalendar::Writer out(u"-//Zorvanik//Zorvanik 2.0//SK", stamp, w.calendar);
    const int32_t years = options.lastYear - options.firstYear + 1;
    if (years <= 0)
        return out.finish();
    out.reserve(qsizetype(years) * (options.nameDays ? 366 * 190 : 0) + notes.size() * 260 + 4096);
    const int32_t first = civil::dayNumber(options.firstYear, 1, 1);
    const int32_t last = civil::dayNumber(options.lastYear, 12, 31);
    const QString holidayKind = options.country == holidaylaw::Country::Slovakia ? u"holiday-sk"_qs : u"holiday-cz"_qs;
    const QString nameKind = options.nameCalendar == NameCalendar::Slovak ? u"names-sk"_qs : u"names-cz"_qs;

    if (options.holidays) {
        for (int32_t year = options.firstYear; year <= options.lastYear; ++year)
            for (const auto& h : holidaylaw::holidaysOfYear(options.holidayRules, options.country, year))
                out.allDayEvent({uid(holidayKind, h.day), h.day, QString::fromUtf8(h.name.data(), h.name.size()),
                                 w.holidays, true});
    }
    if (options.nameDays) {
        // The entries are the same every year: look each day up once.
        QString entries[13][32];
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= namedays::MonthLength(month); ++day)
                entries[month][day] = namedays::NameDayEntry(options.nameCalendar, month, day);
        for (int32_t day = first; day <= last; ++day) {
            const civil::Ymd d = civil::fromDayNumber(day);
            const QString& entry = entries[d.month][d.day];
            if (!entry.isEmpty())
                out.allDayEvent({uid(nameKind, day), day, w.nameDays + QStringLiteral(": ") + entry, w.nameDays, true});
        }
    }
    if (options.notes) {
        for (const Poznamka& note : notes) {
            if (!std::isfinite(note.Datum) || note.Datum < first || note.Datum >= double(last) + 1)
                continue;
            const int32_t day = civil::wholeDay(note.Datum);
            const bool isPrivate = note.Sukromna == notes::kPrivate;
            out.allDayEvent({uid(isPrivate ? u"note-private" : u"note-business", day), day, note.Text,
                             isPrivate ? w.privateNote : w.businessNote, false});
        }
    }
    return out.finish();
}

void save(const QString& path, const Options& options, const QList<Poznamka>& notes, const QString& stamp)
{
    records::saveExport(path, build(options, notes, stamp));
}

} // namespace icsexport
