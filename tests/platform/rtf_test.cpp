// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf.h"
#include "tests/support/cputime.h"
#include "tests/support/guiapp.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>
#include <algorithm>
#include <ctime>
#include <random>

namespace
{

class Rtf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ensureGuiApp())
            GTEST_SKIP() << "another test created a non-GUI application";
    }
};

QTextCharFormat format(const QString& family, double points, bool bold = false)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

QStringList blocks(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The format of the first character of a block.
QTextCharFormat firstFormat(const QTextDocument& doc, int block)
{
    const QTextBlock b = doc.findBlockByNumber(block);
    return b.begin().fragment().charFormat();
}

QString readText(const QByteArray& rtf, bool* ok = nullptr)
{
    QTextDocument doc;
    const bool result = rtf::read(rtf, &doc);
    if (ok)
        *ok = result;
    return blocks(doc).join(u'\n');
}

} // namespace

TEST_F(Rtf, WriterWritesCleanCodePage1250)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Nadpis"), format("Arial", 13, true));
    c.insertBlock();
    c.insertText(QStringLiteral("Deň\t{x}\\"), format("Arial", 11));
    EXPECT_EQ(rtf::write(doc), QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n"
                                          "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\n"
                                          "\\pard\\fs26\\b Nadpis\\par\n"
                                          "\\pard\\fs22\\b0 De\\'f2\\tab \\{x\\}\\\\\\par\n"
                                          "}\n"));
}

TEST_F(Rtf, WriteReadWriteGivesTheSameBytes)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Štátne sviatky Slovenskej republiky:"), format("Arial", 13, true));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("1.1\tDeň vzniku Slovenskej republiky"), format("Arial", 11));
    c.insertBlock();
    c.insertText(QStringLiteral("  Příliš žluťoučký kůň úpěl ďábelské ódy: ĽŠČŤŽÝÁÍÉÚÄÔŇŘĚŮ € "),
                 format("Arial", 11));
    QTextCharFormat special = format("Times New Roman", 9.5);
    special.setFontItalic(true);
    special.setFontUnderline(true);
    special.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("→ ∑ 😀 {braces} \\ back\u2028line"), special);
    c.insertBlock();
    QTextBlockFormat indented;
    indented.setLeftMargin(20);
    indented.setTextIndent(-10);
    indented.setTopMargin(4);
    indented.setAlignment(Qt::AlignRight);
    c.setBlockFormat(indented);
    QTextCharFormat blue = format("Arial", 11);
    blue.setForeground(QColor(0, 0, 200));
    c.insertText(QStringLiteral("modrá"), blue);
    c.insertBlock(QTextBlockFormat()); // an empty paragraph at the end

    const QByteArray first = rtf::write(doc);
    QTextDocument back;
    QString error;
    ASSERT_TRUE(rtf::read(first, &back, &error)) << error.toStdString();
    EXPECT_EQ(blocks(back), blocks(doc));
    EXPECT_EQ(rtf::write(back), first);

    const QTextCharFormat s = back.findBlockByNumber(2).begin().fragment().charFormat();
    EXPECT_EQ(back.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(back.findBlockByNumber(3).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_DOUBLE_EQ(back.findBlockByNumber(3).blockFormat().leftMargin(), 20);
    EXPECT_DOUBLE_EQ(back.findBlockByNumber(3).blockFormat().textIndent(), -10);
    EXPECT_EQ(s.fontPointSize(), 11);
    QTextCursor find(&back);
    find = back.find(QStringLiteral("braces"));
    ASSERT_FALSE(find.isNull());
    const QTextCharFormat sf = find.charFormat();
    EXPECT_EQ(sf.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(sf.fontPointSize(), 9.5);
    EXPECT_TRUE(sf.fontItalic());
    EXPECT_TRUE(sf.fontUnderline());
    EXPECT_EQ(sf.foreground().color(), QColor(255, 0, 0));
}

TEST_F(Rtf, WritingWhatWasReadIsStableForOddFontNames)
{
    // Font names as a stray file may have them: a raw tab, a semicolon cut short, a line break.
    const QByteArray inputs[] = {
        QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Ari\tal;}}\\f0 text\\par}"),
        QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Ar\\tab ial;}}\\f0 text\\par}"),
        QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Ar\nial\\line x;}}\\f0 text\\par}"),
    };
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        QTextDocument doc;
        rtf::read(input, &doc);
        const QByteArray once = rtf::write(doc);
        QTextDocument again;
        ASSERT_TRUE(rtf::read(once, &again));
        EXPECT_EQ(rtf::write(again), once);
    }
}

TEST_F(Rtf, HeadingsInBoldThirteenPointArialAndElevenPointBodyReadBack)
{
    // As the holiday documents are made: headings \fs26\b, entries \fs22, letters as \'xx.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1051\\f0\\fs26\\b "
        "\\'8at\\'e1tne sviatky Slovenskej republiky:\\par\r\n"
        "\\b0\\fs22 1.1\\tab De\\'f2 vzniku Slovenskej republiky\\par\r\n"
        "8.5\\tab De\\'f2 v\\'ed\\'9dazstva nad fa\\'9aizmom\\par\r\n}";
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(rtf, &doc));
    EXPECT_EQ(blocks(doc), (QStringList{QStringLiteral("Štátne sviatky Slovenskej republiky:"),
                                        QStringLiteral("1.1\tDeň vzniku Slovenskej republiky"),
                                        QStringLiteral("8.5\tDeň víťazstva nad fašizmom")}));
    const QTextCharFormat heading = firstFormat(doc, 0);
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(heading.fontPointSize(), 13);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    for (int b : {1, 2}) {
        const QTextCharFormat body = firstFormat(doc, b);
        EXPECT_EQ(body.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
        EXPECT_EQ(body.fontPointSize(), 11);
        EXPECT_EQ(body.fontWeight(), QFont::Normal);
    }
}

TEST_F(Rtf, LettersAndSymbols)
{
    struct Row {
        const char* name;
        const char* body; // after {\rtf1\ansi\ansicpg1250 and before }
        const char* expected;
    };
    const Row rows[] = {
        {"code page 1250 escapes", "\\'e8\\'9a\\'9d\\'be\\'f8\\'ec\\'f9\\'c8", "čšťľřěůČ"},
        {"upper-case hex", "\\'C8\\'E1", "Čá"},
        {"unicode with fallback skipped", "\\u269?\\u318?", "čľ"},
        {"unicode fallback as an escape", "\\u269\\'e8x", "čx"},
        {"two fallback characters", "\\uc2\\u269\\'e8\\'e8x", "čx"},
        {"no fallback", "\\uc0\\u269 x", "čx"},
        {"negative unicode", "\\u-3?", "\xef\xbf\xbd"},
        {"surrogate pair", "\\u-10179?\\u-8704?", "😀"},
        {"lone surrogate", "\\u-10179?x", "\xef\xbf\xbdx"},
        {"fallback ends at a group", "{\\uc3\\u269}ab", "čab"},
        {"escaped braces and backslash", "\\{a\\}\\\\", "{a}\\"},
        {"space after a word is its delimiter", "\\b  two", " two"},
        {"symbols", "a\\~b\\-c\\_d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
         "a\u00a0bc\u2011d\u2014\u2013\u2022\u2018\u2019\u201c\u201d"},
        {"line and tab", "a\\line b\\tab c", "a\u2028b\tc"},
        {"literal line breaks are not text", "a\r\nb", "ab"},
        {"backslash line break is a paragraph", "a\\\nb", "a\nb"},
        {"font in code page 1252",
         "{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f0\\'e8\\f1\\'e8", "èč"},
        {"unknown words skipped", "\\foo123 a\\zzz-5 b", "ab"},
        {"unknown star destination skipped", "a{\\*\\unknown text {nested}}b", "ab"},
        {"info and stylesheet skipped", "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x", "x"},
        {"picture skipped", "{\\pict\\pngblip 89504e47}x", "x"},
        {"binary data skipped", "a\\bin7 {}}\\'0Xb", "ab"},
        {"field result shown", "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", "link"},
        {"table cells", "a\\cell b\\cell\\row c", "a\tb\t\nc"},
        {"text after the document is ignored", "a}b", "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray rtf = QByteArray("{\\rtf1\\ansi\\ansicpg1250 ") + row.body + "}";
        bool ok = false;
        EXPECT_EQ(readText(rtf, &ok), QString::fromUtf8(row.expected));
        EXPECT_TRUE(ok);
    }
    // Without \ansicpg the code page is 1252.
    EXPECT_EQ(readText("{\\rtf1\\ansi \\'e8\\'8a\\'80}"), QStringLiteral("èŠ€"));
}

TEST_F(Rtf, ColoursAndParagraphFormats)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
        "\\pard\\qc\\cf1 red\\cf2 green\\cf0 auto\\cf9 missing\\par\\pard plain}";
    QTextDocument doc;
    ASSERT_TRUE(rtf::read(rtf, &doc));
    auto colourOf = [&](const char* word) {
        const QTextCursor c = doc.find(QString::fromLatin1(word));
        return c.charFormat().hasProperty(QTextFormat::ForegroundBrush) ? c.charFormat().foreground().color()
                                                                        : QColor();
    };
    EXPECT_EQ(colourOf("red"), QColor(255, 0, 0));
    EXPECT_EQ(colourOf("green"), QColor(0, 128, 0));
    EXPECT_FALSE(colourOf("auto").isValid());
    EXPECT_FALSE(colourOf("missing").isValid());
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(Rtf, ParagraphMarksAndTheLastParagraph)
{
    struct Row {
        const char* name;
        const char* body;
        QStringList expected;
    };
    const Row rows[] = {
        {"final mark closes the last paragraph", "a\\par", {"a"}},
        {"text after the last mark", "a\\par b", {"a", "b"}},
        {"empty paragraph between", "a\\par\\par b\\par", {"a", "", "b"}},
        {"trailing empty paragraph", "a\\par\\par", {"a", ""}},
        {"no marks", "a", {"a"}},
        {"nothing", "", {""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        ASSERT_TRUE(rtf::read(QByteArray("{\\rtf1 ") + row.body + "}", &doc));
        EXPECT_EQ(blocks(doc), row.expected);
    }
}

TEST_F(Rtf, NotRtfIsReadAsPlainText)
{
    QTextDocument doc;
    QString error;
    EXPECT_FALSE(rtf::read(QByteArray("Pl\xe1n\r\ntext"), &doc, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(blocks(doc), (QStringList{QStringLiteral("Plán"), QStringLiteral("text")}));
}

TEST_F(Rtf, AnyInputIsReadWithoutCrashingOrHanging)
{
    struct Row {
        const char* name;
        QByteArray input;
        bool wellFormed;
        const char* contains; // text that must survive, or nullptr
    };
    std::mt19937 random(20240301);
    QByteArray noise(200000, Qt::Uninitialized);
    for (char& c : noise)
        c = char(random() & 0xFF);
    QByteArray rtfNoise = "{\\rtf1 " + noise;
    // Noise made of RTF's own characters reaches more of the reader.
    const char alphabet[] = "{}\\'*;0123456789-abfsuclpardbin \r\n\x00\xe8";
    QByteArray rtfShaped = "{\\rtf1 ";
    for (int i = 0; i < 200000; ++i)
        rtfShaped += alphabet[random() % (sizeof alphabet - 1)];

    const Row rows[] = {
        {"unbalanced open braces", "{\\rtf1 {{{ text", false, "text"},
        {"closing braces only", "}}}}", false, nullptr},
        {"100000 nested groups",
         "{\\rtf1 " + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "}", false, "deep"},
        {"100000 unclosed groups", "{\\rtf1 " + QByteArray(100000, '{') + "deep", false, "deep"},
        {"huge font size", "{\\rtf1 \\fs99999999999 big}", true, "big"},
        {"huge negative number", "{\\rtf1 \\li-99999999999999999999999 x}", true, "x"},
        {"huge unicode", "{\\rtf1 \\u99999999999999?x}", true, "x"},
        {"huge binary length", "{\\rtf1 x\\bin999999999999 abc}", false, "x"},
        {"huge fallback count", "{\\rtf1 \\uc99999999\\u269 abc}", true, nullptr},
        {"truncated escape", "{\\rtf1 a\\'", false, "a"},
        {"half an escape", "{\\rtf1 a\\'4", false, "a"},
        {"escape without hex", "{\\rtf1 a\\'zzb}", false, "a"},
        {"trailing backslash", "{\\rtf1 a\\", false, "a"},
        {"very long control word", "{\\rtf1 \\" + QByteArray(100000, 'a') + " x}", true, "x"},
        {"very long number", "{\\rtf1 \\fs" + QByteArray(100000, '9') + " x}", true, "x"},
        {"NUL bytes", QByteArray("{\\rtf1 a\0b\0\\'00c}", 17), true, "abc"},
        {"font table without end", "{\\rtf1{\\fonttbl{\\f0 Arial", false, nullptr},
        {"colour table of many entries", "{\\rtf1{\\colortbl" + QByteArray(100000, ';') + "}\\cf99999 x}",
         true, "x"},
        {"many fonts", "{\\rtf1{\\fonttbl" + QByteArray("{\\f1 A;}").repeated(50000) + "}x}", true, "x"},
        {"random bytes", noise, false, nullptr},
        {"random bytes after an RTF header", rtfNoise, false, nullptr},
        {"random RTF characters", rtfShaped, false, nullptr},
    };
    QElapsedTimer timer;
    timer.start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument doc;
        QString error;
        const bool ok = rtf::read(row.input, &doc, &error);
        if (row.wellFormed)
            EXPECT_TRUE(ok) << error.toStdString();
        else if (row.input.startsWith("{\\rtf") && std::string(row.name).find("random") == std::string::npos)
            EXPECT_FALSE(ok);
        if (!ok)
            EXPECT_FALSE(error.isEmpty());
        if (row.contains)
            EXPECT_TRUE(doc.toPlainText().contains(QString::fromLatin1(row.contains)))
                << doc.toPlainText().left(80).toStdString();
        // Whatever was read can be written and read again.
        QTextDocument again;
        rtf::read(rtf::write(doc), &again);
        EXPECT_EQ(again.toPlainText(), doc.toPlainText());
    }
    // Far below this even in a sanitizer build; a hang or quadratic work would pass it.
    EXPECT_LT(timer.elapsed(), 60000);

    QTextDocument big;
    rtf::read("{\\rtf1 \\fs99999999999 big}", &big);
    EXPECT_EQ(firstFormat(big, 0).fontPointSize(), 1638);
}

namespace
{

double readMilliseconds(const QByteArray& input, QTextDocument* doc)
{
    const double start = threadMilliseconds();
    rtf::read(input, doc);
    return threadMilliseconds() - start;
}

QByteArray formatChanges(int count)
{
    return "{\\rtf1\\ansi" + QByteArray("\\b x\\b0 x").repeated(count) + "}";
}

QByteArray paragraphs(int count)
{
    return "{\\rtf1\\ansi" + QByteArray("\\par x").repeated(count) + "}";
}

// The largest resident size of the process so far, in KiB ("VmHWM"); 0 when it cannot be read.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

// A paragraph of many format changes was laid out again at every change: 32,000 changes (288 KB) took
// minutes. Reading grows with the input: eight times the input takes at most about eight times as long.
TEST_F(Rtf, ReadingTimeGrowsLinearlyWithTheInput)
{
    struct Row {
        const char* name;
        QByteArray (*make)(int);
        int small;
    } rows[] = {
        {"format changes in one paragraph", formatChanges, 4000},
        {"short paragraphs", paragraphs, 20000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTextDocument warm;
        readMilliseconds(row.make(row.small / 4), &warm);
        QTextDocument small, large;
        const double once = std::max(readMilliseconds(row.make(row.small), &small), 1.0);
        const double eightTimes = readMilliseconds(row.make(row.small * 8), &large);
        // Quadratic work would be 64 times; 24 leaves room for caches and an unlucky moment.
        EXPECT_LT(eightTimes, 24 * once) << once << " ms, then " << eightTimes << " ms";
        EXPECT_EQ(large.blockCount(), row.make == paragraphs ? row.small * 8 + 1 : 1);
    }
}

TEST_F(Rtf, The288KilobyteFileOfFormatChangesIsReadWithinASecond)
{
    const QByteArray input = formatChanges(32000);
    ASSERT_EQ(input.size(), 288012);
    QTextDocument doc;
    const double ms = readMilliseconds(input, &doc);
    EXPECT_LT(ms, kSanitizedBuild ? 10000 : 1000);
    EXPECT_EQ(doc.toPlainText().size(), 64000);
    // The text keeps its formats: every other letter bold.
    QTextCursor cursor(&doc);
    cursor.setPosition(1);
    EXPECT_TRUE(cursor.charFormat().fontWeight() == QFont::Bold);
    cursor.setPosition(2);
    EXPECT_FALSE(cursor.charFormat().fontWeight() == QFont::Bold);
}

// A million paragraphs were read in 3.8 s on one machine and 5.1 s on a slower one, so a fixed figure
// says more about the machine than about the reader. The anchor is Qt itself building the same million
// paragraphs from plain text, measured beside each read in one run: the reader may cost at most twice
// that (it keeps within 1.5 times), and the document at most 300 MB.
TEST_F(Rtf, AMillionParagraphsAreReadWithinTwiceQtsOwnTimeAnd300Megabytes)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "times and sizes of a sanitizer build say nothing";
    const QByteArray input = paragraphs(1000000);
    const QString plain = QStringLiteral("\nx").repeated(1000000);
    double ours = 1e300, qt = 1e300;
    for (int round = 0; round < 2; ++round) {
        {
            QTextDocument doc;
            const double start = threadMilliseconds();
            doc.setPlainText(plain);
            qt = std::min(qt, threadMilliseconds() - start);
            ASSERT_EQ(doc.blockCount(), 1000001);
        }
        // The peak is measured from here: "5" resets the process's high-water mark.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        const qint64 before = peakResidentKiB();
        {
            QTextDocument doc;
            ours = std::min(ours, readMilliseconds(input, &doc));
            EXPECT_EQ(doc.blockCount(), 1000001);
            EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("x"));
        }
        if (peakReset && before > 0)
            EXPECT_LT(peakResidentKiB(), 300 * 1024) << "from " << before << " KiB";
    }
    EXPECT_LT(ours, 2 * qt) << ours << " ms against Qt's " << qt << " ms";
}
