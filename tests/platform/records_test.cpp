// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record files: their fields, reading them (regular files only, within their size), the damaged
// copies kept.
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/errorof.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

TEST(Records, FieldsAreLittleEndian)
{
    records::Writer w;
    w.u8(0x12);
    w.u16(0x3456);
    w.i32(-2);
    w.f64(1.0);
    w.shortString(QStringLiteral("Ďakujem"), 10);
    const QByteArray expected = QByteArray::fromHex("12" "5634" "feffffff" "000000000000f03f"
                                                    "07" "cf616b756a656d000000");
    EXPECT_EQ(w.data().toHex(), expected.toHex());

    records::Reader r(w.data());
    EXPECT_EQ(r.u8(), 0x12);
    EXPECT_EQ(r.u16(), 0x3456);
    EXPECT_EQ(r.i32(), -2);
    EXPECT_EQ(r.f64(), 1.0);
    EXPECT_EQ(r.shortString(10), QStringLiteral("Ďakujem"));
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(Records, ShortStringIsCutToItsFieldAndPadded)
{
    records::Writer w;
    w.shortString(QStringLiteral("abcdef"), 4);
    EXPECT_EQ(w.data(), QByteArray("\x04" "abcd", 5));
    // A length byte larger than the field reads no further than the field.
    const QByteArray tooLong("\xff" "abcd" "X", 6);
    records::Reader r(tooLong);
    EXPECT_EQ(r.shortString(4), QStringLiteral("abcd"));
    EXPECT_EQ(r.u8(), 'X');
    EXPECT_TRUE(r.ok());
}

TEST(Records, ReadingPastTheEndFailsWithoutCrashing)
{
    const QByteArray three("\x01\x02\x03", 3);
    records::Reader r(three);
    EXPECT_EQ(r.u16(), 0x0201);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8(), 0); // stays failed
    EXPECT_FALSE(r.ok());
    const QByteArray short3(3, 'x');
    records::Reader huge(short3);
    EXPECT_EQ(huge.shortString(255), QString());
    EXPECT_FALSE(huge.ok());
}

TEST(Records, MissingFileIsEmptyAndDamagedCopiesNeverReplaceEachOther)
{
    QTemporaryDir dir;
    bool exists = true;
    EXPECT_TRUE(records::readWholeFile(dir.filePath(QStringLiteral("none.dat")), &exists).isEmpty());
    EXPECT_FALSE(exists);

    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    records::saveAtomically(path, QByteArray("first"));
    EXPECT_EQ(records::keepDamagedCopy(path), path + QStringLiteral(".damaged"));
    records::saveAtomically(path, QByteArray("second"));
    EXPECT_EQ(records::keepDamagedCopy(path), path + QStringLiteral(".damaged.2"));
    EXPECT_EQ(records::readWholeFile(path + QStringLiteral(".damaged")), QByteArray("first"));
    EXPECT_EQ(records::readWholeFile(path + QStringLiteral(".damaged.2")), QByteArray("second"));
}

TEST(Records, ShortStringBytesAreTheSameFieldWithoutTheCodePage)
{
    records::Writer w;
    w.shortStringBytes(QByteArray("\xc8" "aj", 3), 5);
    w.shortStringBytes(QByteArray("abcdefg"), 4); // cut to the field
    EXPECT_EQ(w.data().toHex(), QByteArray::fromHex("03 c8616a 0000  04 61626364").toHex());

    const QByteArray fields = QByteArray::fromHex("03 c8616a 0000  ff 61626364  02 78");
    records::Reader r(fields);
    EXPECT_EQ(r.shortStringBytes(5), QByteArrayView("\xc8" "aj"));
    EXPECT_EQ(r.shortStringBytes(4), QByteArrayView("abcd")); // a length past the field stops at its end
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.shortStringBytes(4).isEmpty()); // past the end of the data
    EXPECT_FALSE(r.ok());
}

TEST(Records, RecordFileKeepsAFileItCouldNotReadWholeBeforeTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    records::RecordFile file(4);
    records::saveAtomically(path, QByteArray("abcdefghij")); // two records and a 2-byte tail

    const records::RecordFile::Contents contents = file.read(path);
    EXPECT_EQ(contents.records, 2);
    EXPECT_EQ(contents.tail, 2);
    EXPECT_TRUE(file.lastLoadIncomplete(path));
    EXPECT_NE(file.brokenTail(path, contents).message().indexOf(QStringLiteral("2 of its 4 bytes")), -1);

    file.save(path, QByteArray("abcdefgh"));
    EXPECT_EQ(records::readWholeFile(path + QStringLiteral(".damaged")), QByteArray("abcdefghij"));
    EXPECT_FALSE(file.lastLoadIncomplete(path));
    // The copy is made once: the next save replaces the file only.
    file.save(path, QByteArray("abcd"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".damaged.2")));

    // A file that is read whole forgets an earlier failure of the same file.
    records::saveAtomically(path, QByteArray("abcdef"));
    file.read(path);
    records::saveAtomically(path, QByteArray("abcd"));
    file.read(path);
    EXPECT_FALSE(file.lastLoadIncomplete(path));
    EXPECT_TRUE(file.keepBeforeSave(path).isEmpty());
}

// Only regular files are read: a pipe without a writer used to block the program, and a link to
// /dev/zero took all its memory. A link that leads nowhere is no file.
TEST(Records, ReadingRefusesWhatIsNotARegularFileAndTakesADanglingLinkForNoFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("inf.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("pamstat.rtf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = dir.filePath(QStringLiteral("notes.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("notes.dat")));
    const QString dangling = dir.filePath(QStringLiteral("zorvanik.ini"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/zorvanik.ini")), dangling));
    const QString huge = dir.filePath(QStringLiteral("reminder.dat"));
    {
        QFile sparse(huge);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(records::limits::kRecordFile + 1)); // a hole: no disk taken
    }

    const struct {
        const char* name;
        QString path;
        qint64 limit;
        bool exists;
        int error;
    } rows[] = {
        {"a pipe without a writer", fifo, records::limits::kRecordFile, true, ioerror::kNotRegularFile},
        {"a link to a device", zero, records::limits::kDocument, true, ioerror::kNotRegularFile},
        {"a folder", folder, records::limits::kRecordFile, true, ioerror::kNotRegularFile},
        {"a link that leads nowhere", dangling, records::limits::kSettings, false, 0},
        {"a file beyond the limit", huge, records::limits::kRecordFile, true, EFBIG},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool exists = !row.exists;
        EXPECT_EQ(errorOf([&] { records::readWholeFile(row.path, &exists, row.limit); }), row.error);
        EXPECT_EQ(exists, row.exists);
        records::RecordFile file(10);
        EXPECT_EQ(errorOf([&] { file.read(row.path); }), row.error == EFBIG ? EFBIG : row.error);
        records::RecordFile piecewise(10);
        EXPECT_EQ(errorOf([&] { piecewise.readEach(row.path, [](QByteArrayView) {}); }), row.error);
        EXPECT_EQ(piecewise.lastLoadIncomplete(row.path), row.error != 0);
    }
}

TEST(Records, ReadingRecordByRecordGivesWhatTheWholeReadGives)
{
    // The pieces hold whole records (65,280 bytes of 272-byte records): records up to, at and past a
    // piece's end, and a file that ends inside a record.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    const struct {
        const char* name;
        qsizetype bytes;
    } rows[] = {
        {"empty", 0},           {"one record", 272},          {"a byte short of a record", 271},
        {"one piece", 240 * 272}, {"a piece and a record", 241 * 272}, {"three pieces and a tail", 720 * 272 + 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes(row.bytes, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 272);
        records::saveAtomically(path, bytes);
        records::RecordFile whole(272), piecewise(272);
        const records::RecordFile::Contents expected = whole.read(path);
        QByteArray seen;
        const records::RecordFile::Contents got =
            piecewise.readEach(path, [&](QByteArrayView record) { seen += record.toByteArray(); });
        EXPECT_EQ(got.records, expected.records);
        EXPECT_EQ(got.tail, expected.tail);
        EXPECT_EQ(seen, expected.data.left(expected.records * 272));
        EXPECT_EQ(piecewise.lastLoadIncomplete(path), whole.lastLoadIncomplete(path));
    }
    records::RecordFile none(272);
    EXPECT_EQ(none.readEach(dir.filePath(QStringLiteral("missing.dat")), [](QByteArrayView) { ADD_FAILURE(); }).records, 0);
}

TEST(Records, TheSizeLimitHoldsToTheByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inf.dat"));
    records::saveAtomically(path, QByteArray(100, 'x'));
    EXPECT_EQ(records::readWholeFile(path, nullptr, 100).size(), 100);
    try {
        records::readWholeFile(path, nullptr, 99);
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.systemError(), EFBIG);
        EXPECT_EQ(e.path(), path);
        EXPECT_TRUE(e.message().startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")));
    }
    records::RecordFile small(10, 99);
    EXPECT_EQ(errorOf([&] { small.read(path); }), EFBIG);
    // A file not read whole is kept before it is replaced.
    EXPECT_TRUE(small.lastLoadIncomplete(path));
}

} // namespace
