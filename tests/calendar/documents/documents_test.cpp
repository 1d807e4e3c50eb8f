// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/programdocuments.h"

#include "platform/cp1250.h"
#include "platform/rtf.h"
#include "rules/dorvex.h"
#include "zodiac/zodiac.h"
#include "zodiac/zodiactables.h"

#include <QDate>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{

// Fonts need a QGuiApplication; the tests of this binary share one.
void ensureGuiApp()
{
    static int argc = 1;
    static char name[] = "test_calendar_docs";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

double dateValue(QDate date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

struct Expected {
    const char* name;
    const char* heading; // UTF-8
    bool slovak;         // the language of the text; the sign lists hold both
    bool czech;
};

// Every document the menus and windows ask for, with the heading a user sees first.
const Expected kDocuments[] = {
    {"BIORYTMYSK", "Biorytmy", true, false},
    {"BIORYTMYCZ", "Biorytmy", false, true},
    {"FYZICKYSK", "Fyzický biorytmus", true, false},
    {"FYZICKYCZ", "Fyzický biorytmus", false, true},
    {"PSYCHICKYSK", "Psychický biorytmus", true, false},
    {"PSYCHICKYCZ", "Psychický biorytmus", false, true},
    {"DUSEVNYSK", "Duševný biorytmus", true, false},
    {"DUSEVNYCZ", "Duševní biorytmus", false, true},
    {"CASOVESK", "Časové pásma", true, false},
    {"CASOVECZ", "Časová pásma", false, true},
    {"FAZYSK", "Fázy a pohyb Mesiaca", true, false},
    {"FAZYCZ", "Fáze a pohyb Měsíce", false, true},
    {"ZORVANIKSK", "Kalendár – sústava počítania dní", true, false},
    {"ZORVANIKCZ", "Kalendář – soustava počítání dnů", false, true},
    {"MESIACSK", "Mesiac – nebeské teleso aj časť roka", true, false},
    {"MESIACCZ", "Měsíc – nebeské těleso i část roku", false, true},
    {"NAZVYSK", "Pôvod názvov mesiacov", true, false},
    {"NAZVYCZ", "Původ názvů měsíců", false, true},
    {"ZNOVUKALSK", "Kedy možno použiť starý kalendár znova", true, false},
    {"ZNOVUKALCZ", "Kdy lze starý kalendář použít znovu", false, true},
    {"VELKASK", "Veľká noc", true, false},
    {"VELKACZ", "Velikonoce", false, true},
    {"VIANOCESK", "Vianočné obdobie", true, false},
    {"VIANOCECZ", "Vánoční období", false, true},
    {"ZNAMENIA", "Znamenia klasického (západného) zverokruhu", true, true},
    {"CZNAMENIA", "Znamenia čínskeho zverokruhu", true, true},
};

// The document as the result window shows it.
struct Shown {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    bool readOk = false;
    QString error;
    QStringList lines;
};

Shown show(const char* name)
{
    ensureGuiApp();
    Shown shown;
    const QByteArray bytes = docs::programDocument(QString::fromLatin1(name));
    shown.readOk = rtf::read(bytes, shown.document.get(), &shown.error);
    shown.lines = shown.document->toPlainText().split(QChar(u'\n'));
    return shown;
}

// The lines of the part of a document that starts at a heading and ends before the next one.
QStringList section(const Shown& shown, const QString& heading)
{
    QStringList out;
    bool inside = false;
    for (QTextBlock block = shown.document->begin(); block.isValid(); block = block.next()) {
        const bool isHeading = block.begin() != block.end() &&
                               block.begin().fragment().charFormat().fontWeight() == QFont::Bold &&
                               block.begin().fragment().charFormat().fontPointSize() == 13;
        if (isHeading && block.text() == heading) {
            inside = true;
            continue;
        }
        if (isHeading && inside)
            break;
        if (inside)
            out << block.text();
    }
    return out;
}

TEST(ProgramDocuments, EveryNameIsCarriedAndOnlyThose)
{
    std::set<QString> names;
    for (const Expected& e : kDocuments) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(docs::programDocument(QString::fromLatin1(e.name)).isEmpty());
        EXPECT_EQ(docs::programDocument(QString::fromLatin1(e.name).toLower()),
                  docs::programDocument(QString::fromLatin1(e.name)))
            << "names are matched without regard to case";
        names.insert(QString::fromLatin1(e.name));
    }
    const QStringList listed = docs::programDocumentNames();
    EXPECT_EQ(std::set<QString>(listed.begin(), listed.end()), names);
    EXPECT_TRUE(docs::programDocument(u"STATNESK").isEmpty()) << "a holiday document of the rules library";
    EXPECT_TRUE(docs::programDocument(u"").isEmpty());
    EXPECT_TRUE(docs::programDocument(u"VELKÁSK").isEmpty());
    EXPECT_FALSE(docs::findProgramDocument(u"nothing"_qs).has_value());
    EXPECT_EQ(docs::findProgramDocument(u"FAZYCZ"_qs), docs::programDocument(u"FAZYCZ"));
}

TEST(ProgramDocuments, EachReadsWithItsHeadingInArial)
{
    for (const Expected& e : kDocuments) {
        SCOPED_TRACE(e.name);
        const Shown shown = show(e.name);
        EXPECT_TRUE(shown.readOk) << shown.error.toStdString();
        const QTextBlock first = shown.document->begin();
        EXPECT_EQ(first.text(), QString::fromUtf8(e.heading));
        const QTextCharFormat heading = first.begin().fragment().charFormat();
        EXPECT_EQ(heading.fontWeight(), QFont::Bold);
        EXPECT_EQ(heading.fontPointSize(), 13);
        EXPECT_EQ(heading.font().family(), QStringLiteral("Arial"));
        const QTextCharFormat body = first.next().next().begin().fragment().charFormat();
        EXPECT_EQ(body.fontPointSize(), 11) << first.next().next().text().toStdString();
        EXPECT_EQ(body.font().family(), QStringLiteral("Arial"));
        // One to three printed pages.
        const qsizetype length = shown.document->toPlainText().size();
        EXPECT_GT(length, 1800);
        EXPECT_LT(length, 12000);
    }
}

// Letters only Slovak has against letters only Czech has: a document filed under the wrong
// language, or text that lost its diacritics on the way through code page 1250, shows here.
TEST(ProgramDocuments, TextIsInItsLanguageAndCodePage)
{
    const QString slovakOnly = QStringLiteral("äôľĺŕ");
    const QString czechOnly = QStringLiteral("ěřů");
    for (const Expected& e : kDocuments) {
        SCOPED_TRACE(e.name);
        const QByteArray bytes = docs::programDocument(QString::fromLatin1(e.name));
        EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        EXPECT_FALSE(bytes.contains("\\u")) << "every letter has a code page 1250 form";
        const QString text = show(e.name).document->toPlainText();
        EXPECT_FALSE(text.contains(QChar(u'?')));
        EXPECT_TRUE(cp1250::representable(text));
        EXPECT_EQ(cp1250::decode(cp1250::encode(text)), text);
        int slovak = 0, czech = 0;
        for (QChar c : text) {
            slovak += slovakOnly.contains(c.toLower());
            czech += czechOnly.contains(c.toLower());
        }
        if (e.slovak && !e.czech)
            EXPECT_GT(slovak, 4 * czech) << slovak << " / " << czech;
        if (e.czech && !e.slovak)
            EXPECT_GT(czech, 4 * slovak) << slovak << " / " << czech;
        if (e.czech && e.slovak) {
            EXPECT_GT(slovak, 0);
            EXPECT_GT(czech, 0);
        }
    }
}

// "• Baran (Aries): 21. 3. – 20. 4." in each language's part of ZNAMENIA, checked against GetZodiac.
TEST(ProgramDocuments, WesternSignsHaveTheLibrarysBoundaries)
{
    const Shown shown = show("ZNAMENIA");
    const std::map<QString, int> numbers = {
        {u"Baran"_qs, 1},      {u"Skopec"_qs, 1},   {u"Býk"_qs, 2},     {u"Blíženci"_qs, 3},
        {u"Rak"_qs, 4},        {u"Lev"_qs, 5},      {u"Panna"_qs, 6},   {u"Váhy"_qs, 7},
        {u"Škorpión"_qs, 8},   {u"Štír"_qs, 8},     {u"Strelec"_qs, 9}, {u"Střelec"_qs, 9},
        {u"Kozorožec"_qs, 10}, {u"Kozoroh"_qs, 10}, {u"Vodnár"_qs, 11}, {u"Vodnář"_qs, 11},
        {u"Ryby"_qs, 12},
    };
    const QRegularExpression line(
        QStringLiteral("^\\x{2022} (\\S+) \\([^)]*\\): (\\d+)\\. (\\d+)\\. \\x{2013} (\\d+)\\. (\\d+)\\.$"));
    for (const char* heading :
         {"Znamenia klasického (západného) zverokruhu", "Znamení klasického (západního) zvěrokruhu"}) {
        SCOPED_TRACE(heading);
        std::set<int> seen;
        for (const QString& text : section(shown, QString::fromUtf8(heading))) {
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(numbers.count(m.captured(1)));
            const int sign = numbers.at(m.captured(1));
            seen.insert(sign);
            // In a common and in a leap year: the first and last day are the sign's, the days
            // around them are not.
            for (int year : {2025, 2024}) {
                const QDate first(year, m.captured(3).toInt(), m.captured(2).toInt());
                QDate last(year, m.captured(5).toInt(), m.captured(4).toInt());
                if (last < first)
                    last = last.addYears(1);
                EXPECT_EQ(GetZodiac(dateValue(first)), sign);
                EXPECT_EQ(GetZodiac(dateValue(last) + 0.75), sign);
                EXPECT_NE(GetZodiac(dateValue(first.addDays(-1))), sign);
                EXPECT_NE(GetZodiac(dateValue(last.addDays(1))), sign);
            }
            const auto start =
                std::find_if(zodiac::kWesternSignStarts.begin(), zodiac::kWesternSignStarts.end(),
                             [&](const auto& s) { return s.sign == sign; });
            EXPECT_EQ(start->day, m.captured(2).toInt());
            EXPECT_EQ(start->month, m.captured(3).toInt());
        }
        EXPECT_EQ(seen.size(), 12u);
    }
}

// "• Potkan: 1924, 1936, ..." in each language's part of CZNAMENIA: the sign's year starts at the
// Chinese New Year of each listed year; the listed New Year dates are the library's.
TEST(ProgramDocuments, ChineseSignsHaveTheLibrarysYears)
{
    const Shown shown = show("CZNAMENIA");
    const QStringList slovak = {u"Potkan"_qs, u"Byvol"_qs, u"Tiger"_qs, u"Králik"_qs,
                                u"Drak"_qs,   u"Had"_qs,   u"Kôň"_qs,   u"Koza"_qs,
                                u"Opica"_qs,  u"Kohút"_qs, u"Pes"_qs,   u"Sviňa"_qs};
    const QStringList czech = {u"Krysa"_qs, u"Buvol"_qs, u"Tygr"_qs,  u"Králík"_qs, u"Drak"_qs, u"Had"_qs,
                               u"Kůň"_qs,   u"Koza"_qs,  u"Opice"_qs, u"Kohout"_qs, u"Pes"_qs,  u"Prase"_qs};
    const QRegularExpression signLine(QStringLiteral("^\\x{2022} (\\S+): ((?:\\d{4}, )*\\d{4})$"));
    const QRegularExpression newYear(QStringLiteral("(\\d{4}) \\x{2013} (\\d+)\\. (\\d+)\\."));
    const struct {
        const char* heading;
        const QStringList& names;
        const char* saysNewYear;
    } parts[] = {{"Znamenia čínskeho zverokruhu", slovak, "čínskym novým rokom"},
                 {"Znamení čínského zvěrokruhu", czech, "čínským novým rokem"}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.heading);
        const QStringList lines = section(shown, QString::fromUtf8(part.heading));
        EXPECT_TRUE(lines.join(u'\n').contains(QString::fromUtf8(part.saysNewYear)));
        std::set<int> seen;
        int newYears = 0;
        for (const QString& text : lines) {
            SCOPED_TRACE(text.toStdString());
            const QRegularExpressionMatch m = signLine.match(text);
            if (m.hasMatch()) {
                const int sign = int(part.names.indexOf(m.captured(1))) + 1;
                ASSERT_GT(sign, 0);
                seen.insert(sign);
                const QStringList years = m.captured(2).split(u", "_qs);
                EXPECT_GE(years.size(), 8);
                for (const QString& y : years) {
                    const int year = y.toInt();
                    const civil::Ymd start =
                        zodiac::kChineseNewYears[size_t(year - zodiac::kFirstTabulatedYear)];
                    const QDate first(start.year, start.month, start.day);
                    EXPECT_EQ(GetChineseZodiac(dateValue(first)), sign) << year;
                    EXPECT_EQ(GetChineseZodiac(dateValue(first.addDays(-1))), (sign + 10) % 12 + 1) << year;
                    EXPECT_EQ(GetChineseZodiac(dateValue(QDate(year, 12, 31))), sign) << year;
                }
                continue;
            }
            for (auto it = newYear.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch n = it.next();
                const QDate date(n.captured(1).toInt(), n.captured(3).toInt(), n.captured(2).toInt());
                ASSERT_TRUE(date.isValid());
                EXPECT_NE(GetChineseZodiac(dateValue(date)), GetChineseZodiac(dateValue(date.addDays(-1))))
                    << "a new sign starts on " << date.toString(Qt::ISODate).toStdString();
                ++newYears;
            }
        }
        EXPECT_EQ(seen.size(), 12u);
        EXPECT_GE(newYears, 10);
    }
}

// The tables of years that share a calendar: every year 1901-2099 in exactly one line, and the years
// of a line alike in the weekday of 1 January and in being leap years.
TEST(ProgramDocuments, ReusableCalendarTablesAreRight)
{
    const QRegularExpression line(QStringLiteral("^\\x{2022} [^:]+: ((?:\\d{4}, )*\\d{4})$"));
    for (const char* name : {"ZNOVUKALSK", "ZNOVUKALCZ"}) {
        SCOPED_TRACE(name);
        const Shown shown = show(name);
        std::set<int> years;
        int lines = 0;
        for (const QString& text : shown.lines) {
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            SCOPED_TRACE(text.toStdString());
            ++lines;
            const QStringList list = m.captured(1).split(u", "_qs);
            const QDate model(list.first().toInt(), 1, 1);
            for (const QString& y : list) {
                const QDate first(y.toInt(), 1, 1);
                EXPECT_EQ(first.dayOfWeek(), model.dayOfWeek()) << y.toStdString();
                EXPECT_EQ(QDate::isLeapYear(first.year()), QDate::isLeapYear(model.year()))
                    << y.toStdString();
                EXPECT_TRUE(years.insert(first.year()).second) << y.toStdString() << " twice";
            }
            // The weekday and the kind of year the line names.
            EXPECT_EQ(text.contains(u"riestupn"_qs) || text.contains(u"řestupn"_qs),
                      QDate::isLeapYear(model.year()));
        }
        EXPECT_EQ(lines, 14);
        EXPECT_EQ(years.size(), 199u);
        EXPECT_EQ(*years.begin(), 1901);
        EXPECT_EQ(*years.rbegin(), 2099);
    }
}

// "• 2027: 28. marca" in the Easter documents: the dates the program itself computes.
TEST(ProgramDocuments, EasterDatesAreTheProgramsOwn)
{
    const struct {
        const char* name;
        const char* march;
        const char* april;
    } documents[] = {{"VELKASK", "marca", "apríla"}, {"VELKACZ", "března", "dubna"}};
    const QRegularExpression line(QStringLiteral("^\\x{2022} (\\d{4}): (\\d+)\\. (\\S+)$"));
    for (const auto& d : documents) {
        SCOPED_TRACE(d.name);
        int found = 0;
        for (const QString& text : show(d.name).lines) {
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            SCOPED_TRACE(text.toStdString());
            const QString month = m.captured(3);
            ASSERT_TRUE(month == QString::fromUtf8(d.march) || month == QString::fromUtf8(d.april));
            const QDate date(m.captured(1).toInt(), month == QString::fromUtf8(d.march) ? 3 : 4,
                             m.captured(2).toInt());
            EXPECT_EQ(EasterSunday(date.year()), dateValue(date));
            ++found;
        }
        EXPECT_GE(found, 10);
    }
}

} // namespace
