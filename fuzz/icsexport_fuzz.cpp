// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar export of the notes of any notes.dat, read back by libical (the distribution's iCalendar
// library, as calendar applications read the file): the file is always read whole, it holds exactly one
// event for each day and kind the large view shows (the last entry, when its text is not empty), and
// each event's text is the note's, but for what
// the writer says it changed (control characters written as blanks) and line breaks, which a calendar
// file writes its own way.
#include "calendar/exports/icsexport.h"
#include "fuzz/notesfile.h"
#include "platform/civil.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <libical/ical.h>

namespace
{

// The text a calendar application gets: every line break as LF, control characters as blanks.
QString expectedText(const QString& text, bool* changed)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (c == u'\r' || c == u'\n') {
            out += u'\n';
        } else if ((c < 0x20 && c != u'\t') || c == 0x7F) {
            out += u' ';
            *changed = true;
        } else {
            out += QChar(c);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Poznamky store = notesOfBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QList<Poznamka> items = store.Items();
    // The years the notes fall in (kept small: one year of notes in the file's first record).
    int32_t year = 2025;
    if (!items.isEmpty() && std::isfinite(items.front().Datum) && std::fabs(items.front().Datum) < 3.0e6) {
        const int32_t y = civil::fromDayNumber(civil::wholeDay(items.front().Datum)).year;
        if (y >= 1 && y <= 9999)
            year = y;
    }
    icsexport::Options options;
    options.firstYear = options.lastYear = year;
    options.holidays = options.nameDays = false;
    QList<notes::ChangedNote> changed;
    const QByteArray file = icsexport::build(options, items, QStringLiteral("20261224T120000Z"), &changed);

    // What the large view shows: the last entry of each day and kind of the year.
    const int32_t first = civil::dayNumber(year, 1, 1), last = civil::dayNumber(year, 12, 31);
    QHash<QString, QString> expected; // UID -> text
    QSet<QString> mustBeTold;
    for (const Poznamka& note : items) {
        if ((note.Sukromna != notes::kPrivate && note.Sukromna != notes::kBusiness) || !std::isfinite(note.Datum) ||
            note.Datum < first || note.Datum >= double(last) + 1)
            continue;
        const int32_t day = civil::wholeDay(note.Datum);
        const civil::Ymd d = civil::fromDayNumber(day);
        const QString uid = QStringLiteral("%1-%2@zorvanik")
                                .arg(note.Sukromna == notes::kPrivate ? u"note-private" : u"note-business")
                                .arg(d.year * 10000 + d.month * 100 + d.day, 8, 10, QChar(u'0'));
        bool controls = false;
        const QString text = expectedText(note.Text, &controls);
        mustBeTold.remove(uid);
        expected.remove(uid);
        if (note.Text.isEmpty())
            continue; // the large view shows no note there
        expected[uid] = text;
        if (controls)
            mustBeTold.insert(uid);
    }
    QSet<QString> told;
    for (const notes::ChangedNote& c : changed) {
        if (c.change != notes::ChangedNote::Change::ControlCharacters)
            std::abort();
        const civil::Ymd d = civil::fromDayNumber(civil::wholeDay(c.date));
        told.insert(QStringLiteral("%1-%2@zorvanik")
                        .arg(c.kind == notes::kPrivate ? u"note-private" : u"note-business")
                        .arg(d.year * 10000 + d.month * 100 + d.day, 8, 10, QChar(u'0')));
    }
    if (!mustBeTold.isEmpty() && !told.contains(mustBeTold))
        std::abort();

    icalcomponent* calendar = icalparser_parse_string(file.constData());
    if (!calendar || qsizetype(std::strlen(file.constData())) != file.size())
        std::abort(); // a NUL or a file libical cannot read
    int events = 0, blank = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ++events;
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(e));
        const auto it = expected.constFind(uid);
        if (it == expected.constEnd())
            std::abort();
        // libical drops the blanks at both ends of a value, and takes a value of blanks for none (an
        // error it keeps in the event, the rest of the file read as it is).
        QString want = it.value();
        while (!want.isEmpty() && (want.back() == u' ' || want.back() == u'\t'))
            want.chop(1);
        while (!want.isEmpty() && (want.front() == u' ' || want.front() == u'\t'))
            want.remove(0, 1);
        const char* summary = icalcomponent_get_summary(e);
        if (want.isEmpty()) {
            ++blank;
            if (summary && *summary)
                std::abort();
        } else if (!summary || QString::fromUtf8(summary) != want) {
            std::abort();
        }
    }
    if (events != expected.size() || icalcomponent_count_errors(calendar) != blank)
        std::abort();
    icalcomponent_free(calendar);
    return 0;
}
