// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/icsexport.h"

#include "namedays/namedays.h"
#include "platform/civil.h"
#include "platform/icalendar.h"
#include "platform/records.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace icsexport
{
namespace
{

QByteArray uid(QByteArrayView kind, int32_t day)
{
    QByteArray text;
    text.reserve(kind.size() + 24);
    text.append(kind).append('-').append(icalendar::dateValue(day)).append("@zorvanik");
    return text;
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

QByteArray escaped(const QString& text)
{
    return icalendar::escapeText(text).toUtf8();
}

// The notes of the years as the large view shows them: of a day and kind the last entry (a file may hold
// several), unless its text is empty; an entry of another kind byte shows nowhere. Flags in store order.
std::vector<bool> shownNotes(const QList<Poznamka>& notes, int32_t first, int32_t last)
{
    std::vector<bool> shown(size_t(notes.size()), false);
    QSet<qint64> seen;
    for (qsizetype i = notes.size() - 1; i >= 0; --i) {
        const Poznamka& note = notes[i];
        if ((note.Sukromna != notes::kPrivate && note.Sukromna != notes::kBusiness) || !std::isfinite(note.Datum) ||
            note.Datum < first || note.Datum >= double(last) + 1)
            continue;
        const qint64 key = qint64(civil::wholeDay(note.Datum)) * 2 + note.Sukromna;
        if (!seen.contains(key)) {
            seen.insert(key);
            shown[size_t(i)] = !note.Text.isEmpty();
        }
    }
    return shown;
}

// An export stopped through its progress.
struct Cancelled {
};

// Puts every event of the export into the writer, asking the progress after every few thousand steps
// (a step is a year of holidays, a day of names or a note); throws Cancelled when it says stop.
void writeEvents(icalendar::Writer& out, const Options& options, const QList<Poznamka>& notes,
                 const Progress& progress, QList<notes::ChangedNote>* changed)
{
    const Words w = words(options.language);
    const int32_t years = options.lastYear - options.firstYear + 1;
    if (years <= 0)
        return;
    const int32_t first = civil::dayNumber(options.firstYear, 1, 1);
    const int32_t last = civil::dayNumber(options.lastYear, 12, 31);
    const qint64 total = (options.holidays ? years : 0) + (options.nameDays ? qint64(last - first + 1) : 0) +
                         (options.notes ? notes.size() : 0);
    qint64 done = 0;
    qint64 asked = 0;
    const auto step = [&](qint64 count) {
        done += count;
        if (progress && done - asked >= 4096) {
            asked = done;
            if (!progress(done, total))
                throw Cancelled{};
        }
    };

    if (options.holidays) {
        const QByteArray kind = options.country == holidaylaw::Country::Slovakia ? "holiday-sk" : "holiday-cz";
        const QByteArray category = escaped(w.holidays);
        for (int32_t year = options.firstYear; year <= options.lastYear; ++year) {
            for (const auto& h : holidaylaw::holidaysOfYear(options.holidayRules, options.country, year))
                out.allDayEvent(uid(kind, h.day), h.day, escaped(QString::fromUtf8(h.name.data(), h.name.size())),
                                category, true);
            step(1);
        }
    }
    if (options.nameDays) {
        // The entries are the same every year: each day's summary is made once.
        const QByteArray kind = options.nameCalendar == NameCalendar::Slovak ? "names-sk" : "names-cz";
        const QByteArray category = escaped(w.nameDays);
        QByteArray summaries[13][32];
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= namedays::MonthLength(month); ++day) {
                const QString entry = namedays::NameDayEntry(options.nameCalendar, month, day);
                if (!entry.isEmpty())
                    summaries[month][day] = escaped(w.nameDays + QStringLiteral(": ") + entry);
            }
        for (int32_t day = first; day <= last; ++day) {
            const civil::Ymd d = civil::fromDayNumber(day);
            const QByteArray& summary = summaries[d.month][d.day];
            if (!summary.isEmpty())
                out.allDayEvent(uid(kind, day), day, summary, category, true);
            step(1);
        }
    }
    if (options.notes) {
        const std::vector<bool> shown = shownNotes(notes, first, last);
        const QByteArray privateCategory = escaped(w.privateNote), businessCategory = escaped(w.businessNote);
        for (qsizetype i = 0; i < notes.size(); ++i) {
            const Poznamka& note = notes[i];
            step(1);
            if (!shown[size_t(i)])
                continue;
            const int32_t day = civil::wholeDay(note.Datum);
            const bool isPrivate = note.Sukromna == notes::kPrivate;
            bool replaced = false;
            out.allDayEvent(uid(isPrivate ? "note-private" : "note-business", day), day,
                            icalendar::escapeText(note.Text, &replaced).toUtf8(),
                            isPrivate ? privateCategory : businessCategory, false);
            if (replaced && changed)
                changed->append({note.Datum, note.Sukromna, notes::ChangedNote::Change::ControlCharacters});
        }
    }
    if (progress && !progress(total, total))
        throw Cancelled{};
}

} // namespace

bool hasEvents(const Options& options, const QList<Poznamka>& notes)
{
    if (options.lastYear < options.firstYear)
        return false;
    // Every year has holidays and name days.
    if (options.holidays || options.nameDays)
        return true;
    if (!options.notes)
        return false;
    const std::vector<bool> shown = shownNotes(notes, civil::dayNumber(options.firstYear, 1, 1),
                                               civil::dayNumber(options.lastYear, 12, 31));
    return std::find(shown.begin(), shown.end(), true) != shown.end();
}

QByteArray build(const Options& options, const QList<Poznamka>& notes, const QString& stamp,
                 QList<notes::ChangedNote>* changed)
{
    icalendar::Writer out(u"-//Zorvanik//Zorvanik 2.0//SK", stamp, words(options.language).calendar);
    writeEvents(out, options, notes, {}, changed);
    return out.finish();
}

Written save(const QString& path, const Options& options, const QList<Poznamka>& notes, const QString& stamp,
             const Progress& progress)
{
    Written written;
    try {
        records::saveExport(path, [&](const records::WriteBytes& write) {
            icalendar::Writer out(write, u"-//Zorvanik//Zorvanik 2.0//SK", stamp, words(options.language).calendar);
            writeEvents(out, options, notes, progress, &written.changed);
            out.finish();
        });
    } catch (const Cancelled&) {
        written.cancelled = true;
        written.changed.clear();
    }
    return written;
}

} // namespace icsexport
