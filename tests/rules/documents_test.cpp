// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four holiday documents, as ExtractResourceFile writes them.
#include "platform/civil.h"
#include "rules/dorvex.h"
#include "tests/rules/rtftext.h"
#include "tests/support/testfiles.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Runs each test in a fresh, empty current directory (the library writes "pamstat.rtf" there).
class InEmptyFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "dorvex-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    fs::path m_previous;
    fs::path m_folder;
};

struct Document {
    uint8_t kind;
    const char* name;
    QStringList headings; // bold 13 points
    QStringList lines;    // every non-empty line in order, headings included
};

const QList<Document>& documents()
{
    static const QList<Document> list = {
        {3,
         "STATNESK",
         {"Štátne sviatky Slovenskej republiky:", "Dni pracovného pokoja:"},
         {
             "Štátne sviatky Slovenskej republiky:",
             "1.1\tDeň vzniku Slovenskej republiky",
             "8.5\tDeň víťazstva nad fašizmom",
             "5.7\tSviatok svätého Cyrila a svätého Metoda",
             "29.8\tVýročie Slovenského národného povstania",
             "1.9\tDeň ústavy Slovenskej republiky",
             "17.11\tDeň boja za slobodu a demokraciu",
             "Dni pracovného pokoja:",
             "Štátne sviatky sú dni pracovného pokoja. Ďalšie dni pracovného pokoja, okrem nedieľ a "
             "veľkonočných "
             "sviatkov, sú tieto sviatky:",
             "6.1\tZjavenie Pána (Traja králi)",
             "1.5\tSviatok práce",
             "15.9\tSedembolestná Panna Mária",
             "1.11\tSviatok Všetkých svätých",
             "24.12\tŠtedrý deň",
             "25.12\tPrvý sviatok vianočný",
             "26.12\tDruhý sviatok vianočný",
         }},
        {4,
         "STATNECZ",
         {"Státní svátky České republiky:", "Ostatní svátky (velikonoční svátky nejsou uvedeny):"},
         {
             "Státní svátky České republiky:",
             "1.1\tDen obnovy samostatného českého státu",
             "8.5\tDen osvobození",
             "5.7\tDen slovanský věrozvěstů Cyrila a Metoděje",
             "6.7\tDen upálení mistra Jana Husa",
             "28.9\tDen české státnosti",
             "28.10\tDen vzniku samostatného československého státu",
             "17.11\tDen boje za svobodu a demokracii",
             "Ostatní svátky (velikonoční svátky nejsou uvedeny):",
             "1.1\tNový rok",
             "24.12\tŠtědrý den",
             "25.12\tPrvní svátek vánoční",
             "26.12\tDruhý svátek vánoční",
             "Státní svátky a ostatní svátky jsou dny pracovního klidu, kromě dnů nepřetržitého odpočinku "
             "zaměstnance v týdnu.",
         }},
        {1,
         "PAMATNESK",
         {"Pamätné dni Slovenskej republiky:"},
         {
             "Pamätné dni Slovenskej republiky:",
             "25.3\tDeň zápasu za ľudské práva",
             "13.4\tDeň nespravodlivo stíhaných",
             "4.5\tVýročie úmrtia M.R.Štefánika",
             "7.6\tVýročie Memoranda národa slovenského",
             "5.7\tDeň zahraničných Slovákov",
             "17.7\tVýročie Deklarácie o zvrchovanosti SR",
             "4.8\tDeň Matice slovenskej",
             "19.9\tDeň vzniku Slovenskej národnej rady",
             "6.10\tDeň obetí Dukly",
             "27.10\tDeň černovskej tragédie",
             "29.10\tDeň narodenia Ľ.Štúra",
             "30.10\tVýročie Deklarácie slovenského národa",
             "31.10\tDeň reformácie",
             "Pamätné dni SR sú pracovnými dňami",
         }},
        {2,
         "PAMATNECZ",
         {"Významné dny České republiky:"},
         {
             "Významné dny České republiky:",
             "12.3\tDen vstupu ČR do NATO",
             "5.5\tPražské povstání proti nacistům",
             "Významné dny jsou dny pracovními",
         }},
    };
    return list;
}

QByteArray extracted(uint8_t kind)
{
    ExtractResourceFile(kind);
    return readFile(QStringLiteral("pamstat.rtf"));
}

using Documents = InEmptyFolder;

TEST_F(Documents, TextAndStylesReadBackAsListed)
{
    for (const Document& doc : documents()) {
        SCOPED_TRACE(doc.name);
        const QByteArray rtf = extracted(doc.kind);
        fs::remove("pamstat.rtf");
        ASSERT_FALSE(rtf.isEmpty());
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        EXPECT_TRUE(rtf.contains("\\fcharset238 Arial;"));
        for (const char byte : rtf)
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "8-bit text is escaped as \\'xx";

        QStringList lines;
        for (const RtfParagraph& p : rtfParagraphs(rtf)) {
            if (p.text.isEmpty())
                continue;
            lines.append(p.text);
            const bool heading = doc.headings.contains(p.text);
            EXPECT_EQ(p.bold, heading) << p.text.toStdString();
            EXPECT_EQ(p.halfPoints, heading ? 26 : 22) << p.text.toStdString();
        }
        EXPECT_EQ(lines, doc.lines);
    }
}

TEST_F(Documents, AreDocgensRtfByteForByte)
{
    for (const Document& doc : documents()) {
        SCOPED_TRACE(doc.name);
        const QByteArray expected =
            readFile(QStringLiteral(DORVEX_DOCUMENTS_DIR "/%1.rtf").arg(QLatin1String(doc.name)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(extracted(doc.kind), expected);
        EXPECT_EQ(fs::file_size("pamstat.rtf"), std::uintmax_t(expected.size()));
        fs::remove("pamstat.rtf");
    }
}

// The state holiday documents name exactly the days of the holiday tables.
TEST_F(Documents, StateHolidayEntriesAreTheHolidayTables)
{
    for (const Document& doc : documents()) {
        if (doc.kind != 3 && doc.kind != 4)
            continue;
        SCOPED_TRACE(doc.name);
        const bool slovak = doc.kind == 3;
        QSet<QString> entries;
        for (const QString& line : doc.lines) {
            if (line.contains(u'\t'))
                entries.insert(line.section(u'\t', 0, 0));
        }
        QSet<QString> table;
        for (int32_t n = civil::dayNumber(2024, 1, 1); n <= civil::dayNumber(2024, 12, 31); ++n) {
            if (slovak ? IsSKHoliday(n) : IsCZHoliday(n)) {
                const civil::Ymd d = civil::fromDayNumber(n);
                table.insert(QStringLiteral("%1.%2").arg(d.day).arg(d.month));
            }
        }
        EXPECT_EQ(entries, table);
    }
}

TEST_F(Documents, KindsOutsideOneToFourWriteNothing)
{
    for (const uint8_t kind : {0, 5, 255}) {
        ExtractResourceFile(kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status("pamstat.rtf"))) << int(kind);
    }
}

TEST_F(Documents, AnExistingFileIsNeverReplaced)
{
    writeFile(QStringLiteral("pamstat.rtf"), "the user's own file");
    for (const uint8_t kind : {1, 2, 3, 4})
        ExtractResourceFile(kind);
    EXPECT_EQ(readFile(QStringLiteral("pamstat.rtf")), QByteArray("the user's own file"));

    fs::remove("pamstat.rtf");
    EXPECT_FALSE(extracted(3).isEmpty()) << "after deletion the next request writes a fresh file";
}

TEST_F(Documents, ALinkNamedPamstatIsNotFollowed)
{
    fs::create_symlink(m_folder / "elsewhere.rtf", "pamstat.rtf");
    ExtractResourceFile(3);
    EXPECT_TRUE(fs::is_symlink("pamstat.rtf"));
    EXPECT_FALSE(fs::exists(m_folder / "elsewhere.rtf"));
}

TEST_F(Documents, AFolderWhereNoFileCanBeCreatedGetsNone)
{
    const fs::path gone = m_folder / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    ExtractResourceFile(3); // must not throw across the C boundary nor crash
    fs::current_path(m_folder);
    EXPECT_FALSE(fs::exists(gone));
}

} // namespace
