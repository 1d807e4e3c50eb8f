// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/docgen/markup.h"

#include <gtest/gtest.h>

namespace
{

constexpr char kHeader[] = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1051"
                           "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\n";

QByteArray rtfOf(const char* utf8Markup)
{
    const docgen::RtfResult result = docgen::markupToRtf(QString::fromUtf8(utf8Markup));
    EXPECT_FALSE(result.error.has_value()) << (result.error ? result.error->message.toStdString() : "");
    return result.rtf;
}

struct Case {
    const char* name;
    const char* markup;
    const char* body; // the RTF between the header and the closing brace
};

TEST(DocgenMarkup, LinesBecomeParagraphs)
{
    const Case cases[] = {
        {"heading", "# Dni pracovného pokoja:\n",
         "\\pard\\plain\\f0\\fs26\\b Dni pracovn\\'e9ho pokoja:\\par\n"},
        {"entry keeps its tab", "1.1\tDeň vzniku\n",
         "\\pard\\plain\\f0\\fs22 1.1\\tab De\\'f2 vzniku\\par\n"},
        {"tab before a digit stays a tab", "a\t1\n", "\\pard\\plain\\f0\\fs22 a\\tab 1\\par\n"},
        {"paragraph", "Text.\n", "\\pard\\plain\\f0\\fs22 Text.\\par\n"},
        {"empty line is an empty paragraph", "a\n\nb",
         "\\pard\\plain\\f0\\fs22 a\\par\n\\pard\\plain\\f0\\fs22 \\par\n"
         "\\pard\\plain\\f0\\fs22 b\\par\n"},
        {"CR LF line ends", "a\r\nb\r\n", "\\pard\\plain\\f0\\fs22 a\\par\n\\pard\\plain\\f0\\fs22 b\\par\n"},
        {"byte-order mark skipped", "\xEF\xBB\xBFx", "\\pard\\plain\\f0\\fs22 x\\par\n"},
        {"bold and italic", "**a** *b*", "\\pard\\plain\\f0\\fs22 \\b a\\b0  \\i b\\i0 \\par\n"},
        {"bold in a heading changes nothing", "# **a**", "\\pard\\plain\\f0\\fs26\\b a\\par\n"},
        {"RTF specials escaped", "{a}\\\\b", "\\pard\\plain\\f0\\fs22 \\{a\\}\\\\b\\par\n"},
        {"backslash escapes markup", "\\# x \\*y\\*", "\\pard\\plain\\f0\\fs22 # x *y*\\par\n"},
        {"hash without blank is text", "#1", "\\pard\\plain\\f0\\fs22 #1\\par\n"},
        {"bullet line", "- **Baran**: 21. 3.",
         "\\pard\\plain\\f0\\fs22\\fi-140\\li140 \\'95 \\b Baran\\b0 : 21. 3.\\par\n"},
        {"dash without blank is text", "-1", "\\pard\\plain\\f0\\fs22 -1\\par\n"},
        {"escaped dash is text", "\\- x", "\\pard\\plain\\f0\\fs22 - x\\par\n"},
        {"Czech letters as cp1250 escapes", "Štědrý", "\\pard\\plain\\f0\\fs22 \\'8at\\'ecdr\\'fd\\par\n"},
        {"no-break space as RTF's own", "Jan\xC2\xA0Hus", "\\pard\\plain\\f0\\fs22 Jan\\~Hus\\par\n"},
        {"empty source", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rtfOf(c.markup), QByteArray(kHeader) + c.body + "}\n");
    }
}

TEST(DocgenMarkup, FaultsNameTheirLine)
{
    const struct {
        const char* name;
        const char* markup;
        int line;
    } cases[] = {
        {"unclosed bold", "ok\n**a", 2},
        {"unclosed italic", "*a", 1},
        {"character without cp1250 form", "a\n\nЖ", 3},
        {"control character", "a\x01", 1},
        {"C1 control character", "a\xC2\x81", 1},
        {"trailing backslash", "a\\", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const docgen::RtfResult result = docgen::markupToRtf(QString::fromUtf8(c.markup));
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->line, c.line);
        EXPECT_TRUE(result.rtf.isEmpty());
    }
}

TEST(DocgenMarkup, ResourceSourceHoldsTheBytes)
{
    const QByteArray source =
        docgen::resourceSource(QByteArray("{\\x}\xff", 5), "dorvex", "RTF", "STATNESK", "S.txt");
    EXPECT_TRUE(source.contains("namespace dorvex {"));
    EXPECT_TRUE(source.contains("0x7b, 0x5c, 0x78, 0x7d, 0xff,"));
    EXPECT_TRUE(
        source.contains("const ::resources::Resource resource_STATNESK{\"RTF\", \"STATNESK\", kBytes, 5};"));
    EXPECT_FALSE(source.contains("#include <Q"));
}

} // namespace
