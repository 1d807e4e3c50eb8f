// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name tools' listings and the names-by-letter page.
#include "calendar/names/nametools.h"
#include "platform/cp1250.h"
#include "tests/support/qtprint.h"

#include <gtest/gtest.h>

namespace
{

QStringList linesOf(const textfile::Lines& lines)
{
    QStringList list = cp1250::decode(lines.bytes()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString());
    return list;
}

// The lines of the page between "<h2>letter</h2>" and the next group.
QStringList group(const QStringList& page, const QString& letter)
{
    const qsizetype start = page.indexOf(QStringLiteral("<h2>") + letter + QStringLiteral("</h2>"));
    if (start < 0)
        return {};
    QStringList lines;
    for (qsizetype i = start + 1; i < page.size() && page[i].endsWith(QStringLiteral("<BR>")); ++i)
        lines << page[i];
    return lines;
}

} // namespace

TEST(NameTools, FindName)
{
    const auto cz = tools::findName(NameCalendar::Czech, QStringLiteral("Karina"), Language::Slovak);
    ASSERT_TRUE(cz);
    EXPECT_EQ(cz->heading, QStringLiteral("Hľadané meno: Karina"));
    EXPECT_TRUE(cz->lines.contains(QStringLiteral("2.1\tKarina")));
    const auto sk = tools::findName(NameCalendar::Slovak, QStringLiteral("karina"), Language::Czech);
    ASSERT_TRUE(sk);
    EXPECT_EQ(sk->heading, QStringLiteral("Hledané jméno: karina"));
    EXPECT_EQ(sk->lines.first(), QStringLiteral("2.1\tAlexandra, Karina"));

    const auto nowhere = tools::findName(NameCalendar::Slovak, QStringLiteral("Xyzzy"), Language::Slovak);
    ASSERT_TRUE(nowhere);
    EXPECT_TRUE(nowhere->lines.isEmpty());
    EXPECT_FALSE(tools::findName(NameCalendar::Slovak, QString(), Language::Slovak));
}

TEST(NameTools, NamesOfMonth)
{
    const tools::Result february = tools::namesOfMonth(NameCalendar::Slovak, 2);
    EXPECT_FALSE(february.heading);
    EXPECT_EQ(february.lines.size(), 29);
    const tools::Result january = tools::namesOfMonth(NameCalendar::Czech, 1);
    EXPECT_EQ(january.lines.first(), QStringLiteral("1.1\t"));
    EXPECT_EQ(january.lines[1], QStringLiteral("2.1\tKarina"));
}

TEST(NameTools, NamesOfLetter)
{
    // By date: calendar order, each name of a shared entry on its own line.
    const QStringList byDate = tools::namesOfLetter(NameCalendar::Slovak, u'P', false, Language::Slovak).lines;
    EXPECT_TRUE(byDate.contains(QStringLiteral("29.6\tPeter")));
    EXPECT_TRUE(byDate.contains(QStringLiteral("29.6\tPavol")));

    // By name: padded to 12 characters, in Slovak order (Mária before Marián, not after Monika).
    const QStringList byName = tools::namesOfLetter(NameCalendar::Slovak, u'M', true, Language::Slovak).lines;
    for (const QString& line : byName)
        EXPECT_EQ(line.indexOf(u'\t'), 12) << line.toStdString();
    auto at = [&](const char* name) {
        for (qsizetype i = 0; i < byName.size(); ++i)
            if (byName[i].startsWith(QString::fromUtf8(name).leftJustified(12)))
                return i;
        return qsizetype(-1);
    };
    EXPECT_LT(at("Marek"), at("Mária"));
    EXPECT_LT(at("Mária"), at("Marián"));
    EXPECT_LT(at("Marián"), at("Marianna"));
    EXPECT_LT(at("Marína"), at("Mário"));
    EXPECT_LT(at("Mário"), at("Maroš"));
    EXPECT_LT(at("Miroslava"), at("Mojmír"));
    EXPECT_LT(at("Monika"), at("Móric"));

    // Ď or Ú begin no listing; the Czech Ř does.
    EXPECT_TRUE(tools::namesOfLetter(NameCalendar::Slovak, u'Ď', true, Language::Slovak).lines.isEmpty());
    EXPECT_FALSE(tools::namesOfLetter(NameCalendar::Czech, u'Ř', true, Language::Czech).lines.isEmpty());
    EXPECT_EQ(tools::nameLetters().size(), 27);
    EXPECT_EQ(QString(tools::nameLetters().data(), 27), QStringLiteral("ABCČDEFGHIJKLĽMNOPRŘSŠTUVZŽ"));
}

TEST(NameTools, LongNamesAreCutToTwelveCharacters)
{
    EXPECT_EQ(tools::byNameLine(QStringLiteral("Bartolomejíček"), 24, 8), QStringLiteral("Bartolomejíč\t24.8"));
    EXPECT_EQ(tools::byNameLine(QStringLiteral("Eva"), 24, 12), QStringLiteral("Eva         \t24.12"));
}

TEST(NameTools, NamesPage)
{
    const textfile::Lines bytes =
        tools::namesPage(NameCalendar::Slovak, false, QColor(0xA6, 0xCA, 0xF0), Qt::black, Language::Slovak);
    EXPECT_FALSE(bytes.bytes().contains('\n' + QByteArray(1, '\n')));
    const QStringList page = linesOf(bytes);
    const QStringList head{
        QStringLiteral("<html><head><title>Mená podľa písmena</title>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<style>BODY { background-color: #A6CAF0; color: #000000; font-family: Verdana CE, Tahoma "
                       "CE, Verdana, Tahoma, Arial; font-size: 12px; "),
        QStringLiteral("} </style>"),
        QStringLiteral("</head><body><center><h3>Mená podľa písmena</h3>"),
        QStringLiteral("<h2>A</h2>"),
    };
    EXPECT_EQ(page.mid(0, 6), head);
    EXPECT_EQ(page.last(), QStringLiteral("</center></body></html>"));
    // By date: the trimmed label first; Ž of the Slovak calendar in calendar order.
    EXPECT_EQ(group(page, QStringLiteral("Ž")),
              (QStringList{QStringLiteral("2. 5. Žigmund<BR>"), QStringLiteral("15. 5. Žofia<BR>"),
                           QStringLiteral("23. 5. Želmíra<BR>"), QStringLiteral("1. 6. Žaneta<BR>")}));
    // Letters without names get no group: Ř in the Slovak calendar.
    EXPECT_FALSE(page.contains(QStringLiteral("<h2>Ř</h2>")));

    const QStringList byName = linesOf(
        tools::namesPage(NameCalendar::Slovak, true, QColor(0xA6, 0xCA, 0xF0), Qt::black, Language::Czech));
    EXPECT_EQ(byName[0], QStringLiteral("<html><head><title>Jména podle písmene</title>"));
    EXPECT_EQ(group(byName, QStringLiteral("Ž")),
              (QStringList{QStringLiteral("Žaneta  1. 6.<BR>"), QStringLiteral("Želmíra 23. 5.<BR>"),
                           QStringLiteral("Žigmund  2. 5.<BR>"), QStringLiteral("Žofia 15. 5.<BR>")}));
    EXPECT_EQ(tools::pageDateLabel(5, 3), QStringLiteral(" 5. 3. "));
    EXPECT_EQ(tools::pageDateLabel(24, 12), QStringLiteral("24.12. "));
}
