// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar export read back through libical, the distribution's iCalendar library: every event
// where it belongs, the Slovak and Czech letters whole, the lines folded at 75 octets, stable UIDs.
#include "calendar/exports/icsexport.h"
#include "namedays/namedays.h"
#include "platform/civil.h"
#include "platform/icalendar.h"
#include "rules/lawholidays.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QSet>
#include <QString>
#include <algorithm>
#include <map>
#include <memory>

namespace
{

const QString kStamp = u"20261224T120000Z"_qs;

struct Event {
    QString uid, summary, category;
    int year, month, day;
    bool isDate;
};

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// Every VEVENT of the file as libical reads it; fails the test when libical does not parse the file.
QList<Event> parse(const QByteArray& file)
{
    std::unique_ptr<icalcomponent, ComponentDeleter> calendar(icalparser_parse_string(file.constData()));
    EXPECT_NE(calendar, nullptr);
    QList<Event> events;
    if (!calendar)
        return events;
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << "libical found errors in the file";
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const icaltimetype end = icalcomponent_get_dtend(e);
        EXPECT_EQ(icaltime_compare_date_only(icaltime_add(start, icaldurationtype_from_int(86400)), end), 0);
        icalproperty* category = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
        events.append({QString::fromUtf8(icalcomponent_get_uid(e)), QString::fromUtf8(icalcomponent_get_summary(e)),
                       category ? QString::fromUtf8(icalproperty_get_categories(category)) : QString(), start.year,
                       start.month, start.day, start.is_date != 0});
    }
    return events;
}

Poznamka note(int y, int m, int d, uint8_t kind, const QString& text)
{
    return Poznamka{double(civil::dayNumber(y, m, d)), kind, text};
}

icsexport::Options span(int first, int last)
{
    icsexport::Options o;
    o.firstYear = first;
    o.lastYear = last;
    return o;
}

TEST(IcsExport, EveryEventWhereItBelongs)
{
    icsexport::Options options = span(2024, 2025);
    options.holidayRules = holidaylaw::RuleSet::Law;
    const QList<Poznamka> notes = {
        note(2024, 12, 24, notes::kPrivate, u"Kúpiť kapra"_qs),
        note(2025, 1, 2, notes::kBusiness, u"Porada"_qs),
        note(2023, 12, 31, notes::kPrivate, u"pred rozsahom"_qs),
        note(2026, 1, 1, notes::kPrivate, u"po rozsahu"_qs),
    };
    const QList<Event> events = parse(icsexport::build(options, notes, kStamp));

    int holidays = 0, names = 0;
    for (int year : {2024, 2025})
        holidays += int(holidaylaw::holidaysOfYear(holidaylaw::RuleSet::Law, holidaylaw::Country::Slovakia, year).size());
    for (int32_t t = civil::dayNumber(2024, 1, 1); t <= civil::dayNumber(2025, 12, 31); ++t) {
        const civil::Ymd d = civil::fromDayNumber(t);
        names += namedays::NameDayEntry(NameCalendar::Slovak, d.month, d.day).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(events.size(), holidays + names + 2);

    std::map<QString, Event> byUid;
    for (const Event& e : events) {
        EXPECT_TRUE(e.isDate) << e.uid.toStdString();
        EXPECT_TRUE(byUid.emplace(e.uid, e).second) << "UID twice: " << e.uid.toStdString();
    }
    const Event& christmasEve = byUid.at(u"holiday-sk-20241224@zorvanik"_qs);
    EXPECT_EQ(christmasEve.summary, u"Štedrý deň"_qs);
    EXPECT_EQ(christmasEve.category, u"Sviatky"_qs);
    EXPECT_EQ(byUid.at(u"note-private-20241224@zorvanik"_qs).summary, u"Kúpiť kapra"_qs);
    EXPECT_EQ(byUid.at(u"note-business-20250102@zorvanik"_qs).category, u"Služobná poznámka"_qs);
    const Event& lubica = byUid.at(u"names-sk-20250317@zorvanik"_qs);
    EXPECT_EQ(lubica.summary, u"Meniny: Ľubica"_qs);
    EXPECT_EQ((std::tuple{lubica.year, lubica.month, lubica.day}), (std::tuple{2025, 3, 17}));
    // The law of 2025: 17 November no longer a day off; 29 February only in the leap year.
    EXPECT_EQ(byUid.count(u"holiday-sk-20251117@zorvanik"_qs), 0u);
    EXPECT_EQ(byUid.count(u"holiday-sk-20241117@zorvanik"_qs), 1u);
    EXPECT_EQ(byUid.count(u"names-sk-20240229@zorvanik"_qs), 1u);
}

TEST(IcsExport, CzechCalendarAndLanguage)
{
    icsexport::Options options = span(2016, 2016);
    options.country = holidaylaw::Country::Czechia;
    options.holidayRules = holidaylaw::RuleSet::Law;
    options.nameCalendar = NameCalendar::Czech;
    options.language = Language::Czech;
    const QList<Event> events =
        parse(icsexport::build(options, {note(2016, 12, 26, notes::kPrivate, u"Štěpán, ďábel; žluťoučký kůň\\"_qs)}, kStamp));
    std::map<QString, Event> byUid;
    for (const Event& e : events)
        byUid.emplace(e.uid, e);
    EXPECT_EQ(byUid.at(u"holiday-cz-20160325@zorvanik"_qs).summary, u"Velký pátek"_qs);
    EXPECT_EQ(byUid.at(u"names-cz-20161226@zorvanik"_qs).summary, u"Jmeniny: Štěpán"_qs);
    EXPECT_EQ(byUid.at(u"names-cz-20161226@zorvanik"_qs).category, u"Jmeniny"_qs);
    EXPECT_EQ(byUid.at(u"note-private-20161226@zorvanik"_qs).summary, u"Štěpán, ďábel; žluťoučký kůň\\"_qs);
    EXPECT_EQ(byUid.at(u"note-private-20161226@zorvanik"_qs).category, u"Soukromá poznámka"_qs);
}

TEST(IcsExport, LinesFoldedAt75OctetsWithoutSplittingALetter)
{
    // A note of 255 letters of two octets each, and one with a line break of its own.
    const QString longText = QString(255, QChar(u'ž'));
    const QByteArray file = icsexport::build(span(2025, 2025),
                                             {note(2025, 6, 1, notes::kPrivate, longText),
                                              note(2025, 6, 2, notes::kBusiness, u"prvý riadok\r\ndruhý riadok"_qs)},
                                             kStamp);
    ASSERT_TRUE(file.endsWith("END:VCALENDAR\r\n"));
    for (qsizetype start = 0, end; (end = file.indexOf("\r\n", start)) >= 0; start = end + 2) {
        const QByteArrayView line = QByteArrayView(file).sliced(start, end - start);
        ASSERT_LE(line.size(), 75) << line.toByteArray().toStdString();
        ASSERT_FALSE(line.contains('\n'));
        ASSERT_FALSE(line.contains('\r'));
        // Each physical line is whole UTF-8 on its own: no letter cut in two.
        ASSERT_EQ(QString::fromUtf8(line).toUtf8(), line.toByteArray());
    }
    std::map<QString, Event> byUid;
    for (const Event& e : parse(file))
        byUid.emplace(e.uid, e);
    EXPECT_EQ(byUid.at(u"note-private-20250601@zorvanik"_qs).summary, longText);
    EXPECT_EQ(byUid.at(u"note-business-20250602@zorvanik"_qs).summary, u"prvý riadok\ndruhý riadok"_qs);
}

TEST(IcsExport, TheSameUidsInASecondExport)
{
    const auto uids = [](const QString& text) {
        QSet<QString> set;
        for (const Event& e : parse(icsexport::build(span(2025, 2025), {note(2025, 3, 3, notes::kPrivate, text)}, kStamp)))
            set.insert(e.uid);
        return set;
    };
    EXPECT_EQ(uids(u"prvá verzia"_qs), uids(u"druhá verzia"_qs));
    // The other rule set gives the holidays of the same days the same UIDs.
    icsexport::Options library = span(2025, 2025), law = span(2025, 2025);
    law.holidayRules = holidaylaw::RuleSet::Law;
    library.nameDays = law.nameDays = false;
    QSet<QString> a, b;
    for (const Event& e : parse(icsexport::build(library, {}, kStamp)))
        a.insert(e.uid);
    for (const Event& e : parse(icsexport::build(law, {}, kStamp)))
        b.insert(e.uid);
    EXPECT_TRUE(a.contains(u"holiday-sk-20250101@zorvanik"_qs));
    EXPECT_TRUE(b.contains(u"holiday-sk-20250101@zorvanik"_qs));
}

TEST(IcsExport, NothingChosenOrAnEmptySpanIsAnEmptyCalendar)
{
    icsexport::Options none = span(2025, 2025);
    none.holidays = none.nameDays = none.notes = false;
    EXPECT_TRUE(parse(icsexport::build(none, {note(2025, 1, 1, notes::kPrivate, u"x"_qs)}, kStamp)).isEmpty());
    EXPECT_TRUE(parse(icsexport::build(span(2026, 2025), {}, kStamp)).isEmpty());
}

// The ends of the years the export offers: every event of the first and the last year reads back whole
// (31 December 9999 once ended on "100000101", a DATE that libical refuses, so its end was dropped).
TEST(IcsExport, TheFirstAndTheLastYearReadBackWhole)
{
    const struct {
        const char* name;
        int year;
    } rows[] = {{"year 1", 1}, {"year 9999", 9999}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<Poznamka> notes = {note(row.year, 1, 1, notes::kPrivate, u"prvý deň"_qs),
                                       note(row.year, 12, 31, notes::kBusiness, u"posledný deň"_qs)};
        const QByteArray file = icsexport::build(span(row.year, row.year), notes, kStamp);
        std::map<QString, Event> byUid;
        for (const Event& e : parse(file))
            byUid.emplace(e.uid, e);
        const QString year = QString::asprintf("%04d", row.year);
        for (const QString& uid : {u"note-private-"_qs + year + u"0101@zorvanik"_qs,
                                   u"note-business-"_qs + year + u"1231@zorvanik"_qs,
                                   u"names-sk-"_qs + year + u"1231@zorvanik"_qs})
            EXPECT_EQ(byUid.count(uid), 1u) << uid.toStdString();
    }
}

TEST(ICalendar, EscapesTextValues)
{
    const struct {
        const char* name;
        QString text, escaped;
        bool replaced; // a character the format cannot carry was written as a blank
    } rows[] = {
        {"the escaped four", u"a,b;c\\d"_qs, u"a\\,b\\;c\\\\d"_qs, false},
        {"line breaks of every kind", u"1\n2\r\n3\r4"_qs, u"1\\n2\\n3\\n4"_qs, false},
        {"letters and a tab", u"Ľubica\tx"_qs, u"Ľubica\tx"_qs, false},
        {"a NUL", u"a"_qs + QChar(0) + u"b"_qs, u"a b"_qs, true},
        {"other control characters", u"\x01x\x1by\x7f\x0b"_qs, u" x y  "_qs, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        bool replaced = false;
        EXPECT_EQ(icalendar::escapeText(r.text, &replaced), r.escaped);
        EXPECT_EQ(replaced, r.replaced);
    }
}

// A note with control characters (a NUL makes libical refuse the whole file): the file stays readable,
// every event is in it, the note's text comes back with blanks for what the format cannot carry, and the
// export says which notes it wrote so.
TEST(IcsExport, ControlCharactersInANoteDoNotSpoilTheFile)
{
    icsexport::Options options = span(2025, 2025);
    options.nameDays = false;
    const QString withNul = u"pred"_qs + QChar(0) + u"po"_qs;
    const QList<Poznamka> notes = {note(2025, 5, 1, notes::kPrivate, withNul),
                                   note(2025, 5, 2, notes::kBusiness, u"zvonček\a\x1b[1m tučne"_qs),
                                   note(2025, 5, 3, notes::kPrivate, u"bežná, s čiarkou"_qs)};
    QList<notes::ChangedNote> changed;
    const QList<Event> events = parse(icsexport::build(options, notes, kStamp, &changed));
    std::map<QString, Event> byUid;
    for (const Event& e : events)
        byUid.emplace(e.uid, e);
    EXPECT_EQ(byUid.at(u"note-private-20250501@zorvanik"_qs).summary, u"pred po"_qs);
    EXPECT_EQ(byUid.at(u"note-business-20250502@zorvanik"_qs).summary, u"zvonček  [1m tučne"_qs);
    EXPECT_EQ(byUid.at(u"note-private-20250503@zorvanik"_qs).summary, u"bežná, s čiarkou"_qs);
    EXPECT_EQ(byUid.count(u"holiday-sk-20250101@zorvanik"_qs), 1u) << "the rest of the file is read too";
    using Change = notes::ChangedNote::Change;
    EXPECT_EQ(changed, (QList<notes::ChangedNote>{{notes[0].Datum, notes::kPrivate, Change::ControlCharacters},
                                                  {notes[1].Datum, notes::kBusiness, Change::ControlCharacters}}));
    EXPECT_EQ(notes::exportChangesNotice(changed, Language::Slovak),
              u"Niektoré poznámky sa do súboru nedali zapísať presne tak, ako sú:\n"
              u"1.5.2025, súkromná: riadiace znaky sú zapísané ako medzery\n"
              u"2.5.2025, služobná: riadiace znaky sú zapísané ako medzery"_qs);
    EXPECT_EQ(notes::exportChangesNotice(changed, Language::Czech),
              u"Některé poznámky se do souboru nedaly zapsat přesně tak, jak jsou:\n"
              u"1.5.2025, soukromá: řídicí znaky jsou zapsány jako mezery\n"
              u"2.5.2025, služební: řídicí znaky jsou zapsány jako mezery"_qs);
}

// The notes as the large view shows them: of several entries of one day and kind (a file may hold them)
// the last, so that no UID stands twice in the file; an entry of another kind byte shows nowhere.
TEST(IcsExport, EachDayAndKindIsOneEventWithTheTextTheLargeViewShows)
{
    icsexport::Options options = span(2025, 2025);
    options.nameDays = options.holidays = false;
    const QList<Poznamka> notes = {note(2025, 4, 1, notes::kPrivate, u"prvá"_qs),
                                   note(2025, 4, 1, notes::kBusiness, u"služobná"_qs),
                                   note(2025, 4, 1, notes::kPrivate, u"druhá"_qs),
                                   note(2025, 4, 2, 7, u"iný druh"_qs)};
    const QList<Event> events = parse(icsexport::build(options, notes, kStamp));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].uid, u"note-business-20250401@zorvanik"_qs);
    EXPECT_EQ(events[1].uid, u"note-private-20250401@zorvanik"_qs);
    EXPECT_EQ(events[1].summary, u"druhá"_qs);
}

// The file is written as it is made: the writer hands out pieces of about a mebibyte, never the whole
// file, and the pieces make the same file as the one built in memory.
TEST(IcsExport, TheFileIsWrittenInPiecesAsItIsMade)
{
    const icsexport::Options options = span(1900, 2100);
    const QByteArray whole = icsexport::build(options, {}, kStamp);
    ASSERT_GT(whole.size(), 8 << 20);
    QByteArray joined;
    qsizetype largest = 0, pieces = 0;
    icalendar::Writer out(
        [&](QByteArrayView piece) {
            joined.append(piece);
            largest = std::max(largest, piece.size());
            ++pieces;
        },
        u"-//Zorvanik//Zorvanik 2.0//SK", kStamp, u"Zorvanik");
    for (int32_t day = civil::dayNumber(1900, 1, 1); day <= civil::dayNumber(2100, 12, 31); ++day)
        out.allDayEvent({u"names-sk-%1@zorvanik"_qs.arg(day), day, u"Meniny"_qs, u"Meniny"_qs, true});
    EXPECT_TRUE(out.finish().isEmpty());
    EXPECT_LE(largest, (1 << 20) + 4096);
    EXPECT_GT(pieces, 8);
    EXPECT_TRUE(joined.startsWith("BEGIN:VCALENDAR\r\n") && joined.endsWith("END:VCALENDAR\r\n"));

    // The export's own save gives the bytes of build().
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rok.ics"_qs);
    const icsexport::Written written = icsexport::save(path, options, {}, kStamp);
    EXPECT_FALSE(written.cancelled);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == whole);
}

// A long export asks its progress now and then; told to stop, it leaves the old file as it was and no
// temporary file behind.
TEST(IcsExport, AStoppedExportKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kalendár.ics"_qs);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old calendar");
    old.close();
    qint64 lastDone = 0, lastTotal = 0;
    int asked = 0;
    const icsexport::Written written =
        icsexport::save(path, span(1, 9999), {}, kStamp, [&](qint64 done, qint64 total) {
            EXPECT_GT(done, lastDone);
            lastDone = done;
            lastTotal = total;
            return ++asked < 20;
        });
    EXPECT_TRUE(written.cancelled);
    EXPECT_EQ(asked, 20);
    EXPECT_LT(lastDone, lastTotal);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old calendar"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kalendár.ics"_qs});

    // Let run, it ends with all steps done.
    const icsexport::Written whole = icsexport::save(path, span(2025, 2026), {note(2025, 1, 1, notes::kPrivate, u"x"_qs)},
                                                     kStamp, [&](qint64 done, qint64 total) {
                                                         lastDone = done;
                                                         lastTotal = total;
                                                         return true;
                                                     });
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(lastDone, lastTotal);
    EXPECT_EQ(lastTotal, 2 + 730 + 1) << "two years of holidays, their days of names, one note";
}

} // namespace
