// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The month and year export against hand-made pages (golden/), and the pieces they are built from.
#include "calendar/exports/monthexport.h"
#include "platform/cp1250.h"
#include "platform/ioerror.h"
#include "tests/support/qtprint.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tools::Column;

namespace
{

QByteArray golden(const char* name)
{
    const QByteArray bytes = readFile(QStringLiteral(TOOLS_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

QStringList linesOf(const textfile::Lines& lines)
{
    QStringList list = cp1250::decode(lines.bytes()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(list.takeLast(), QString()); // the last line ends with CR LF too
    return list;
}

tools::MonthExport settings(QStringList columns, int form = 0)
{
    return {std::move(columns), form, QColor(0xA6, 0xCA, 0xF0), Qt::black, QString()};
}

} // namespace

namespace tools
{
void PrintTo(const ColumnItem& item, std::ostream* out)
{
    *out << item.text.toStdString() << (item.checked ? " [x]" : " [ ]");
}
} // namespace tools

TEST(MonthExport, ColumnsAndHeadings)
{
    const QList<tools::ColumnItem> sk = tools::defaultColumns(Language::Slovak);
    const QList<tools::ColumnItem> expectedSk{
        {QStringLiteral("Dátum"), true},
        {QStringLiteral("Názov dňa (slovensky)"), true},
        {QStringLiteral("Názov dňa (česky)"), false},
        {QStringLiteral("Skratka dňa (slovensky)"), false},
        {QStringLiteral("Skratka dňa (česky)"), false},
        {QStringLiteral("Mená (slovenské)"), true},
        {QStringLiteral("Mená (české)"), false},
    };
    EXPECT_EQ(sk, expectedSk);
    const QList<tools::ColumnItem> cz = tools::defaultColumns(Language::Czech);
    const QList<tools::ColumnItem> expectedCz{
        {QStringLiteral("Datum"), true},
        {QStringLiteral("Název dne (slovensky)"), false},
        {QStringLiteral("Název dne (česky)"), true},
        {QStringLiteral("Skratka dne (slovensky)"), false},
        {QStringLiteral("Skratka dne (česky)"), false},
        {QStringLiteral("Jména (slovenská)"), false},
        {QStringLiteral("Jména (česká)"), true},
    };
    EXPECT_EQ(cz, expectedCz);

    struct Row {
        const char* item;
        std::optional<Column> column;
        const char* heading;
    };
    const Row rows[] = {
        {"Dátum", Column::Date, "Dátum"},
        {"Datum", Column::Date, "Datum"},
        {"Názov dňa (česky)", Column::DayNameCz, "Názov dňa"},
        {"Název dne (slovensky)", Column::DayNameSk, "Název dne"},
        {"Skratka dňa (slovensky)", Column::ShortSk, "Skratka dňa"},
        {"Skratka dne (česky)", Column::ShortCz, "Skratka dne"},
        {"Mená (české)", Column::NamesCz, "Mená"},
        {"Jména (slovenská)", Column::NamesSk, "Jména"},
        {"Dátum ", std::nullopt, "Dátum "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(tools::columnOfItem(QString::fromUtf8(row.item)), row.column);
        EXPECT_EQ(tools::shortHeading(QString::fromUtf8(row.item)), QString::fromUtf8(row.heading));
    }
}

TEST(MonthExport, HeadingForms)
{
    const char* expected[] = {"", "November", "November, 2024", "Listopad", "Listopad, 2024", "November / Listopad",
                              "November / Listopad, 2024"};
    for (int form = 0; form < 7; ++form) {
        SCOPED_TRACE(form);
        EXPECT_EQ(tools::monthHeading(form, 11, QStringLiteral("2024")), QString::fromUtf8(expected[form]));
    }
    EXPECT_EQ(tools::headingForms().size(), 7);
    EXPECT_EQ(tools::headingForms()[6], QStringLiteral("Január / Leden, 2000"));
}

TEST(MonthExport, PictureStyle)
{
    tools::Picture picture;
    EXPECT_EQ(tools::pictureStyle(picture), QString());
    picture.file = QStringLiteral("/home/eva/moje fotky/obloha (1).jpg");
    EXPECT_EQ(tools::pictureStyle(picture),
              QStringLiteral("background-image: url(\"obloha%20%281%29.jpg\"); background-repeat: no-repeat; "
                             "background-position: center; background-attachment: fixed; "));
    picture.copy = false;
    picture.repeat = 0;
    picture.position = 4;
    picture.attachment = 0;
    EXPECT_EQ(tools::pictureStyle(picture),
              QStringLiteral("background-image: url(\"file:///home/eva/moje%20fotky/obloha%20%281%29.jpg\"); "
                             "background-repeat: repeat-x; background-position: right; "
                             "background-attachment: scroll; "));
    picture.repeat = picture.position = picture.attachment = -1;
    EXPECT_EQ(tools::pictureStyle(picture),
              QStringLiteral("background-image: url(\"file:///home/eva/moje%20fotky/obloha%20%281%29.jpg\"); "));
}

TEST(MonthExport, MonthPageMatchesTheGoldenPage)
{
    tools::Picture picture;
    picture.file = QStringLiteral("/tmp/moje obrázky/a\"b).jpg");
    picture.copy = false;
    tools::MonthExport s = settings({QStringLiteral("Skratka dňa (slovensky)"), QStringLiteral("Dátum")}, 6);
    s.pictureStyle = tools::pictureStyle(picture);
    EXPECT_EQ(tools::monthHtml(s, 2, QStringLiteral("2023"), 2023).bytes(), golden("month-2023-02.htm"));
}

TEST(MonthExport, MonthCsvMatchesTheGoldenFile)
{
    const tools::MonthExport s = settings(
        {QStringLiteral("Datum"), QStringLiteral("Skratka dne (česky)"), QStringLiteral("Názov dňa (slovensky)")});
    EXPECT_EQ(tools::monthCsv(s, 2, QStringLiteral("2024"), 2024).bytes(), golden("month-2024-02.csv"));
}

TEST(MonthExport, RowsAndCells)
{
    // February has 28 rows in a common year and 29 in a leap year.
    const tools::MonthExport dateOnly = settings({QStringLiteral("Dátum")});
    EXPECT_EQ(linesOf(tools::monthCsv(dateOnly, 2, QStringLiteral("2023"), 2023)).size(), 28);
    const QStringList march = linesOf(tools::monthCsv(dateOnly, 3, QStringLiteral("2024"), 2024));
    EXPECT_EQ(march[4], QStringLiteral("5.3.2024;"));

    // No column: rows without cells, empty CSV lines.
    const tools::MonthExport none = settings({});
    const QStringList page = linesOf(tools::monthHtml(none, 4, QStringLiteral("2024"), 2024));
    EXPECT_EQ(page.count(QStringLiteral("<tr></tr>")), 31); // the heading row and 30 days
    EXPECT_EQ(linesOf(tools::monthCsv(none, 4, QStringLiteral("2024"), 2024)), QStringList(30, QString()));

    // The name columns take their country's table whatever the interface; an empty entry gives an empty
    // cell.
    const tools::MonthExport names =
        settings({QStringLiteral("Mená (slovenské)"), QStringLiteral("Jména (česká)")});
    const QStringList january = linesOf(tools::monthCsv(names, 1, QStringLiteral("2024"), 2024));
    EXPECT_EQ(january[1], QStringLiteral("Alexandra, Karina;Karina;"));
    const QStringList januaryPage = linesOf(tools::monthHtml(names, 1, QStringLiteral("2024"), 2024));
    EXPECT_EQ(januaryPage[5], QStringLiteral("<tr><th>&nbsp;Mená&nbsp;</th><th>&nbsp;Jména&nbsp;</th></tr>"));
    EXPECT_EQ(januaryPage[6], QStringLiteral("<tr><td>&nbsp;&nbsp;</td><td>&nbsp;&nbsp;</td></tr>"));

    // Heading form 0: empty title and heading.
    EXPECT_EQ(page[0], QStringLiteral("<html><head><title></title>"));
    EXPECT_EQ(page[4], QStringLiteral("</head><body><h3></h3><table cellspacing=0 cellpadding=0 border=0 align=center>"));
}

TEST(MonthExport, YearRunsIntoTheNextYear)
{
    const tools::MonthExport s = settings({QStringLiteral("Dátum")}, 2);
    const QStringList page = linesOf(tools::yearHtml(s, 11, 2024));
    EXPECT_EQ(page[0], QStringLiteral("<html><head><title></title>"));
    EXPECT_EQ(page[4], QStringLiteral("</head><body><h3></h3><table cellspacing=0 cellpadding=0 border=0 align=center>"));
    QStringList headings;
    for (const QString& line : page)
        if (line.startsWith(QStringLiteral("<h3>")))
            headings << line;
    ASSERT_EQ(headings.size(), 12);
    EXPECT_EQ(headings[0], QStringLiteral("<h3>November, 2024</h3><table cellspacing=0 cellpadding=0 border=0>"));
    EXPECT_EQ(headings[1].left(18), QStringLiteral("<h3>December, 2024"));
    EXPECT_EQ(headings[2].left(17), QStringLiteral("<h3>Január, 2025<"));
    EXPECT_EQ(headings[11].left(18), QStringLiteral("<h3>Október, 2025<"));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>&nbsp;28.2.2025&nbsp;</td></tr>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<tr><td>&nbsp;29.2.2025&nbsp;</td></tr>")));
    EXPECT_EQ(page.last(), QStringLiteral("</body></html>"));
    EXPECT_EQ(page.count(QStringLiteral("</table>")), 12);

    const QStringList csv = linesOf(tools::yearCsv(s, 11, 2024));
    EXPECT_EQ(csv.size(), 30 + 31 + 365 - 30 - 31);
    EXPECT_EQ(csv.first(), QStringLiteral("1.11.2024;"));
    EXPECT_EQ(csv.last(), QStringLiteral("31.10.2025;"));
    EXPECT_EQ(linesOf(tools::yearCsv(s, 1, 2024)).size(), 366);
}

TEST(MonthExport, Captions)
{
    const tools::ExportCaptions month = tools::exportCaptions(true, Language::Czech);
    EXPECT_EQ(month.caption, QStringLiteral("Exportovat měsíc"));
    EXPECT_EQ(month.vystup, QStringLiteral("Obrázek na pozadí:"));
    EXPECT_EQ(month.nalistovat, QStringLiteral("Nalistovat..."));
    const tools::ExportCaptions year = tools::exportCaptions(false, Language::Czech);
    EXPECT_EQ(year.obdobie, QStringLiteral("Začíť měsícem:"));
    EXPECT_EQ(year.vystup, QStringLiteral("Formát výstupu:"));
    EXPECT_EQ(year.nalistovat, QStringLiteral("Nalistovat"));
    EXPECT_EQ(year.obrazok, QString());
    EXPECT_EQ(tools::exportCaptions(false, Language::Slovak).farby, QStringLiteral("Farby:"));
}

TEST(MonthExport, PictureCopyNeverTruncatesItsSource)
{
    QTemporaryDir dir;
    const QByteArray picture("GIF89a picture bytes");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/pics")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    const QString source = dir.filePath(QStringLiteral("a/pics/obloha.gif"));
    writeFile(source, picture);

    // Into another folder: copied, the source untouched.
    tools::copyPictureBeside(source, dir.filePath(QStringLiteral("out/rok.htm")));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("out/obloha.gif"))), picture);

    // The same file under other names: through "..", and through a link to the folder.
    tools::copyPictureBeside(dir.filePath(QStringLiteral("a/pics/../pics/obloha.gif")),
                             dir.filePath(QStringLiteral("a/pics/rok.htm")));
    EXPECT_EQ(readFile(source), picture);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a/pics")), dir.filePath(QStringLiteral("link"))));
    tools::copyPictureBeside(dir.filePath(QStringLiteral("link/obloha.gif")), dir.filePath(QStringLiteral("a/pics/x.htm")));
    tools::copyPictureBeside(source, dir.filePath(QStringLiteral("link/x.htm")));
    EXPECT_EQ(readFile(source), picture);

    // A picture that cannot be read stops the export with an error.
    EXPECT_THROW(tools::copyPictureBeside(dir.filePath(QStringLiteral("missing.gif")),
                                          dir.filePath(QStringLiteral("out/x.htm"))),
                 IoError);
}
