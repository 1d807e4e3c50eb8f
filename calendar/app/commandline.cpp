// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/commandline.h"

#include "calendar/exports/icsexport.h"
#include "calendar/model/poznamky.h"
#include "namedays/namedays.h"
#include "platform/civil.h"
#include "platform/console.h"
#include "platform/datevalue.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/terminaltext.h"
#include "rules/lawholidays.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace commandline
{
namespace
{

using holidaylaw::Country;
using holidaylaw::RuleSet;

struct Texts {
    const char16_t* help;
    const char16_t* unknownOption;  // %1 the option
    const char16_t* missingValue;   // %1 the option
    const char16_t* badValue;       // %1 the option, %2 the value
    const char16_t* oneCommand;
    const char16_t* tryHelp;
    const char16_t* written;        // %1 the file
    const char16_t* notAnOption;    // %1 the argument
    const char16_t* repeated;       // %1 the option
    const char16_t* onlyWithIcs;    // %1 the option
    const char16_t* nothingToExport;
    const char16_t* noEvents;       // %1 the file
    const char16_t* outputFailed;   // %1 the reason
    const char16_t* outputClosed;
    const char16_t* notesPartly;    // after the damaged notes file's message
};

constexpr Texts kSlovak = {
    u"Použitie: zorvanik [VOĽBA...]\n"
    u"Bez volieb otvorí kalendár. Voľby vypíšu výsledok a skončia bez okna; nastavenia nemenia a okrem --sync\n"
    u"ich ani nečítajú.\n"
    u"\n"
    u"  --names [DÁTUM]              mená dňa (bez dátumu dnešné a zajtrajšie)\n"
    u"  --holidays ROK               sviatky roka\n"
    u"  --working-days OD DO         pracovné dni od dátumu OD do DO vrátane oboch\n"
    u"  --ics SÚBOR                  zapíše sviatky, meniny a poznámky do súboru iCalendar\n"
    u"      --from ROK --to ROK      roky vývozu (bez nich aktuálny rok)\n"
    u"      --no-holidays --no-names --no-notes\n"
    u"  --calendar sk|cz             kalendár mien (predvolený sk)\n"
    u"  --country sk|cz              sviatky krajiny (predvolená sk)\n"
    u"  --law                        sviatky podľa zákona platného v danom roku (inak tabuľky knižnice)\n"
    u"  --sync                       raz zosynchronizuje poznámky a upozornenia s kalendárom na serveri\n"
    u"  -h, --help                   tento text\n"
    u"      --version                verzia programu\n"
    u"\n"
    u"Dátum ako 24.12.2025 alebo 2025-12-24, rok vždy štyrmi číslicami (17.3.2026, nie 17.3.26; rok 26 ako\n"
    u"0026). Každá voľba najviac raz. Návratový kód: 0 hotovo, 1 chyba súboru alebo nič na vývoz, 2 zlá voľba.\n",
    u"zorvanik: neznáma voľba „%1“",
    u"zorvanik: voľbe „%1“ chýba hodnota",
    u"zorvanik: voľba „%1“: neplatná hodnota „%2“",
    u"zorvanik: zadajte len jednu z volieb --names, --holidays, --working-days, --ics",
    u"Skúste „zorvanik --help“.",
    u"Zapísaný súbor %1",
    u"zorvanik: „%1“ nie je voľba",
    u"zorvanik: voľba „%1“ je zadaná viackrát",
    u"zorvanik: voľba „%1“ patrí len k voľbe --ics",
    u"zorvanik: voľby --no-holidays, --no-names a --no-notes spolu nenechajú nič na vývoz",
    u"zorvanik: v zvolených rokoch nie je žiadna udalosť na vývoz; súbor %1 sa nezapísal",
    u"zorvanik: výstup sa nepodarilo zapísať: %1.",
    u"zorvanik: výstup je zatvorený, nič sa nevypísalo.",
    u"Do súboru iCalendar sa zapísali poznámky, ktoré sa dali prečítať.",
};

constexpr Texts kCzech = {
    u"Použití: zorvanik [VOLBA...]\n"
    u"Bez voleb otevře kalendář. Volby vypíší výsledek a skončí bez okna; nastavení nemění a kromě --sync\n"
    u"je ani nečtou.\n"
    u"\n"
    u"  --names [DATUM]              jména dne (bez data dnešní a zítřejší)\n"
    u"  --holidays ROK               svátky roku\n"
    u"  --working-days OD DO         pracovní dny od data OD do DO včetně obou\n"
    u"  --ics SOUBOR                 zapíše svátky, jmeniny a poznámky do souboru iCalendar\n"
    u"      --from ROK --to ROK      roky vývozu (bez nich aktuální rok)\n"
    u"      --no-holidays --no-names --no-notes\n"
    u"  --calendar sk|cz             kalendář jmen (výchozí sk)\n"
    u"  --country sk|cz              svátky země (výchozí sk)\n"
    u"  --law                        svátky podle zákona platného v daném roce (jinak tabulky knihovny)\n"
    u"  --sync                       jednou synchronizuje poznámky a upozornění s kalendářem na serveru\n"
    u"  -h, --help                   tento text\n"
    u"      --version                verze programu\n"
    u"\n"
    u"Datum jako 24.12.2025 nebo 2025-12-24, rok vždy čtyřmi číslicemi (17.3.2026, ne 17.3.26; rok 26 jako\n"
    u"0026). Každá volba nejvýše jednou. Návratový kód: 0 hotovo, 1 chyba souboru nebo nic k vývozu, 2 chybná\n"
    u"volba.\n",
    u"zorvanik: neznámá volba „%1“",
    u"zorvanik: volbě „%1“ chybí hodnota",
    u"zorvanik: volba „%1“: neplatná hodnota „%2“",
    u"zorvanik: zadejte jen jednu z voleb --names, --holidays, --working-days, --ics",
    u"Zkuste „zorvanik --help“.",
    u"Zapsán soubor %1",
    u"zorvanik: „%1“ není volba",
    u"zorvanik: volba „%1“ je zadána vícekrát",
    u"zorvanik: volba „%1“ patří jen k volbě --ics",
    u"zorvanik: volby --no-holidays, --no-names a --no-notes spolu nenechají nic k vývozu",
    u"zorvanik: ve zvolených letech není žádná událost k vývozu; soubor %1 se nezapsal",
    u"zorvanik: výstup se nepodařilo zapsat: %1.",
    u"zorvanik: výstup je zavřený, nic se nevypsalo.",
    u"Do souboru iCalendar se zapsaly poznámky, které se daly přečíst.",
};

QString text(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// A date as 24.12.2025 or 2025-12-24. The year always has four digits: "17.3.26" is refused rather than
// read as the year 26 (which is written 17.3.0026).
std::optional<QDate> parseDate(const QString& value)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    auto m = iso.match(value);
    int year = 1, month = 2, day = 3;
    if (!m.hasMatch()) {
        m = dotted.match(value);
        if (!m.hasMatch())
            return std::nullopt;
        std::swap(year, day);
    }
    const QDate d(m.captured(year).toInt(), m.captured(month).toInt(), m.captured(day).toInt());
    return d.isValid() && d.year() >= 1 ? std::optional(d) : std::nullopt;
}

// A year of four digits, 0001 to 9999.
std::optional<int> parseYear(const QString& value)
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (!fourDigits.match(value).hasMatch())
        return std::nullopt;
    const int year = value.toInt();
    return year >= 1 ? std::optional(year) : std::nullopt;
}

int32_t dayOf(const QDate& date)
{
    return civil::dayNumber(date.year(), date.month(), date.day());
}

QString dayText(int32_t day)
{
    const civil::Ymd d = civil::fromDayNumber(day);
    return QStringLiteral("%1.%2.%3").arg(d.day).arg(d.month).arg(d.year);
}

// The command with its values and the choices that go with it.
struct Request {
    enum class Command { Window, Names, Holidays, WorkingDays, Ics, Help, Version } command = Command::Window;
    QStringList values;
    NameCalendar calendar = NameCalendar::Slovak;
    Country country = Country::Slovakia;
    RuleSet rules = RuleSet::Library;
    std::optional<int> fromYear, toYear;
    bool holidays = true, nameDays = true, notes = true;
};

} // namespace

Language languageFromEnvironment()
{
    QByteArrayView locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const auto languageOf = [](QByteArrayView name) -> std::optional<Language> {
        if (name.startsWith("cs"))
            return Language::Czech;
        if (name.startsWith("sk"))
            return Language::Slovak;
        return std::nullopt;
    };
    // As gettext: LANGUAGE, a list of languages by preference, counts unless the locale is C (plain C or
    // POSIX, whose character set is ASCII; C.UTF-8 is not: there glibc's programs follow LANGUAGE); its
    // first language the program speaks wins.
    const bool cLocale = locale.isEmpty() || locale == "C" || locale == "POSIX";
    if (const char* list = std::getenv("LANGUAGE"); list && *list && !cLocale)
        for (const QByteArray& name : QByteArray(list).split(':'))
            if (const auto language = languageOf(name))
                return *language;
    return languageOf(locale).value_or(Language::Slovak);
}

int run(const QStringList& arguments, Streams streams, const Clock& clock, Language language, const QString& notesFile)
{
    const Texts& t = language == Language::Slovak ? kSlovak : kCzech;
    const auto usage = [&](const QString& message) {
        streams.err << message << '\n' << text(t.tryHelp) << '\n';
        streams.err.flush();
        return kUsage;
    };
    Request request;
    QStringList given; // the options met so far, to refuse one given twice
    const auto setCommand = [&](Request::Command command) {
        if (request.command != Request::Command::Window && request.command != command)
            return false;
        request.command = command;
        return true;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(u"--"))
                return std::nullopt;
            return arguments[++i];
        };
        const auto countryOf = [&](const QString& v) -> std::optional<bool> {
            if (v == u"sk")
                return true;
            if (v == u"cz" || v == u"cs")
                return false;
            return std::nullopt;
        };
        if (!a.startsWith(u'-') || a == u"-")
            return usage(text(t.notAnOption).arg(a));
        if (given.contains(a))
            return usage(text(t.repeated).arg(a));
        given << a;
        if (a == u"-h" || a == u"--help") {
            request.command = Request::Command::Help;
            break;
        } else if (a == u"--version") {
            request.command = Request::Command::Version;
            break;
        } else if (a == u"--names") {
            if (!setCommand(Request::Command::Names))
                return usage(text(t.oneCommand));
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u"-"))
                request.values << arguments[++i];
        } else if (a == u"--holidays" || a == u"--ics") {
            if (!setCommand(a == u"--ics" ? Request::Command::Ics : Request::Command::Holidays))
                return usage(text(t.oneCommand));
            const auto v = value();
            if (!v)
                return usage(text(t.missingValue).arg(a));
            request.values << *v;
        } else if (a == u"--working-days") {
            if (!setCommand(Request::Command::WorkingDays))
                return usage(text(t.oneCommand));
            const auto from = value();
            const auto to = from ? value() : std::nullopt;
            if (!from || !to)
                return usage(text(t.missingValue).arg(a));
            request.values << *from << *to;
        } else if (a == u"--calendar" || a == u"--country") {
            const auto v = value();
            if (!v)
                return usage(text(t.missingValue).arg(a));
            const auto slovak = countryOf(*v);
            if (!slovak)
                return usage(text(t.badValue).arg(a, *v));
            if (a == u"--calendar")
                request.calendar = *slovak ? NameCalendar::Slovak : NameCalendar::Czech;
            else
                request.country = *slovak ? Country::Slovakia : Country::Czechia;
        } else if (a == u"--law") {
            request.rules = RuleSet::Law;
        } else if (a == u"--from" || a == u"--to") {
            const auto v = value();
            if (!v)
                return usage(text(t.missingValue).arg(a));
            const auto year = parseYear(*v);
            if (!year)
                return usage(text(t.badValue).arg(a, *v));
            (a == u"--from" ? request.fromYear : request.toYear) = year;
        } else if (a == u"--no-holidays") {
            request.holidays = false;
        } else if (a == u"--no-names") {
            request.nameDays = false;
        } else if (a == u"--no-notes") {
            request.notes = false;
        } else {
            return usage(text(t.unknownOption).arg(a));
        }
    }

    if (request.command != Request::Command::Ics && request.command != Request::Command::Help &&
        request.command != Request::Command::Version)
        for (const char16_t* option : {u"--from", u"--to", u"--no-holidays", u"--no-names", u"--no-notes"})
            if (given.contains(QStringView(option)))
                return usage(text(t.onlyWithIcs).arg(QString::fromUtf16(option)));

    QTextStream& out = streams.out;
    switch (request.command) {
    case Request::Command::Window:
        return usage(text(t.oneCommand));
    case Request::Command::Help:
        out << text(t.help);
        return kOk;
    case Request::Command::Version:
        out << "zorvanik " ZORVANIK_VERSION_TEXT "\n";
        return kOk;
    case Request::Command::Names: {
        QList<QDate> days;
        if (request.values.isEmpty()) {
            days << clock.today() << clock.today().addDays(1);
        } else {
            const auto d = parseDate(request.values.front());
            if (!d)
                return usage(text(t.badValue).arg(u"--names"_qs, request.values.front()));
            days << *d;
        }
        for (const QDate& d : days) {
            // A day without names (29 February of the Slovak calendar in a common year...) is the date
            // alone, with no blank after it.
            const QString names = namedays::NameDayEntry(request.calendar, d.month(), d.day());
            out << datevalue::formatShort(d) << (names.isEmpty() ? QString() : u' ' + names) << '\n';
        }
        return kOk;
    }
    case Request::Command::Holidays: {
        const auto year = parseYear(request.values.front());
        if (!year)
            return usage(text(t.badValue).arg(u"--holidays"_qs, request.values.front()));
        for (const auto& h : holidaylaw::holidaysOfYear(request.rules, request.country, *year))
            out << dayText(h.day) << ' ' << QString::fromUtf8(h.name.data(), h.name.size()) << '\n';
        return kOk;
    }
    case Request::Command::WorkingDays: {
        const auto from = parseDate(request.values[0]);
        if (!from)
            return usage(text(t.badValue).arg(u"--working-days"_qs, request.values[0]));
        const auto to = parseDate(request.values[1]);
        if (!to)
            return usage(text(t.badValue).arg(u"--working-days"_qs, request.values[1]));
        out << holidaylaw::workingDays(request.rules, request.country, dayOf(*from), dayOf(*to)) << '\n';
        return kOk;
    }
    case Request::Command::Ics: {
        icsexport::Options options;
        options.firstYear = request.fromYear.value_or(request.toYear.value_or(clock.today().year()));
        options.lastYear = request.toYear.value_or(options.firstYear);
        if (options.lastYear < options.firstYear)
            return usage(text(t.badValue).arg(u"--to"_qs, QString::number(options.lastYear)));
        options.holidays = request.holidays;
        options.holidayRules = request.rules;
        options.country = request.country;
        options.nameDays = request.nameDays;
        options.nameCalendar = request.calendar;
        options.notes = request.notes;
        options.language = language;
        if (!options.holidays && !options.nameDays && !options.notes)
            return usage(text(t.nothingToExport));
        const bool slovak = language == Language::Slovak;
        // A notes file that ends inside a record gives the whole records before it, as the large view
        // shows them; the export goes on with those and says so once.
        std::optional<IoError> damaged;
        QList<notes::ChangedNote> changed;
        try {
            Poznamky store;
            if (request.notes) {
                try {
                    store.LoadFromFile(notesFile);
                } catch (const IoError& error) {
                    if (error.action() != IoError::Damaged)
                        throw;
                    damaged = error;
                }
            }
            const QString stamp =
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
            // Nothing to write (no kind chosen, no note in the years) is said, and no empty calendar written.
            if (!icsexport::hasEvents(options, store.Items())) {
                streams.err << text(t.noEvents).arg(paths::display(request.values.front())) << '\n';
                return kFailure;
            }
            changed = icsexport::save(request.values.front(), options, store.Items(), stamp).changed;
        } catch (const IoError& error) {
            streams.err << "zorvanik: " << error.text(slovak) << '\n';
            return kFailure;
        }
        out << text(t.written).arg(paths::display(request.values.front())) << '\n';
        if (!changed.isEmpty())
            streams.err << "zorvanik: " << notes::exportChangesNotice(changed, language) << '\n';
        if (damaged) {
            streams.err << "zorvanik: " << damaged->text(slovak) << ' ' << text(t.notesPartly) << '\n';
            return kFailure;
        }
        return kOk;
    }
    }
    return kOk;
}

int runOnDescriptors(int outFd, int errFd, const QStringList& arguments, const Clock& clock, Language language,
                     const QString& notesFile)
{
    const Texts& t = language == Language::Slovak ? kSlovak : kCzech;
    console::OutputDevice outDevice(outFd), errDevice(errFd);
    // The texts go out in the locale's character set (transliterated where it lacks a letter), so
    // they are gathered first and converted whole.
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    int code = run(arguments, {out, err}, clock, language, notesFile);
    out.flush();
    const QByteArray codeset = terminaltext::localeCodeset();
    outDevice.write(terminaltext::encode(outText, codeset));
    if (const int error = outDevice.finish()) {
        if (error == EBADF)
            err << text(t.outputClosed) << '\n';
        else
            err << text(t.outputFailed).arg(ioerror::reason(error, language == Language::Slovak ? u"sk" : u"cs"))
                << '\n';
        code = kFailure;
    }
    err.flush();
    errDevice.write(terminaltext::encode(errText, codeset));
    // A failed error stream leaves nothing to tell it on; a run that was a success is not one then.
    if (errDevice.finish() != 0 && code == kOk)
        code = kFailure;
    return code;
}

} // namespace commandline
