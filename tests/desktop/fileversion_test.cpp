// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fileversion.h"
#include "desktop/versionrecord.h"
#include "platform/paths.h"
#include "tests/support/bytefolder.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct ProgramCase {
    const char* name;
    const char* path; // empty when the program is not part of this build
    const char* text;
    uint16_t major, minor, release, build;
};

#ifndef ZORVANIK_EXECUTABLE
#define ZORVANIK_EXECUTABLE ""
#endif
#ifndef REMINDER_EXECUTABLE
#define REMINDER_EXECUTABLE ""
#endif
#ifndef MENINY_EXECUTABLE
#define MENINY_EXECUTABLE ""
#endif

class ProgramVersionTest : public ::testing::TestWithParam<ProgramCase>
{
};

TEST_P(ProgramVersionTest, IsReadFromTheExecutableFile)
{
    const ProgramCase& c = GetParam();
    if (*c.path == 0)
        GTEST_SKIP() << c.name << " is not built in this tree";
    TrsFileVersion v;
    ASSERT_TRUE(v.Load(QString::fromUtf8(c.path))) << c.path;
    EXPECT_EQ(v.VersionText, QString::fromLatin1(c.text));
    EXPECT_EQ(v.Major, c.major);
    EXPECT_EQ(v.Minor, c.minor);
    EXPECT_EQ(v.Release, c.release);
    EXPECT_EQ(v.Build, c.build);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramVersionTest,
                         ::testing::Values(ProgramCase{"zorvanik", ZORVANIK_EXECUTABLE, "2.0.6", 2, 0, 6, 55},
                                           ProgramCase{"reminder", REMINDER_EXECUTABLE, "1.0.1", 1, 0, 1, 49},
                                           ProgramCase{"meniny", MENINY_EXECUTABLE, "1.0.0", 1, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record of a version, built at run time so that this test program itself carries none.
QByteArray recordOf(uint16_t major, uint16_t minor, uint16_t release, uint16_t build)
{
    volatile uint16_t parts[4] = {major, minor, release, build};
    const auto r = versionrecord::makeRecord({parts[0], parts[1], parts[2], parts[3]});
    return QByteArray(reinterpret_cast<const char*>(r.data()), qsizetype(r.size()));
}

class FileVersionFiles : public ::testing::Test
{
protected:
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        writeFile(path, bytes);
        return path;
    }
    ByteFolder dir;
};

struct FileCase {
    const char* name;
    QByteArray (*bytes)();
    bool loads;
    const char* text;
    uint16_t build;
};

QByteArray garbage(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random());
    return bytes;
}

const FileCase kFiles[] = {
    {"Empty", [] { return QByteArray(); }, false, "", 0},
    {"Garbage", [] { return garbage(300000, 1); }, false, "", 0},
    {"RecordInGarbage", [] { return garbage(5000, 2) + recordOf(1, 0, 1, 49) + garbage(5000, 3); }, true,
     "1.0.1", 49},
    {"ZeroVersionStillCounts", [] { return recordOf(0, 0, 0, 0); }, true, "0.0.0", 0},
    {"LargestNumbers", [] { return recordOf(65535, 65535, 65535, 65535); }, true, "65535.65535.65535", 65535},
    {"TruncatedRecordAtTheEnd", [] { return garbage(100, 4) + recordOf(2, 0, 6, 55).left(27); }, false, "",
     0},
    {"MarkerOnly", [] { return recordOf(2, 0, 6, 55).left(16); }, false, "", 0},
    {"DamagedRecord",
     [] {
         QByteArray r = recordOf(2, 0, 6, 55);
         r[18] = char(r[18] ^ 1);
         return r;
     },
     false, "", 0},
    {"DamagedRecordThenGoodOne",
     [] {
         QByteArray bad = recordOf(9, 9, 9, 9);
         bad[25] = char(bad[25] ^ 0x40);
         return bad + recordOf(2, 0, 6, 55);
     },
     true, "2.0.6", 55},
    {"FirstOfTwoRecords", [] { return recordOf(1, 2, 3, 4) + recordOf(5, 6, 7, 8); }, true, "1.2.3", 4},
    // The file is read in pieces of 1 MiB: a record across the border of two pieces is found whole.
    {"RecordAcrossPieces", [] { return QByteArray((1 << 20) - 10, '\0') + recordOf(3, 1, 4, 15); }, true,
     "3.1.4", 15},
    {"RecordAfterFirstPiece", [] { return QByteArray((1 << 20) + 7, 'x') + recordOf(3, 1, 4, 16); }, true,
     "3.1.4", 16},
};

TEST_F(FileVersionFiles, ReadsOnlyWholeValidRecords)
{
    for (const FileCase& c : kFiles) {
        TrsFileVersion v;
        v.Major = 7; // a failed Load leaves the object cleared
        v.VersionText = QStringLiteral("stale");
        EXPECT_EQ(v.Load(write(c.name, c.bytes())), c.loads) << c.name;
        EXPECT_EQ(v.VersionText, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(v.Build, c.build) << c.name;
        if (!c.loads) {
            EXPECT_EQ(v.Major, 0) << c.name;
            EXPECT_EQ(v.Minor, 0) << c.name;
            EXPECT_EQ(v.Release, 0) << c.name;
        }
    }
}

// The about box reads the program's own file: under a folder whose name is not UTF-8 too.
TEST_F(FileVersionFiles, AProgramInAFolderThatIsNotUtf8HasItsVersion)
{
    const QByteArray folder = QFile::encodeName(dir.path()) + "/Zorvan\xedk";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray program = folder + "/zorvanik";
    const QByteArray bytes = QByteArray(100, 'x') + recordOf(2, 0, 6, 55);
    const int fd = ::open(program.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
    TrsFileVersion v;
    EXPECT_TRUE(v.Load(paths::decode(program)));
    EXPECT_EQ(v.VersionText, QStringLiteral("2.0.6"));
}

TEST_F(FileVersionFiles, MissingFileDirectoryAndDeviceGiveNoVersion)
{
    TrsFileVersion v;
    EXPECT_FALSE(v.Load(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(v.Load(dir.path()));
    EXPECT_FALSE(v.Load(QString()));
    EXPECT_FALSE(v.Load(QStringLiteral("/dev/zero"))); // would never end if read
    EXPECT_TRUE(v.VersionText.isEmpty());
    EXPECT_EQ(v.Build, 0);
}

// This test program links the reader of records but carries no record of its own.
TEST(FileVersion, ProgramWithoutARecordHasNoVersion)
{
    TrsFileVersion v;
    EXPECT_FALSE(v.Load(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))));
    EXPECT_EQ(v.VersionText, QString());
}

TEST(FileVersion, CreatedAndClearedEmpty)
{
    TrsFileVersion v;
    EXPECT_TRUE(v.VersionText.isEmpty());
    EXPECT_EQ(v.Major + v.Minor + v.Release + v.Build, 0);
    v.Major = 1;
    v.Build = 2;
    v.VersionText = QStringLiteral("1.0.0");
    v.Clear();
    EXPECT_TRUE(v.VersionText.isEmpty());
    EXPECT_EQ(v.Major + v.Build, 0);
}

} // namespace
