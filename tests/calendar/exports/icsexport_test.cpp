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

#include <QList>
#include <QSet>
#include <QString>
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

TEST(ICalendar, EscapesTextValues)
{
    const struct {
        QString text, escaped;
    } rows[] = {
        {u"a,b;c\\d"_qs, u"a\\,b\\;c\\\\d"_qs},
        {u"1\n2\r\n3"_qs, u"1\\n2\\n3"_qs},
        {u"Ľubica"_qs, u"Ľubica"_qs},
    };
    for (const auto& r : rows)
        EXPECT_EQ(icalendar::escapeText(r.text), r.escaped) << r.text.toStdString();
}

} // namespace
