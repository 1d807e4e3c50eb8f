// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/monthexport.h"

#include "calendar/documents/results.h"
#include "namedays/namedays.h"
#include "platform/html.h"
#include "platform/records.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace tools
{
namespace
{

struct ColumnRow {
    Column column;
    Bilingual item;
};
constexpr ColumnRow kColumns[] = {
    {Column::Date, {u"Dátum", u"Datum"}},
    {Column::DayNameSk, {u"Názov dňa (slovensky)", u"Název dne (slovensky)"}},
    {Column::DayNameCz, {u"Názov dňa (česky)", u"Název dne (česky)"}},
    {Column::NamesSk, {u"Mená (slovenské)", u"Jména (slovenská)"}},
    {Column::NamesCz, {u"Mená (české)", u"Jména (česká)"}},
    {Column::ShortSk, {u"Skratka dňa (slovensky)", u"Skratka dne (slovensky)"}},
    {Column::ShortCz, {u"Skratka dňa (česky)", u"Skratka dne (česky)"}},
};

QString cell(Column column, int day, int month, const QString& yearText, int year)
{
    const int weekday = QDate(year, month, day).dayOfWeek();
    switch (column) {
    case Column::Date:
        return QString::number(day) + u'.' + QString::number(month) + u'.' + yearText;
    case Column::DayNameSk: return namedays::WeekdayName(Language::Slovak, weekday);
    case Column::DayNameCz: return namedays::WeekdayName(Language::Czech, weekday);
    case Column::NamesSk: return namedays::NameDayEntry(NameCalendar::Slovak, month, day);
    case Column::NamesCz: return namedays::NameDayEntry(NameCalendar::Czech, month, day);
    case Column::ShortSk: return namedays::WeekdayShortName(Language::Slovak, weekday);
    case Column::ShortCz: return namedays::WeekdayShortName(Language::Czech, weekday);
    }
    return {};
}

// The checked items that name a column, in their order.
QList<Column> columnsOf(const MonthExport& settings)
{
    QList<Column> columns;
    for (const QString& item : settings.columns)
        if (const auto column = columnOfItem(item))
            columns.append(*column);
    return columns;
}

int daysIn(int month, int year)
{
    return QDate(year, month, 1).daysInMonth();
}

void addHtmlDays(textfile::Lines& page, const QList<Column>& columns, int month, const QString& yearText,
                 int year)
{
    for (int day = 1, n = daysIn(month, year); day <= n; ++day) {
        QString row = QStringLiteral("<tr>");
        for (Column column : columns)
            row += QStringLiteral("<td>&nbsp;") + html::escape(cell(column, day, month, yearText, year)) +
                   QStringLiteral("&nbsp;</td>");
        page.add(row + QStringLiteral("</tr>"));
    }
}

void addHeadingRow(textfile::Lines& page, const MonthExport& settings)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& item : settings.columns)
        if (columnOfItem(item))
            row += QStringLiteral("<th>&nbsp;") + html::escape(shortHeading(item)) + QStringLiteral("&nbsp;</th>");
    page.add(row + QStringLiteral("</tr>"));
}

void addCsvDays(textfile::Lines& lines, const QList<Column>& columns, int month, const QString& yearText,
                int year)
{
    for (int day = 1, n = daysIn(month, year); day <= n; ++day) {
        QString line;
        for (Column column : columns)
            line += cell(column, day, month, yearText, year) + u';';
        lines.add(line);
    }
}

void writeHead(textfile::Lines& page, const MonthExport& settings, const QString& title)
{
    html::writeHead(page, {.title = title,
                           .background = settings.background,
                           .text = settings.text,
                           .extraStyle = settings.pictureStyle});
}

// The month of the k-th table (0..11) of a year export and its year.
std::pair<int, int> yearMonth(int firstMonth, int year, int k)
{
    const int m = firstMonth + k;
    return m > 12 ? std::pair{m - 12, year + 1} : std::pair{m, year};
}

} // namespace

QString columnItem(Column column, Language language)
{
    for (const ColumnRow& row : kColumns)
        if (row.column == column)
            return row.item(language);
    return {};
}

std::optional<Column> columnOfItem(const QString& item)
{
    for (const ColumnRow& row : kColumns)
        if (item == row.item(Language::Slovak) || item == row.item(Language::Czech))
            return row.column;
    return std::nullopt;
}

QString shortHeading(const QString& item)
{
    for (const char16_t* part : {u"Názov dňa", u"Název dne", u"Skratka dňa", u"Skratka dne", u"Mená", u"Jména"}) {
        const QString text = QString::fromUtf16(part);
        if (item.contains(text))
            return text;
    }
    return item;
}

QList<ColumnItem> defaultColumns(Language language)
{
    const bool sk = language == Language::Slovak;
    QList<ColumnItem> items;
    for (Column c : {Column::Date, Column::DayNameSk, Column::DayNameCz, Column::ShortSk, Column::ShortCz,
                     Column::NamesSk, Column::NamesCz})
        items.append({columnItem(c, language),
                      c == Column::Date || c == (sk ? Column::DayNameSk : Column::DayNameCz) ||
                          c == (sk ? Column::NamesSk : Column::NamesCz)});
    return items;
}

QStringList headingForms()
{
    return {QStringLiteral("- bez nadpisu -"), QStringLiteral("Január"), QStringLiteral("Január, 2000"),
            QStringLiteral("Leden"), QStringLiteral("Leden, 2000"), QStringLiteral("Január / Leden"),
            QStringLiteral("Január / Leden, 2000")};
}

QString monthHeading(int form, int month, const QString& yearText)
{
    const QString s = namedays::MonthName(Language::Slovak, month);
    const QString c = namedays::MonthName(Language::Czech, month);
    const QString comma = QStringLiteral(", ");
    const QString slash = QStringLiteral(" / ");
    switch (form) {
    case 1: return s;
    case 2: return s + comma + yearText;
    case 3: return c;
    case 4: return c + comma + yearText;
    case 5: return s + slash + c;
    case 6: return s + slash + c + comma + yearText;
    default: return {};
    }
}

QStringList repeatItems(Language l)
{
    if (l == Language::Slovak)
        return {QStringLiteral("Opakovať v smere osi &x"), QStringLiteral("Opakovať v smere osi &y"),
                QStringLiteral("&Opakovať"), QStringLiteral("&Neopakovať")};
    return {QStringLiteral("Opakovat ve směru osi &x"), QStringLiteral("Opakovat ve směru osi &y"),
            QStringLiteral("&Opakovat"), QStringLiteral("&Neopakovat")};
}

QStringList positionItems(Language l)
{
    if (l == Language::Slovak)
        return {QStringLiteral("&Hore"), QStringLiteral("V &strede"), QStringLiteral("&Dole"),
                QStringLiteral("&Vľavo"), QStringLiteral("V&pravo")};
    return {QStringLiteral("Na&hoře"), QStringLiteral("Ve &středu"), QStringLiteral("&Dole"),
            QStringLiteral("&Vlevo"), QStringLiteral("V&pravo")};
}

QStringList attachmentItems(Language l)
{
    if (l == Language::Slovak)
        return {QStringLiteral("Obrázok sa pohy&buje spolu s textom"),
                QStringLiteral("&Text sa pohybuje, ale obrázok nie")};
    return {QStringLiteral("Vobrázek se hejb&e spolu s textem"), QStringLiteral("&Text sa hejbe, ale vobrázek ne")};
}

PictureCaptions pictureCaptions(Language l)
{
    if (l == Language::Slovak)
        return {QStringLiteral("Opakovanie obrázku:"), QStringLiteral("Pozícia obrázku:"),
                QStringLiteral("Uchytenie obrázku voči textu:"), QStringLiteral("Umiestnenie obrázku:"),
                QStringLiteral("Skopírovať (odporúča sa)"), QStringLiteral("Neskopírovať"), QStringLiteral("Náhľad:"),
                QStringLiteral("Nepodporovaný formát obrázku, náhľad obrázku nebude.")};
    return {QStringLiteral("Opakování obrázku:"), QStringLiteral("Pozice obrázku:"),
            QStringLiteral("Uchycení obrázku vůči textu:"), QStringLiteral("Umístení obrázku:"),
            QStringLiteral("Skopírovat (odpouroučí se)"), QStringLiteral("Neskopírovat"), QStringLiteral("Náhled:"),
            QStringLiteral("Nepodrporovanej formát vobrázku, náhled vobrázku nebude.")};
}

QString pictureStyle(const Picture& picture)
{
    if (picture.file.isEmpty())
        return {};
    static const char* const repeats[] = {"repeat-x", "repeat-y", "repeat", "no-repeat"};
    static const char* const positions[] = {"top", "center", "bottom", "left", "right"};
    static const char* const attachments[] = {"scroll", "fixed"};
    QString style = QStringLiteral("background-image: ") +
                    html::cssUrl(picture.copy ? QFileInfo(picture.file).fileName() : picture.file) +
                    QStringLiteral("; ");
    if (picture.repeat >= 0 && picture.repeat < 4)
        style += QStringLiteral("background-repeat: %1; ").arg(QLatin1String(repeats[picture.repeat]));
    if (picture.position >= 0 && picture.position < 5)
        style += QStringLiteral("background-position: %1; ").arg(QLatin1String(positions[picture.position]));
    if (picture.attachment >= 0 && picture.attachment < 2)
        style += QStringLiteral("background-attachment: %1; ").arg(QLatin1String(attachments[picture.attachment]));
    return style;
}

void copyPictureBeside(const QString& picture, const QString& outputFile)
{
    const QString destination =
        QFileInfo(outputFile).absoluteDir().filePath(QFileInfo(picture).fileName());
    if (records::sameFile(picture, destination))
        return;
    records::saveExport(destination, records::readExistingFile(picture));
}

textfile::Lines monthHtml(const MonthExport& settings, int month, const QString& yearText, int year)
{
    const QString title = html::escape(monthHeading(settings.headingForm, month, yearText));
    textfile::Lines page;
    page.reserve(8 * 1024);
    writeHead(page, settings, monthHeading(settings.headingForm, month, yearText));
    page.add(QStringLiteral("</head><body><h3>") + title +
             QStringLiteral("</h3><table cellspacing=0 cellpadding=0 border=0 align=center>"));
    addHeadingRow(page, settings);
    addHtmlDays(page, columnsOf(settings), month, yearText, year);
    page.add(QStringLiteral("</table></body></html>"));
    return page;
}

textfile::Lines yearHtml(const MonthExport& settings, int firstMonth, int year)
{
    const QList<Column> columns = columnsOf(settings);
    textfile::Lines page;
    page.reserve(96 * 1024);
    writeHead(page, settings, QString());
    page.add(QStringLiteral("</head><body><h3></h3><table cellspacing=0 cellpadding=0 border=0 align=center>"));
    for (int k = 0; k < 12; ++k) {
        const auto [m, y] = yearMonth(firstMonth, year, k);
        page.add(QStringLiteral("<h3>") + html::escape(monthHeading(settings.headingForm, m, QString::number(y))) +
                 QStringLiteral("</h3><table cellspacing=0 cellpadding=0 border=0>"));
        addHeadingRow(page, settings);
        addHtmlDays(page, columns, m, QString::number(y), y);
        page.add(QStringLiteral("</table>"));
    }
    page.add(QStringLiteral("</body></html>"));
    return page;
}

textfile::Lines monthCsv(const MonthExport& settings, int month, const QString& yearText, int year)
{
    textfile::Lines lines;
    addCsvDays(lines, columnsOf(settings), month, yearText, year);
    return lines;
}

textfile::Lines yearCsv(const MonthExport& settings, int firstMonth, int year)
{
    const QList<Column> columns = columnsOf(settings);
    textfile::Lines lines;
    lines.reserve(32 * 1024);
    for (int k = 0; k < 12; ++k) {
        const auto [m, y] = yearMonth(firstMonth, year, k);
        addCsvDays(lines, columns, m, QString::number(y), y);
    }
    return lines;
}

ExportCaptions exportCaptions(bool monthMode, Language l)
{
    const bool sk = l == Language::Slovak;
    auto t = [sk](const char16_t* s, const char16_t* c) { return QString::fromUtf16(sk ? s : c); };
    ExportCaptions captions;
    if (monthMode) {
        captions.caption = t(u"Exportovať mesiac", u"Exportovat měsíc");
        captions.obdobie = t(u"Obdobie:", u"Období:");
        captions.vystup = t(u"Obrázok na pozadí:", u"Obrázek na pozadí:");
        captions.obrazok = t(u"Nastavenie &obrázku...", u"Nastavení &obrázku...");
        captions.nalistovat = t(u"Nalistovať...", u"Nalistovat...");
    } else {
        captions.caption = t(u"Exportovať rok", u"Exportovat rok");
        captions.obdobie = t(u"Začať mesiacom:", u"Začíť měsícem:");
        captions.vystup = QStringLiteral("Formát výstupu:");
        captions.nalistovat = t(u"Nalistovať", u"Nalistovat");
    }
    captions.poradie = t(u"Poradie:", u"Pořadí:");
    captions.subor = t(u"Výstupný súbor:", u"Výstupní soubor:");
    captions.nadpis = QStringLiteral("Tvar nadpisu:");
    captions.farby = QStringLiteral("Farby:");
    captions.ukazat = t(u"&Vygenerovať a ukázať", u"&Vygenerovat a ukázat");
    captions.neukazat = t(u"Vygenerovať a &neukázať", u"Vygenerovat a &neukázat");
    captions.storno = QStringLiteral("&Storno");
    captions.mesiac = t(u"Mesiac:", u"Měsíc:");
    captions.rok = QStringLiteral("Rok:");
    captions.pozadie = t(u"Pozadie:", u"Pozadí:");
    captions.text = QStringLiteral("Text:");
    return captions;
}

} // namespace tools
