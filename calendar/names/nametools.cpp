// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/names/nametools.h"

#include "namedays/collation.h"
#include "namedays/namedays.h"
#include "platform/html.h"

namespace tools
{

const QList<QChar>& nameLetters()
{
    static const QList<QChar> letters = [] {
        QList<QChar> list;
        for (QChar c : QStringLiteral("ABCČDEFGHIJKLĽMNOPRŘSŠTUVZŽ"))
            list.append(c);
        return list;
    }();
    return letters;
}

std::optional<Result> findName(NameCalendar calendar, const QString& query, Language l, bool ignoreAccents)
{
    if (query.isEmpty())
        return std::nullopt;
    Result result{Bilingual{u"Hľadané meno: ", u"Hledané jméno: "}(l) + query, {}};
    const QList<namedays::DayText> days = ignoreAccents ? namedays::FindNameDaysIgnoringAccents(calendar, query)
                                                        : namedays::FindNameDays(calendar, query);
    for (const namedays::DayText& found : days)
        result.lines << namedays::DayMonthText(found.day, found.month) + u'\t' + found.text;
    return result;
}

Result namesOfMonth(NameCalendar calendar, int month)
{
    Result result;
    for (const namedays::MonthDay& row : namedays::NamesOfMonth(calendar, month))
        result.lines << namedays::DayMonthText(row.day, month) + u'\t' + row.entry;
    return result;
}

Result namesOfLetter(NameCalendar calendar, QChar letter, bool byName, Language language)
{
    Result result;
    for (const namedays::DayText& row : namedays::NamesByLetter(calendar, letter)) {
        const QString date = namedays::DayMonthText(row.day, row.month);
        result.lines << (byName ? byNameLine(row.text, row.day, row.month) : date + u'\t' + row.text);
    }
    if (byName)
        namedays::Collator(language).sort(result.lines);
    return result;
}

QString byNameLine(const QString& name, int day, int month)
{
    return name.leftJustified(12, u' ', true) + u'\t' + namedays::DayMonthText(day, month);
}

QString findNameCaption(Language l)
{
    return Bilingual{u"Hľadať meno", u"Hledat jméno"}(l);
}

QString findNameLabel(Language l)
{
    return Bilingual{u"Zadajte hľadané meno:", u"Zadejte hledané jméno:"}(l);
}

QString findNameIgnoringAccentsLabel(Language l)
{
    return Bilingual{u"&Hľadať aj bez diakritiky", u"&Hledat i bez diakritiky"}(l);
}

QString monthCaption(Language l)
{
    return Bilingual{u"Vyberte si mesiac", u"Vyberte si měsíc"}(l);
}

QString letterCaption()
{
    return QStringLiteral("Vyberte si písmeno");
}

QStringList sortItems(Language l)
{
    if (l == Language::Slovak)
        return {QStringLiteral("Zoradiť podľa dátumu"), QStringLiteral("Zoradiť podľa mena")};
    return {QStringLiteral("Seřadit podle datumu"), QStringLiteral("Seřadit podle jména")};
}

QString pageDateLabel(int day, int month)
{
    return QStringLiteral("%1.%2. ").arg(day, 2).arg(month, 2);
}

textfile::Lines namesPage(NameCalendar calendar, bool byName, const QColor& background, const QColor& text,
                          Language l)
{
    const QString title = Bilingual{u"Mená podľa písmena", u"Jména podle písmene"}(l);
    const namedays::Collator collator(l);
    textfile::Lines page;
    page.reserve(48 * 1024);
    html::writeHead(page, {.title = title, .background = background, .text = text, .extraStyle = {}});
    page.add(QStringLiteral("</head><body><center><h3>") + html::escape(title) + QStringLiteral("</h3>"));
    QStringList items;
    for (QChar letter : nameLetters()) {
        for (const namedays::DayText& row : namedays::NamesByLetter(calendar, letter)) {
            const QString label = pageDateLabel(row.day, row.month);
            items << (byName ? row.text + u' ' + label : label + row.text);
        }
        if (items.isEmpty())
            continue;
        page.add(QStringLiteral("<h2>") + html::escape(QString(letter)) + QStringLiteral("</h2>"));
        if (byName)
            collator.sort(items);
        for (const QString& item : items)
            page.add(html::escape(item.trimmed()) + QStringLiteral("<BR>"));
        items.clear();
    }
    page.add(QStringLiteral("</center></body></html>"));
    return page;
}

} // namespace tools
