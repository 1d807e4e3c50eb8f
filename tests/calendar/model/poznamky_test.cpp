// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes file notes.dat: records read and written field by field, damaged and odd files, any bytes.
#include "tests/calendar/model/poznamky_fixture.h"

#include "calendar/model/poznamky.h"

#include "platform/ioerror.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

namespace
{

QList<Poznamka> load(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    writeFile(path, bytes);
    Poznamky store;
    store.LoadFromFile(path);
    return store.Items();
}

// --- The file -----------------------------------------------------------------------------------------

TEST(NotesFile, HandMadeRecordsReadFieldByField)
{
    const QByteArray bytes = readFile(fixture("two-notes.dat"));
    ASSERT_EQ(bytes.size(), 544);
    // 13.11.2024 = 45609.0 = 0x40E6452000000000, little-endian; kind 1; 21 characters.
    EXPECT_EQ(bytes.left(10).toHex(), QByteArray::fromHex("00000000 2045e640 01 15").toHex());
    const QList<Poznamka> items = load(bytes);
    const QList<Poznamka> expected{note(k13Nov2024, 1, QStringLiteral("Ďakujem, zubár o 8:00")),
                                   note(k13Nov2024, 0, QStringLiteral("Porada"))};
    EXPECT_EQ(items, expected);
}

TEST(NotesFile, OnlyTheCountedTextBytesMatter)
{
    const QList<Poznamka> items = load(readFile(fixture("bytes-after-text.dat")));
    EXPECT_EQ(items, QList<Poznamka>{note(k13Nov2024, 1, QStringLiteral("abc"))});
}

TEST(NotesFile, SavingAnUnchangedFileReproducesItByteForByte)
{
    for (const char* name : {"two-notes.dat", "duplicate-notes.dat", "odd-fields.dat"}) {
        SCOPED_TRACE(name);
        const QByteArray original = readFile(fixture(name));
        ASSERT_FALSE(original.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.dat"));
        writeFile(path, original);
        Poznamky store;
        store.LoadFromFile(path);
        EXPECT_EQ(store.Count(), original.size() / 272);
        store.SaveToFile(path);
        EXPECT_EQ(readFile(path), original);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
    }
}

TEST(NotesFile, OddFieldsAreKeptAsTheyAre)
{
    const QList<Poznamka> items = load(readFile(fixture("odd-fields.dat")));
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0].Sukromna, 7);
    EXPECT_TRUE(std::isnan(items[1].Datum));
    EXPECT_EQ(items[2].Datum, 45609.5);
    EXPECT_TRUE(std::signbit(items[3].Datum));
    EXPECT_EQ(items[4].Datum, -700000.0);
    EXPECT_EQ(items[5].Text.size(), 255);
    EXPECT_EQ(items[6].Text, QString());
}

TEST(NotesFile, SaveWritesStoreOrderInWholeZeroPaddedRecords)
{
    Poznamky store;
    store.SetNote(note(k14Nov2024, 0, QStringLiteral("b")));
    store.SetNote(note(k13Nov2024, 1, QStringLiteral("Čaj")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/notes.dat")); // the folder is made on first save
    store.SaveToFile(path);
    const QByteArray expected = record(k14Nov2024, 0, "b") + record(k13Nov2024, 1,
                                                                    "\xc8"
                                                                    "aj");
    EXPECT_EQ(readFile(path).toHex(), expected.toHex());
}

TEST(NotesFile, MissingAndEmptyFilesGiveAnEmptyStoreAndAnEmptyStoreAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky store;
    store.SetNote(note(k13Nov2024, 1, QStringLiteral("dropped by the load")));
    store.LoadFromFile(path);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(QFile::exists(path));

    store.SaveToFile(path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    store.SetNote(note(k13Nov2024, 1, QStringLiteral("dropped again")));
    store.LoadFromFile(path);
    EXPECT_EQ(store.Count(), 0);
}

TEST(NotesFile, ABrokenTailFailsAfterTheWholeRecordsBeforeIt)
{
    struct Row {
        const char* fixture;
        qsizetype wholeRecords;
    } const rows[] = {
        {"truncated-record.dat", 1},
        {"shorter-than-a-record.dat", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.dat"));
        writeFile(path, readFile(fixture(row.fixture)));
        Poznamky store;
        store.SetNote(note(1, 1, QStringLiteral("old contents go")));
        EXPECT_THROW(store.LoadFromFile(path), IoError);
        EXPECT_EQ(store.Count(), row.wholeRecords);
        if (row.wholeRecords > 0)
            EXPECT_EQ(store.GetNote(1, k13Nov2024), QStringLiteral("whole"));
    }
}

TEST(NotesFile, TheErrorNamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    writeFile(path, readFile(fixture("truncated-record.dat")));
    Poznamky store;
    try {
        store.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << e.message().toStdString();
    }
}

// The fault mended: a load that stopped part-way, followed by the next save, used to replace the file
// with the records read so far and lose the rest.
TEST(NotesFile, ADamagedFileLoadedAndSavedIsKeptBesideTheNewOne)
{
    for (const char* name : {"truncated-record.dat", "shorter-than-a-record.dat"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.dat"));
        const QByteArray damaged = readFile(fixture(name));
        writeFile(path, damaged);

        Poznamky store;
        EXPECT_THROW(store.LoadFromFile(path), IoError);
        store.SetNote(note(k14Nov2024, 1, QStringLiteral("written after the failed load")));
        store.SaveToFile(path);

        EXPECT_EQ(readFile(path + QStringLiteral(".damaged")), damaged);
        EXPECT_EQ(QFileInfo(path).size() % 272, 0);
        Poznamky reread;
        reread.LoadFromFile(path);
        EXPECT_EQ(reread.GetNote(1, k14Nov2024), QStringLiteral("written after the failed load"));

        // The file is whole now: later saves keep no further copies.
        store.SaveToFile(path);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged.2")));
    }
}

TEST(NotesFile, ACopyIsKeptOnlyOfTheFileThatFailedAndNeverReplacesAnEarlierOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    const QString other = dir.filePath(QStringLiteral("export.zvp"));
    writeFile(path + QStringLiteral(".damaged"), "an earlier copy");
    writeFile(path, readFile(fixture("truncated-record.dat")));

    Poznamky store;
    EXPECT_THROW(store.LoadFromFile(path), IoError);
    store.SaveToFile(other); // another file: nothing to keep
    EXPECT_FALSE(QFile::exists(other + QStringLiteral(".damaged")));
    store.SaveToFile(path);
    EXPECT_EQ(readFile(path + QStringLiteral(".damaged")), QByteArray("an earlier copy"));
    EXPECT_EQ(readFile(path + QStringLiteral(".damaged.2")), readFile(fixture("truncated-record.dat")));
}

TEST(NotesFile, AFileMendedBeforeTheNextLoadNeedsNoCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    writeFile(path, readFile(fixture("truncated-record.dat")));
    Poznamky store;
    EXPECT_THROW(store.LoadFromFile(path), IoError);
    writeFile(path, readFile(fixture("two-notes.dat")));
    store.LoadFromFile(path);
    store.SaveToFile(path);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged")));
}

TEST(NotesFile, AFileThatCannotBeReadIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be: it exists but cannot be read
    Poznamky store;
    EXPECT_THROW(store.LoadFromFile(path), IoError);
    store.SetNote(note(k13Nov2024, 1, QStringLiteral("x")));
    EXPECT_THROW(store.SaveToFile(path), IoError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Any bytes at all: no crash, every whole record read, an error exactly when a record is cut short.
TEST(NotesFile, AnyBytesLoadWithoutHarm)
{
    QRandomGenerator random(20241113);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    for (int round = 0; round < 300; ++round) {
        const qsizetype size = round < 20 ? round * 17 : random.bounded(4 * 272);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        writeFile(path, bytes);
        Poznamky store;
        bool failed = false;
        try {
            store.LoadFromFile(path);
        } catch (const IoError&) {
            failed = true;
        }
        ASSERT_EQ(failed, size % 272 != 0) << size;
        ASSERT_EQ(store.Count(), size / 272) << size;
        for (const Poznamka& p : store.Items())
            ASSERT_LE(p.Text.size(), 255);
        if (!failed) {
            // Whole random records come back with every meaningful byte in place.
            store.SaveToFile(path);
            const QByteArray saved = readFile(path);
            ASSERT_EQ(saved.size(), size);
            for (qsizetype r = 0; r < size / 272; ++r) {
                const qsizetype at = r * 272;
                ASSERT_EQ(saved.mid(at, 9), bytes.mid(at, 9));
                const int length = uchar(bytes[at + 9]);
                ASSERT_EQ(saved.mid(at + 9, 1 + length), bytes.mid(at + 9, 1 + length));
            }
        }
    }
}

TEST(NotesFile, TheProgramsFileLiesInTheUsersDataFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    EXPECT_EQ(notes::FilePath(), dir.path() + QStringLiteral("/zorvanik/notes.dat"));
    qunsetenv("XDG_DATA_HOME");
}

} // namespace
