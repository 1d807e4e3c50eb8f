// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace
{

IniFile parse(const char* text)
{
    return IniFile::fromBytes(QByteArray(text));
}

} // namespace

TEST(IniFile, IntegersAndBooleansGiveTheDefaultForAnythingButADecimalNumber)
{
    struct Row {
        const char* name;
        const char* value; // nullptr: key missing
        int expected;
    };
    const Row rows[] = {
        {"plain", "5", 5},
        {"system colour is negative", "-2147483640", -2147483640},
        {"smallest int", "-2147483648", std::numeric_limits<int>::min()},
        {"plus sign", "+7", 7},
        {"blanks around the value", "  12  ", 12},
        {"leading zeros", "007", 7},
        {"empty value", "", 99},
        {"word", "abc", 99},
        {"trailing garbage", "12abc", 99},
        {"sign only", "-", 99},
        {"one past int", "2147483648", 99},
        {"far too long", "99999999999999999999999", 99},
        {"hexadecimal", "0x10", 99},
        {"fraction", "1.5", 99},
        {"blank inside", "1 2", 99},
        {"missing key", nullptr, 99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray text = row.value ? QByteArray("[S]\nK=") + row.value + "\n" : QByteArray("[S]\n");
        const IniFile ini = IniFile::fromBytes(text);
        EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("K"), 99), row.expected);
    }

    const IniFile ini = parse("[S]\nzero=0\ntwo=2\nminus=-1\nword=true\n");
    EXPECT_FALSE(ini.readBool("S", "zero", true));
    EXPECT_TRUE(ini.readBool("S", "two", false));
    EXPECT_TRUE(ini.readBool("S", "minus", false));
    EXPECT_FALSE(ini.readBool("S", "word", false));
    EXPECT_TRUE(ini.readBool("S", "word", true));
    EXPECT_TRUE(ini.readBool("S", "missing", true));
}

TEST(IniFile, NamesMatchWithoutRegardToCaseAndKeepTheirSpelling)
{
    IniFile ini = parse("[moznosti]\nPSLOVENCINA = 0\n");
    EXPECT_TRUE(ini.hasSection("Moznosti"));
    EXPECT_FALSE(ini.readBool("Moznosti", "PSlovencina", true));
    ini.writeBool("MOZNOSTI", "pslovencina", true);
    // Only the value changes; the spelling and the blanks before the value stay.
    EXPECT_EQ(ini.toBytes(), QByteArray("[moznosti]\nPSLOVENCINA =1\n"));
}

TEST(IniFile, UnknownSectionsKeysCommentsAndLinesStayInPlace)
{
    const char* text = "; written by hand\n"
                       "stray=before any section\n"
                       "[Moznosti]\n"
                       "Slovencina=1\n"
                       "Foreign=kept\n"
                       "this line is not a key\n"
                       "\n"
                       "[Stavovy]\n"
                       "Sekundy=7\n"
                       "Meniny=0\n"
                       "# another comment\n"
                       "[Colors]\n"
                       "Back=16777215\n";
    IniFile ini = parse(text);
    // Unchanged, the file is written back byte for byte.
    EXPECT_EQ(ini.toBytes(), QByteArray(text));
    EXPECT_EQ(ini.readString("Stavovy", "Sekundy"), QStringLiteral("7"));
    // A key before the first section belongs to no section.
    EXPECT_FALSE(ini.hasKey("", "stray"));

    ini.writeBool("Moznosti", "Slovencina", false);
    ini.writeBool("Moznosti", "PSlovencina", true); // new: after the last key of its section
    ini.writeInteger("Colors", "Text", -2147483640);
    ini.writeInteger("Design", "FormType", 0); // new section at the end
    ini.writeInteger("Design", "BigLeft", 50);
    EXPECT_EQ(ini.toBytes(), QByteArray("; written by hand\n"
                                        "stray=before any section\n"
                                        "[Moznosti]\n"
                                        "Slovencina=0\n"
                                        "Foreign=kept\n"
                                        "PSlovencina=1\n"
                                        "this line is not a key\n"
                                        "\n"
                                        "[Stavovy]\n"
                                        "Sekundy=7\n"
                                        "Meniny=0\n"
                                        "# another comment\n"
                                        "[Colors]\n"
                                        "Back=16777215\n"
                                        "Text=-2147483640\n"
                                        "[Design]\n"
                                        "FormType=0\n"
                                        "BigLeft=50\n"));
}

TEST(IniFile, LineEndingsAreKeptAndNewFilesUseLineFeeds)
{
    struct Row {
        const char* name;
        const char* before;
        const char* after; // after writing S/New=1
    };
    const Row rows[] = {
        {"new file", "", "[S]\nNew=1\n"},
        {"windows file", "[S]\r\nA=1\r\n", "[S]\r\nA=1\r\nNew=1\r\n"},
        {"no final line break, added at the end", "[S]\r\nA=1", "[S]\r\nA=1\r\nNew=1\r\n"},
        {"mixed endings each kept", "[S]\r\nA=1\n[T]\r\n", "[S]\r\nA=1\nNew=1\r\n[T]\r\n"},
        {"no line break at all", "[S]", "[S]\nNew=1\n"},
        {"old Mac file: CR only", "[S]\rA=1\r[T]\rB=2\r", "[S]\rA=1\rNew=1\r[T]\rB=2\r"},
        {"CR, LF and CR LF in one file", "[S]\rA=1\n\r\n[T]\r\n", "[S]\rA=1\nNew=1\r\r\n[T]\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IniFile ini = IniFile::fromBytes(QByteArray(row.before));
        EXPECT_EQ(ini.toBytes(), QByteArray(row.before));
        ini.writeBool("S", "New", true);
        EXPECT_EQ(ini.toBytes(), QByteArray(row.after));
    }
    // Every kind of line end separates keys alike.
    for (const char* bytes : {"[S]\rA=1\rB=2", "[S]\nA=1\nB=2", "[S]\r\nA=1\r\nB=2", "[S]\rA=1\r\nB=2\n"}) {
        SCOPED_TRACE(QByteArray(bytes).replace('\r', "\\r").replace('\n', "\\n").constData());
        const IniFile read = parse(bytes);
        EXPECT_EQ(read.readInteger("S", "A", 0), 1);
        EXPECT_EQ(read.readInteger("S", "B", 0), 2);
    }
    // A file without a final line break keeps it when only a value changes.
    IniFile ini = parse("[S]\r\nA=1");
    ini.writeInteger("s", "a", 2);
    EXPECT_EQ(ini.toBytes(), QByteArray("[S]\r\nA=2"));
}

TEST(IniFile, TextIsCodePage1250AndValuesCannotSplitALine)
{
    IniFile ini = IniFile::fromBytes(QByteArray("[Meniny]\nLink=/home/j\xfa\x6c/\x8e\x69\x76\xe9\n"));
    EXPECT_EQ(ini.readString("Meniny", "Link"), QStringLiteral("/home/júl/Živé"));
    ini.writeString("Meniny", "Link", QStringLiteral("Ďateľ\n[Injected]\r\nKey=1"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[Meniny]\nLink=\xcf\x61te\xbe [Injected]  Key=1\n"));
    EXPECT_FALSE(ini.hasSection("Injected"));
    // An empty value is a value, not the default.
    ini.writeString("Meniny", "Link", QString());
    EXPECT_EQ(ini.readString("Meniny", "Link", QStringLiteral("default")), QString());
}

TEST(IniFile, MissingFileReadsAsEmptyAndSaveCreatesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/zorvanik.ini"));
    IniFile ini(path);
    EXPECT_TRUE(ini.loadError().isEmpty());
    EXPECT_EQ(ini.readInteger("Program", "Left", 50), 50);
    ini.writeInteger("Program", "Left", 120);
    ini.save();
    EXPECT_EQ(records::readWholeFile(path), QByteArray("[Program]\nLeft=120\n"));
    EXPECT_EQ(IniFile(path).readInteger("Program", "Left", 50), 120);
}

TEST(IniFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    const QByteArray old("[Stavovy]\nSekundy=9\n");
    records::saveAtomically(path, old);

    IniFile ini(path);
    ini.writeString("Big", "Value", QString(100000, u'x'));
    // A file size limit makes the write fail whoever runs the test (permissions do not stop root).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(ini.save(), IoError);
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(records::readWholeFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("zorvanik.ini")});
}

TEST(IniFile, UnreadableFileIsNeverReplaced)
{
    QTemporaryDir dir;
    // A folder where the file should be cannot be read as a file.
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    IniFile ini(path);
    EXPECT_FALSE(ini.loadError().isEmpty());
    EXPECT_EQ(ini.readInteger("Program", "Left", 50), 50);
    ini.writeInteger("Program", "Left", 1);
    EXPECT_THROW(ini.save(), IoError);
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

namespace
{

// An editor's UTF-8 byte order mark before the first section: the section is read and written where it
// stands (not appended a second time), and the mark and every other byte stay.
TEST(IniFile, LeadingUtf8ByteOrderMarkIsSkippedAndKept)
{
    const QByteArray text("\xEF\xBB\xBF[Moznosti]\r\nPSlovencina=0\r\n; note\r\n[Program]\r\nLeft=7\r\n");
    IniFile ini = IniFile::fromBytes(text);
    EXPECT_TRUE(ini.hasSection(QStringLiteral("Moznosti")));
    EXPECT_EQ(ini.readInteger("Moznosti", "PSlovencina", 1), 0);
    EXPECT_EQ(ini.toBytes(), text);
    ini.writeBool("Moznosti", "PSlovencina", true);
    EXPECT_EQ(ini.toBytes(),
              QByteArray("\xEF\xBB\xBF[Moznosti]\r\nPSlovencina=1\r\n; note\r\n[Program]\r\nLeft=7\r\n"));
    // Only a mark at the very start is one; the same bytes elsewhere are code page 1250 text.
    const IniFile later = IniFile::fromBytes(QByteArray("[S]\nK=\xEF\xBB\xBF\n"));
    EXPECT_EQ(later.readString("S", "K").size(), 3);
}

// The parts of an input or output error, framed in the interface language.
TEST(IoError, MessagesNameTheFileAndTheReasonInSlovakAndCzech)
{
    struct Row {
        const char* name;
        IoError error;
        const char16_t* slovak;
        const char16_t* czech;
    };
    IoError kept = IoError::damaged(QStringLiteral("/d/inf.dat"), 4, 263, 1);
    kept.setKeptAside(QStringLiteral("/d/inf.dat.damaged"));
    const Row rows[] = {
        {"read",
         IoError(IoError::Read, QStringLiteral("/d/zorvanik.ini"), QStringLiteral("Permission denied"),
                 EACCES),
         u"Súbor /d/zorvanik.ini sa nepodarilo prečítať: prístup odmietnutý.",
         u"Soubor /d/zorvanik.ini se nepodařilo přečíst: přístup odepřen."},
        {"write",
         IoError(IoError::Write, QStringLiteral("/d/notes.dat"), QStringLiteral("No space left on device"),
                 ENOSPC),
         u"Súbor /d/notes.dat sa nepodarilo uložiť: disk je plný.",
         u"Soubor /d/notes.dat se nepodařilo uložit: disk je plný."},
        {"input/output error",
         IoError(IoError::Write, QStringLiteral("/d/notes.dat"), QStringLiteral("Input/output error"), EIO),
         u"Súbor /d/notes.dat sa nepodarilo uložiť: chyba vstupu alebo výstupu zariadenia.",
         u"Soubor /d/notes.dat se nepodařilo uložit: chyba vstupu nebo výstupu zařízení."},
        // A reason no file operation of the suite meets stays in the system's words.
        {"memory page poisoned",
         IoError(IoError::Write, QStringLiteral("/d/notes.dat"), QStringLiteral("Memory page has hardware error"),
                 EHWPOISON),
         u"Súbor /d/notes.dat sa nepodarilo uložiť: Memory page has hardware error.",
         u"Soubor /d/notes.dat se nepodařilo uložit: Memory page has hardware error."},
        {"damaged and kept", kept,
         u"Súbor /d/inf.dat je poškodený: končí uprostred záznamu (4 z jeho 263 bajtov). Celých záznamov "
         u"pred ním "
         u"sa načítalo: 1. Pôvodný súbor bol odložený ako /d/inf.dat.damaged.",
         u"Soubor /d/inf.dat je poškozený: končí uprostřed záznamu (4 z jeho 263 bajtů). Celých záznamů před "
         u"ním "
         u"se načetlo: 1. Původní soubor byl odložen jako /d/inf.dat.damaged."},
        {"finished message", IoError(QStringLiteral("Dokument X sa nenašiel.")), u"Dokument X sa nenašiel.",
         u"Dokument X sa nenašiel."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.error.text(true), QString::fromUtf16(row.slovak));
        EXPECT_EQ(row.error.text(false), QString::fromUtf16(row.czech));
    }
    // The English form for logs stays "path: reason".
    EXPECT_EQ(rows[1].error.message(), QStringLiteral("/d/notes.dat: No space left on device"));
    EXPECT_EQ(rows[1].error.systemError(), ENOSPC);
}

// A save that cannot make the file's folder says which file and why, in the system's words.
TEST(IoError, SaveIntoAFolderThatCannotBeMadeNamesTheFileAndTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    records::saveAtomically(dir.filePath(QStringLiteral("plain")), "x");
    const QString path = dir.filePath(QStringLiteral("plain/sub/zorvanik.ini"));
    try {
        records::saveAtomically(path, "y");
        ADD_FAILURE() << "saved";
    } catch (const IoError& e) {
        EXPECT_EQ(e.action(), IoError::Write);
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(e.systemError(), 0);
        EXPECT_TRUE(e.text(true).startsWith(QStringLiteral("Súbor ") + path)) << e.text(true).toStdString();
    }
}

} // namespace
