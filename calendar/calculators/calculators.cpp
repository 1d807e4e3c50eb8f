// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calculators/calculators.h"

#include "namedays/namedays.h"
#include "platform/civil.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"
#include "rules/workingdays.h"

namespace tools
{
namespace
{

QString dateText(const QDate& date)
{
    return datevalue::formatShort(date);
}

QString number(qint64 n)
{
    return QString::number(n);
}

void addTotals(QStringList& lines, const QString& title, int working, int holidays, int weekend, Language l)
{
    lines << title;
    lines << Bilingual{u"  Pracovné dni: ", u"  Pracovní dny: "}(l) + number(working);
    lines << Bilingual{u"  Platené štátne sviatky SR: ", u"  Placené státní svátky ČR: "}(l) + number(holidays);
    lines << Bilingual{u"  Soboty / Nedele: ", u"  Soboty / Neděle: "}(l) + number(weekend);
    lines << Bilingual{u"  Celkom dní: ", u"  Celkem dnů: "}(l) + number(working + holidays + weekend);
    lines << QString();
}

} // namespace

void TallyDay(QList<MonthTally>& tallies, const QDate& day, Language language, holidaylaw::RuleSet rules)
{
    const auto month = std::uint16_t(day.month());
    const auto year = std::uint16_t(day.year());
    // The days come in ascending order, so the day's month is the last one or a new one after it: only
    // a day earlier than the last month looks through the list (which stands in calendar order then).
    MonthTally* tally = nullptr;
    if (!tallies.isEmpty()) {
        const MonthTally& lastTally = tallies.last();
        const int key = year * 12 + month, lastKey = lastTally.Year * 12 + lastTally.Month;
        if (key == lastKey)
            tally = &tallies.last();
        for (qsizetype i = 0; !tally && key < lastKey && i < tallies.size(); ++i)
            if (tallies[i].Month == month && tallies[i].Year == year)
                tally = &tallies[i];
    }
    if (!tally) {
        tallies.append({month, year, 0, 0, 0});
        tally = &tallies.last();
    }
    const double value = datevalue::fromDate(day);
    if (IsWeekDay(value))
        ++tally->WeekendDays;
    else if (rules == holidaylaw::RuleSet::Law) {
        const auto country =
            language == Language::Slovak ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
        if (holidaylaw::isDayOff(rules, country, int32_t(value)))
            ++tally->Holidays;
        else
            ++tally->WorkingDays;
    } else if (language == Language::Slovak ? IsSKHoliday(value) : IsCZHoliday(value))
        ++tally->Holidays;
    else if (IsEaster(value))
        ++tally->Holidays;
    else
        ++tally->WorkingDays;
}

QList<MonthTally> tallyDays(const QDate& first, const QDate& last, Language language, holidaylaw::RuleSet rules)
{
    QList<MonthTally> tallies;
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1))
        TallyDay(tallies, day, language, rules);
    return tallies;
}

std::optional<QList<MonthTally>> tallyMonths(const QDate& first, const QDate& last, Language language,
                                             holidaylaw::RuleSet rules, CountProgress* progress)
{
    QList<MonthTally> tallies;
    if (!first.isValid() || !last.isValid() || last < first)
        return tallies;
    const holidaylaw::Country country =
        language == Language::Slovak ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    const qint64 months = (last.year() - first.year()) * 12 + (last.month() - first.month()) + 1;
    tallies.reserve(months);
    if (progress)
        progress->total = months;
    const int32_t end = int32_t(datevalue::fromDate(last));
    int32_t year = first.year(), month = first.month();
    int32_t from = int32_t(datevalue::fromDate(first));
    while (from <= end) {
        const int32_t to = std::min(end, civil::dayNumber(year, month, civil::daysInMonth(year, month)));
        const int32_t days = to - from + 1;
        const auto weekdays = int32_t(dorvex::weekdaysBetween(from, to));
        const int32_t working = holidaylaw::workingDays(rules, country, from, to);
        tallies.append({std::uint16_t(month), std::uint16_t(year), std::uint16_t(working),
                        std::uint16_t(days - weekdays), std::uint16_t(weekdays - working)});
        if (progress && tallies.size() % 4096 == 0) {
            if (progress->cancel)
                return std::nullopt;
            progress->done = tallies.size();
        }
        from = to + 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    if (progress)
        progress->done = tallies.size();
    return tallies;
}

namespace
{

// The breakdown's lines, six a month, made from the tallies as they are asked for.
class BreakdownLines final : public LineSource
{
public:
    BreakdownLines(QList<MonthTally> tallies, Language language)
        : m_tallies(std::move(tallies)), m_language(language)
    {
    }
    qsizetype size() const override { return m_tallies.size() * kLinesPerMonth; }
    QString line(qsizetype index) const override
    {
        const MonthTally& t = m_tallies.at(index / kLinesPerMonth);
        QStringList block;
        const int row = int(index % kLinesPerMonth);
        if (row == 0)
            return namedays::MonthName(m_language, t.Month) + u' ' + number(t.Year);
        addTotals(block, QString(), t.WorkingDays, t.Holidays, t.WeekendDays, m_language);
        return block.at(row);
    }

private:
    static constexpr int kLinesPerMonth = 6;
    QList<MonthTally> m_tallies;
    Language m_language;
};

} // namespace

Result dayCount(const QDate& a, const QDate& b, Language l)
{
    const QDate e = std::min(a, b);
    const QDate later = std::max(a, b);
    const qint64 n = e.daysTo(later) + 1;
    return {Bilingual{u"Počet dní medzi dátumami", u"Počet dnů mezi daty"}(l),
            {Bilingual{u"Počet dní medzi dátumami ", u"Počet dnů mezi daty "}(l) + dateText(e) +
             QStringLiteral(" a ") + dateText(later) + QStringLiteral(" je ") + number(n)}};
}

std::optional<Result> workingDayCount(const QDate& a, const QDate& b, bool detailed, Language l,
                                      holidaylaw::RuleSet rules, CountProgress& progress)
{
    const QDate e = std::min(a, b);
    const QDate later = std::max(a, b);
    const auto from = int32_t(datevalue::fromDate(e)), to = int32_t(datevalue::fromDate(later));
    const holidaylaw::Country country =
        l == Language::Slovak ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    // The totals straight from the rules, whatever the span's length; the months only for the breakdown.
    const int total = to - from + 1;
    const int weekdays = int(dorvex::weekdaysBetween(from, to));
    const int working = holidaylaw::workingDays(rules, country, from, to);
    const int holidays = weekdays - working, weekend = total - weekdays;
    Result result{Bilingual{u"Počet pracovných dní medzi dátumami", u"Počet pracovních dnů mezi daty"}(l), {}, {}};
    result.lines << Bilingual{u"Počet dní medzi dátumami:", u"Počet dnů mezi daty:"}(l) + dateText(e) +
                        QStringLiteral(" a ") + dateText(later) + QStringLiteral(" je ") + number(total);
    result.lines << QString();
    addTotals(result.lines, Bilingual{u"Celkom", u"Celkem"}(l), working, holidays, weekend, l);
    if (detailed) {
        std::optional<QList<MonthTally>> tallies = tallyMonths(e, later, l, rules, &progress);
        if (!tallies)
            return std::nullopt;
        result.more = std::make_shared<BreakdownLines>(std::move(*tallies), l);
    }
    return result;
}

Result workingDayCount(const QDate& a, const QDate& b, bool detailed, Language l, holidaylaw::RuleSet rules)
{
    CountProgress never;
    return *workingDayCount(a, b, detailed, l, rules, never);
}

bool needsEarlyYearsWarning(const QDate& a, const QDate& b)
{
    return std::min(a, b).year() < 2001;
}

QString earlyYearsWarning(Language l)
{
    return Bilingual{u"Z dôvodu neustálej zmeny dátumov sviatkov\nmôže byť výpočet počtu pracovných dní pred\n"
                     u"rokom 2001 nepresný !!!\n\nBeriem na vedomie",
                     u"Z důvodu neustálý změny dátumů svátků\nmůže být výpočet počtu pracovních dnů před\n"
                     u"rokem 2001 nepřesný !!!\n\nBeru na vědomí"}(l);
}

QString holidayTablesWarning(Language l, const QDate& tablesDate, holidaylaw::RuleSet rules)
{
    if (rules == holidaylaw::RuleSet::Law) {
        if (l == Language::Slovak)
            return QStringLiteral("Výpočet prebehne na základe štátnych sviatkov a dní pracovného pokoja podľa ") +
                   QStringLiteral("zákona platného v danom roku (roky pred rokom 1993 podľa zákona platného ") +
                   QStringLiteral("v roku 1993). Štátny sviatok, ktorý zákon nestanovil ako deň pracovného ") +
                   QStringLiteral("pokoja, sa počíta ako pracovný deň. Vo vlastnom záujme preto ") +
                   QStringLiteral("používajte najnovšiu verziu programu, aby bol zohľadnený súčasný stav ") +
                   QStringLiteral("legislatívy!");
        return QStringLiteral("Výpočet proběhne na základě státních svátků a dnů pracovního klidu podle ") +
               QStringLiteral("zákona platného v daném roce (roky před rokem 1993 podle zákona platného ") +
               QStringLiteral("v roce 1993). Státní svátek, který zákon nestanovil jako den pracovního ") +
               QStringLiteral("klidu, se počítá jako pracovní den. Ve vlastním zájmu proto ") +
               QStringLiteral("používejte nejnovější verzi programu, aby byl zohledněn současný stav ") +
               QStringLiteral("legislativy!");
    }
    if (l == Language::Slovak)
        return QStringLiteral("Výpočet prebehne na základe definície štátnych sviatkov platných dňa ") +
               dateText(tablesDate) + QStringLiteral(". Vo vlastnom záujme preto ") +
               QStringLiteral("používajte najnovšiu verziu programu (respektíve súboru libdorvex.so), aby bol "
                              "zohľadnený súčasný stav ") +
               QStringLiteral("legislatívy. Pokiaľ požadujete výpočet situovaný do vzdialenejšej ") +
               QStringLiteral("minulosti, výsledok sa môže líšiť od správneho počtu pracovných dní ") +
               QStringLiteral("v súvislosti s inou definíciou štátnych sviatkov voči dnešnému stavu!");
    return QStringLiteral("Výpočet proběhne na základě definice státních sviatků platných dne ") +
           dateText(tablesDate) + QStringLiteral(". Vo vlastním zájmu proto ") +
           QStringLiteral("používejte nejnovší verzi programu (resp. souboru libdorvex.so), aby byl zohledněn "
                          "současný stav ") +
           QStringLiteral("legislativy. Pokud požadujete výpočet situován do vzdálenější ") +
           QStringLiteral("minulosti, výsledek se může lišit od správného počtu pracovních dnů ") +
           QStringLiteral("v souvislosti s jinou definicí státních svátků vůči dnešnímu stavu!");
}

QString countingText(Language l)
{
    return Bilingual{u"Počítam pracovné dni...", u"Počítám pracovní dny..."}(l);
}

QString dayCountCaption(Language l)
{
    return Bilingual{u"Vyberte si deň, mesiac a rok", u"Vyberte si den, měsíc a rok"}(l);
}

QString detailedCaption(Language l)
{
    return Bilingual{u"Podrobný rozpis dní", u"Podrobný rozpis dnů"}(l);
}

QString warningCaption(Language l)
{
    return Bilingual{u"Upozornenie:", u"Upozornění:"}(l);
}

Result daysAsYearsWeeksDays(int days, const QString& text, Language l)
{
    int32_t y1 = 0, w1 = 0, d1 = 0, y2 = 0, d2 = 0, w3 = 0, d3 = 0;
    DaysToYWD(days, &y1, &w1, &d1);
    DaysToYD(days, &y2, &d2);
    DaysToWD(days, &w3, &d3);
    const QString alebo = Bilingual{u" dní, alebo", u" dní, anebo"}(l);
    const QString weeksAnd = Bilingual{u" týždňov a ", u" týdnů a "}(l);
    return {text + Bilingual{u" dní je:", u" dnů je:"}(l),
            {number(y1) + Bilingual{u" rokov, ", u" roků, "}(l) + number(w1) + weeksAnd + number(d1) + alebo,
             number(y2) + Bilingual{u" rokov a ", u" roků a "}(l) + number(d2) + alebo,
             number(w3) + weeksAnd + number(d3) + QStringLiteral(" dní")}};
}

QString prepocetCaption(Language l)
{
    return Bilingual{u"Prepočet dní", u"Přepočet dnů"}(l);
}

QString daysLabel(Language l)
{
    return Bilingual{u"Počet dní:", u"Počet dnů:"}(l);
}

Result nthDay(const QDate& first, const QString& countText, const QDate& second, Language l)
{
    return {Bilingual{u"Výpočet n-tého dňa", u"Výpočet n-tého dne"}(l),
            {Bilingual{u"Odo dňa ", u"Ode dne "}(l) + dateText(first) + QStringLiteral(" po ") +
             QStringLiteral("uplynutí ") + countText + Bilingual{u" dní bude ", u" dnů bude "}(l) +
             dateText(second)}};
}

QString vypocetCaption(Language l)
{
    return Bilingual{u"Výpočet n-tého dňa od zadaného dátumu", u"Výpočet n-tého dne od zadaného data"}(l);
}

QString firstDateLabel(Language l)
{
    return Bilingual{u"Prvý dátum:", u"První dátum:"}(l);
}

QString secondDateLabel(Language)
{
    return QStringLiteral("Druhý dátum:");
}

QString vypisatCaption(Language l)
{
    return Bilingual{u"&Vypísať", u"&Vypsat"}(l);
}

QString outOfRangeMessage(Language l)
{
    return Bilingual{u"Dátum by ležal mimo rozsahu kalendára (1.1.0001 až 31.12.9999); dátumy zostávajú, ako boli.",
                     u"Datum by leželo mimo rozsah kalendáře (1.1.0001 až 31.12.9999); data zůstávají, jak byla."}(l);
}

Result easterHolidays(int year, const QString& text, Language l)
{
    const QDate sunday = datevalue::toDate(EasterSunday(year));
    return {Bilingual{u"Veľkonočné sviatky v roku ", u"Velikonoční svátky v roce "}(l) + text,
            {dateText(sunday.addDays(-2)) + u'\t' + Bilingual{u"Veľkonočný piatok", u"Velikonoční pátek"}(l),
             dateText(sunday) + u'\t' + Bilingual{u"Veľkonočná nedeľa", u"Velikonoční neděle"}(l),
             dateText(sunday.addDays(1)) + u'\t' + Bilingual{u"Veľkonočný pondelok", u"Velikonoční pondělí"}(l)}};
}

} // namespace tools
