// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML page writer and the text files under it, against hand-made pages in golden/ (code page 1250
// bytes, CR LF).
#include "platform/html.h"
#include "platform/ioerror.h"
#include "platform/textfile.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray golden(const char* name)
{
    const QByteArray bytes = readFile(QStringLiteral(HTML_GOLDEN "/") + QString::fromLatin1(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

} // namespace

TEST(Html, Escape)
{
    struct Row {
        const char* name;
        QString text;
        QString expected;
    };
    const Row rows[] = {
        {"markup characters become entities", QStringLiteral("a<b>&\"c'"), QStringLiteral("a&lt;b&gt;&amp;&quot;c'")},
        {"Slovak and Czech letters stay letters", QStringLiteral("Ľubomír Řehoř Ďurko"), QStringLiteral("Ľubomír Řehoř Ďurko")},
        {"a letter outside code page 1250 is a numeric reference", QStringLiteral("Ŭna Ñ"), QStringLiteral("&#364;na &#209;")},
        {"a character beyond the basic plane is one reference", QStringLiteral("x\U0001F600y"), QStringLiteral("x&#128512;y")},
        {"an entity already written is escaped again", QStringLiteral("&nbsp;"), QStringLiteral("&amp;nbsp;")},
        {"empty", QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(html::escape(row.text), row.expected);
    }
}

TEST(Html, ColourIsHashAndSixUpperCaseDigits)
{
    EXPECT_EQ(html::colour(QColor(0xA6, 0xCA, 0xF0)), QStringLiteral("#A6CAF0")); // sky blue
    EXPECT_EQ(html::colour(QColor(0, 0, 0)), QStringLiteral("#000000"));
    EXPECT_EQ(html::colour(QColor(1, 2, 0xAB)), QStringLiteral("#0102AB"));
    EXPECT_EQ(html::colour(QColor(255, 0, 0, 10)), QStringLiteral("#FF0000"));
    EXPECT_EQ(html::colour(QColor::fromHsv(0, 255, 255)), QStringLiteral("#FF0000"));
}

TEST(Html, CssUrlIsQuotedAndCannotLeaveItsString)
{
    struct Row {
        const char* name;
        QString file;
        QString expected;
    };
    const Row rows[] = {
        {"plain name beside the page", QStringLiteral("obloha.jpg"), QStringLiteral("url(\"obloha.jpg\")")},
        {"blank, quote, bracket and semicolon", QStringLiteral("my pic\"s);x.jpg"), QStringLiteral("url(\"my%20pic%22s%29%3Bx.jpg\")")},
        {"full path as a file URL", QStringLiteral("/home/eva/Obrázky/a b/x'y.gif"),
         QStringLiteral("url(\"file:///home/eva/Obr%C3%A1zky/a%20b/x%27y.gif\")")},
        {"closing style element in a folder name", QStringLiteral("/tmp/</style><script>/p.jpg"),
         QStringLiteral("url(\"file:///tmp/%3C/style%3E%3Cscript%3E/p.jpg\")")},
        {"backslash and line break", QStringLiteral("a\\b\nc.bmp"), QStringLiteral("url(\"a%5Cb%0Ac.bmp\")")},
        {"a colon does not make a scheme", QStringLiteral("javascript:x.jpg"), QStringLiteral("url(\"javascript%3Ax.jpg\")")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(html::cssUrl(row.file), row.expected);
    }
}

TEST(Html, HeadMatchesTheGoldenPages)
{
    textfile::Lines withPicture;
    html::writeHead(withPicture, {.title = QStringLiteral("Mená & Ŭ"),
                                  .background = QColor(0xA6, 0xCA, 0xF0),
                                  .text = Qt::black,
                                  .extraStyle = QStringLiteral("background-image: ") +
                                                html::cssUrl(QStringLiteral("/tmp/a b/x\"y.jpg")) + QStringLiteral("; ")});
    EXPECT_EQ(withPicture.bytes(), golden("head-picture.htm"));

    textfile::Lines plain;
    html::writeHead(plain, {.title = {}, .background = Qt::white, .text = QColor(0x80, 0, 0)});
    EXPECT_EQ(plain.bytes(), golden("head-plain.htm"));
}

TEST(TextFile, LinesAreCodePage1250WithCrLf)
{
    textfile::Lines lines;
    lines.add(QStringLiteral("5.3.2024;Ctibor;Žofia;"));
    lines.add(QStringLiteral(""));
    lines.add(QStringLiteral("Ŭ"));
    lines.addEncoded("\xe8");
    EXPECT_EQ(lines.bytes(), QByteArray("5.3.2024;Ctibor;\x8e" "ofia;\r\n\r\n?\r\n\xe8\r\n"));
}

TEST(TextFile, SaveReplacesTheFileWholeAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/mena.htm"));
    textfile::Lines first;
    first.add(QStringLiteral("prvý"));
    first.save(path);
    EXPECT_EQ(readFile(path), QByteArray("prv\xfd\r\n"));
    textfile::Lines second;
    second.add(QStringLiteral("b"));
    second.save(path);
    EXPECT_EQ(readFile(path), QByteArray("b\r\n"));

    EXPECT_THROW(second.save(dir.filePath(QStringLiteral("sub/mena.htm/inside"))), IoError);
    EXPECT_EQ(readFile(path), QByteArray("b\r\n"));
}
