// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/status/informacie.h"

#include "platform/ioerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

// Fixtures (tests/calendar/status/fixtures), each a hand-made inf.dat:
//   inf-three-informations.dat      Easter 18.4.2025 all days, Christmas 24.12.2024 working days,
//                                   5.3.2025 "výročia" all days
//   inf-odd-fields.dat              kinds 9 and 2, a NaN date, a date with a time of day, a full 50-byte
//                                   text, -0.0 with an empty text
//   inf-truncated-record.dat        one whole record and 30 bytes of a second
//   inf-shorter-than-a-record.dat   71 bytes
//   inf-bytes-in-unused-fields.dat  letters in the unused bytes and behind the counted text

namespace
{

constexpr double k24Dec2024 = 45650;

QString fixture(const char* name)
{
    return QStringLiteral(STATUS_FIXTURES "/") + QString::fromLatin1(name);
}

TInformaciaRec info(uint8_t event, uint8_t days, double date, const QString& text)
{
    return TInformaciaRec{event, days, date, text};
}

} // namespace

TEST(InformationsFile, HandMadeRecordsReadFieldByField)
{
    const QByteArray bytes = readFile(fixture("inf-three-informations.dat"));
    ASSERT_EQ(bytes.size(), 216);
    // Christmas, working days, 24.12.2024 = 45650.0 = 0x40E64A4000000000, "Vianoc".
    const QByteArray christmas = QByteArray::fromHex("01 01 000000000000 00000000404ae640 06 5669616e6f63");
    EXPECT_EQ(bytes.mid(72, 23).toHex(), christmas.toHex());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    writeFile(path, bytes);
    TInformacie list;
    list.LoadFromFile(path);
    const QList<TInformaciaRec> expected{info(0, 0, 45765, QStringLiteral("Veľkej noci")),
                                         info(1, 1, k24Dec2024, QStringLiteral("Vianoc")),
                                         info(3, 0, 45721, QStringLiteral("výročia"))};
    EXPECT_EQ(list.Items(), expected);
}

TEST(InformationsFile, UnusedBytesAndBytesBehindTheTextAreIgnored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    writeFile(path, readFile(fixture("inf-bytes-in-unused-fields.dat")));
    TInformacie list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.Items(), QList<TInformaciaRec>{info(1, 0, k24Dec2024, QStringLiteral("Vianoc"))});
    // Written back with zeros there.
    list.SaveToFile(path);
    QByteArray expected(72, '\0');
    expected[0] = 1;
    expected.replace(8, 8, QByteArray::fromHex("00000000404ae640"));
    expected[16] = 6;
    expected.replace(17, 6, "Vianoc");
    EXPECT_EQ(readFile(path).toHex(), expected.toHex());
}

TEST(InformationsFile, SavingAnUnchangedFileReproducesItByteForByte)
{
    for (const char* name : {"inf-three-informations.dat", "inf-odd-fields.dat"}) {
        SCOPED_TRACE(name);
        const QByteArray original = readFile(fixture(name));
        ASSERT_FALSE(original.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("inf.dat"));
        writeFile(path, original);
        TInformacie list;
        list.LoadFromFile(path);
        EXPECT_EQ(list.Count(), original.size() / 72);
        list.SaveToFile(path);
        EXPECT_EQ(readFile(path), original);
        list.SaveOrRemove(path);
        EXPECT_EQ(readFile(path), original);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
    }
}

TEST(InformationsFile, OddFieldsAreKeptAsTheyAre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    writeFile(path, readFile(fixture("inf-odd-fields.dat")));
    TInformacie list;
    list.LoadFromFile(path);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Item(0).EventKind, 9);
    EXPECT_EQ(list.Item(0).DayKind, 2);
    EXPECT_TRUE(std::isnan(list.Item(1).Date));
    EXPECT_EQ(list.Item(2).Date, 45650.75);
    EXPECT_EQ(list.Item(3).Text.size(), 50);
    EXPECT_TRUE(std::signbit(list.Item(4).Date));
}

TEST(InformationsFile, MissingFileEmptyListAndNoFileForAnEmptyList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    TInformacie list;
    list.AddItem(info(1, 0, k24Dec2024, QStringLiteral("dropped by the load")));
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 0);

    list.SaveToFile(path);
    EXPECT_EQ(QFileInfo(path).size(), 0);
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 0);

    // Removing every information and confirming the dialog deletes inf.dat.
    writeFile(path, readFile(fixture("inf-three-informations.dat")));
    list.LoadFromFile(path);
    for (int i = 0; i < 3; ++i)
        list.DeleteItem(0);
    list.SaveOrRemove(path);
    EXPECT_FALSE(QFile::exists(path));
    list.SaveOrRemove(path); // and again with no file there
    EXPECT_FALSE(QFile::exists(path));
}

TEST(InformationsFile, ABrokenTailFailsAfterTheWholeRecordsBeforeIt)
{
    struct Row {
        const char* fixture;
        qsizetype wholeRecords;
    } const rows[] = {
        {"inf-truncated-record.dat", 1},
        {"inf-shorter-than-a-record.dat", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("inf.dat"));
        writeFile(path, readFile(fixture(row.fixture)));
        TInformacie list;
        EXPECT_THROW(list.LoadFromFile(path), IoError);
        ASSERT_EQ(list.Count(), row.wholeRecords);
        if (row.wholeRecords > 0)
            EXPECT_EQ(list.Item(0), info(1, 0, k24Dec2024, QStringLiteral("Vianoc")));
    }
}

// The fault mended: the whole records of a damaged file, saved back, used to replace it and lose the rest.
TEST(InformationsFile, ADamagedFileLoadedAndSavedIsKeptBesideTheNewOne)
{
    struct Row {
        const char* name;
        const char* fixture;
        bool removeAll; // the dialog's "&OK" with no information left
    } const rows[] = {
        {"saved with what was read", "inf-truncated-record.dat", false},
        {"saved empty, which removes the file", "inf-truncated-record.dat", true},
        {"not one whole record", "inf-shorter-than-a-record.dat", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("inf.dat"));
        const QByteArray damaged = readFile(fixture(row.fixture));
        writeFile(path, damaged);
        TInformacie list;
        EXPECT_THROW(list.LoadFromFile(path), IoError);
        if (row.removeAll) {
            list.DeleteItem(0);
        } else {
            list.AddItem(info(2, 0, 45657, QStringLiteral("Silvestra")));
        }
        list.SaveOrRemove(path);
        EXPECT_EQ(readFile(path + QStringLiteral(".damaged")), damaged);
        EXPECT_EQ(QFile::exists(path), !row.removeAll);
        EXPECT_EQ(QFileInfo(path).size() % 72, 0);
        list.SaveOrRemove(path);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged.2")));
    }
}

TEST(InformationsFile, AnyBytesLoadWithoutHarm)
{
    QRandomGenerator random(72);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    for (int round = 0; round < 300; ++round) {
        const qsizetype size = round < 30 ? round * 5 : random.bounded(6 * 72);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        writeFile(path, bytes);
        TInformacie list;
        bool failed = false;
        try {
            list.LoadFromFile(path);
        } catch (const IoError&) {
            failed = true;
        }
        ASSERT_EQ(failed, size % 72 != 0) << size;
        ASSERT_EQ(list.Count(), size / 72) << size;
        for (const TInformaciaRec& r : list.Items()) {
            ASSERT_LE(r.Text.size(), 50);
            TInformacie::ItemText(r, Language::Slovak);
        }
        // Every meaningful byte of the whole records is written back; the unused ones as zeros.
        list.SaveToFile(path);
        const QByteArray saved = readFile(path);
        ASSERT_EQ(saved.size(), size / 72 * 72);
        for (qsizetype at = 0; at + 72 <= size; at += 72) {
            const int length = qMin(int(uchar(bytes[at + 16])), 50);
            ASSERT_EQ(saved.mid(at, 2), bytes.mid(at, 2));
            ASSERT_EQ(saved.mid(at + 2, 6), QByteArray(6, '\0'));
            ASSERT_EQ(saved.mid(at + 8, 8), bytes.mid(at + 8, 8));
            ASSERT_EQ(uchar(saved[at + 16]), length);
            ASSERT_EQ(saved.mid(at + 17, length), bytes.mid(at + 17, length));
            ASSERT_EQ(saved.mid(at + 17 + length, 55 - length), QByteArray(55 - length, '\0'));
        }
    }
}

TEST(Informations, AddItemAndDeleteItem)
{
    TInformacie list;
    list.AddItem(info(3, 0, 1, QStringLiteral("a")));
    list.AddItem(info(3, 0, 2, QStringLiteral("b")));
    list.AddItem(info(3, 0, 3, QString(60, QLatin1Char('c')))); // the text field holds 50
    EXPECT_EQ(list.Item(2).Text, QString(50, QLatin1Char('c')));
    struct Row {
        const char* name;
        qsizetype index;
        QList<double> left;
    } const rows[] = {
        {"first", 0, {2, 3}},       {"middle", 1, {1, 3}},           {"last", 2, {1, 2}},
        {"below 0", -1, {1, 2, 3}}, {"past the last", 3, {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TInformacie copy = list;
        copy.DeleteItem(row.index);
        QList<double> left;
        for (const TInformaciaRec& r : copy.Items())
            left.append(r.Date);
        EXPECT_EQ(left, row.left);
    }
}

TEST(Informations, ItemText)
{
    struct Row {
        TInformaciaRec record;
        Language language;
        const char* text;
    } const rows[] = {
        {info(0, 0, 45765, QStringLiteral("Veľkej noci")), Language::Slovak,
         "Veľká noc : Veľkej noci - Všetky dni"},
        {info(0, 1, 45765, QStringLiteral("Velikonoc")), Language::Czech,
         "Velikonoce : Velikonoc - Jen pracovní"},
        {info(1, 1, k24Dec2024, QStringLiteral("Vianoc")), Language::Slovak,
         "Vianoce : Vianoc - Iba pracovné"},
        {info(1, 0, k24Dec2024, QStringLiteral("Vánoc")), Language::Czech, "Vánoce : Vánoc - Všechny dny"},
        {info(2, 0, 45657, QStringLiteral("Silvestra")), Language::Slovak,
         "Silvester : Silvestra - Všetky dni"},
        {info(2, 0, 45657, QStringLiteral("Silvestra")), Language::Czech,
         "Silvestr : Silvestra - Všechny dny"},
        {info(3, 0, 45721, QStringLiteral("výročia")), Language::Slovak, "5.3.2025 : výročia - Všetky dni"},
        {info(3, 1, 45721.75, QStringLiteral("výročí")), Language::Czech, "5.3.2025 : výročí - Jen pracovní"},
        {info(3, 2, 45721, QStringLiteral("x")), Language::Slovak, "5.3.2025 : x - "},
        {info(9, 0, 45721, QStringLiteral("x")), Language::Slovak, "5.3.2025 : x - Všetky dni"},
        {info(3, 0, 1e300, QStringLiteral("x")), Language::Czech, " : x - Všechny dny"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TInformacie::ItemText(row.record, row.language), QString::fromUtf8(row.text));
    }
}

TEST(InformationsFile, TheProgramsFileLiesInTheUsersDataFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(informacie::FilePath(), dir.path() + QStringLiteral("/zorvanik/inf.dat"));
    qunsetenv("XDG_DATA_HOME");
}
