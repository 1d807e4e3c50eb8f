// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save that runs out of room throws IoError with the system's message and leaves the old file whole,
// for each of the user's four files: under a file size limit that stops the write part-way, and on a
// tmpfs that is really full. Afterwards, with room again, the same save writes everything the user had.
#include "platform/ioerror.h"
#include "tests/reliability/child.h"
#include "tests/reliability/scene.h"
#include "tests/reliability/tmpfs.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>

namespace
{

// What a child found, as "key: value" lines.
class Report
{
public:
    void set(const char* key, const QByteArray& value) { m_text += QByteArray(key) + ": " + value + '\n'; }
    QByteArray text() const { return m_text; }

    static QMap<QByteArray, QByteArray> parse(const QByteArray& text)
    {
        QMap<QByteArray, QByteArray> values;
        for (const QByteArray& line : text.split('\n')) {
            const qsizetype colon = line.indexOf(": ");
            if (colon > 0)
                values.insert(line.left(colon), line.mid(colon + 2));
        }
        return values;
    }

private:
    QByteArray m_text;
};

QByteArray attempt(Scene& scene)
{
    try {
        scene.subject().saveNew();
        return "saved";
    } catch (const IoError& e) {
        return "IoError: " + e.message().toUtf8().replace('\n', ' ');
    }
}

// The other files of the folder, each with what it holds: "notes.dat.damaged=old".
QByteArray listing(Scene& scene, const QStringList& skip = {})
{
    QByteArrayList entries;
    QDir dir(scene.folder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name == QFileInfo(scene.path()).fileName() || skip.contains(name))
            continue;
        const QByteArray bytes = readFile(dir.filePath(name));
        const char* what = bytes == scene.oldBytes() ? "old" : bytes == scene.newBytes() ? "new" : "other";
        entries.append(name.toUtf8() + '=' + what);
    }
    return entries.join(' ');
}

QByteArray systemMessage(int error)
{
    return QByteArray(std::strerror(error));
}

QByteArray nativePath(const Scene& scene)
{
    return QDir::toNativeSeparators(scene.path()).toUtf8();
}

// ---------------------------------------------------------------------------------------------------
// A file size limit (RLIMIT_FSIZE, SIGXFSZ ignored): the write fails with EFBIG where the limit is.

enum class Limit {
    Nothing,       // not even the first byte fits
    Half,          // half of the new version
    AllButOneByte, // the last byte does not fit
};

struct LimitRow {
    const char* name;
    FileKind kind;
    Size size;
    Limit limit;
};

// Test names show the row's name, not its bytes.
void PrintTo(const LimitRow& row, std::ostream* out)
{
    *out << row.name;
}

const LimitRow kLimitRows[] = {
    {"NotesNothingFits", FileKind::Notes, Size::Large, Limit::Nothing},
    {"NotesHalfFits", FileKind::Notes, Size::Large, Limit::Half},
    {"NotesAllButTheLastByteFit", FileKind::Notes, Size::Large, Limit::AllButOneByte},
    {"AlertsNothingFits", FileKind::Alerts, Size::Large, Limit::Nothing},
    {"AlertsHalfFits", FileKind::Alerts, Size::Large, Limit::Half},
    {"AlertsAllButTheLastByteFit", FileKind::Alerts, Size::Large, Limit::AllButOneByte},
    {"InformationsNothingFits", FileKind::Informations, Size::Large, Limit::Nothing},
    {"InformationsHalfFits", FileKind::Informations, Size::Large, Limit::Half},
    {"InformationsAllButTheLastByteFit", FileKind::Informations, Size::Large, Limit::AllButOneByte},
    {"SettingsNothingFits", FileKind::Settings, Size::Large, Limit::Nothing},
    {"SettingsHalfFits", FileKind::Settings, Size::Large, Limit::Half},
    {"SettingsAllButTheLastByteFit", FileKind::Settings, Size::Large, Limit::AllButOneByte},
    // Smaller than Qt's write buffer: the write seems to succeed and the failure comes at the commit.
    {"BufferedNotesHalfFits", FileKind::Notes, Size::Tiny, Limit::Half},
    {"BufferedAlertsHalfFits", FileKind::Alerts, Size::Tiny, Limit::Half},
    {"BufferedInformationsHalfFits", FileKind::Informations, Size::Tiny, Limit::Half},
    {"BufferedSettingsAllButTheLastByteFit", FileKind::Settings, Size::Tiny, Limit::AllButOneByte},
};

rlim_t limitFor(Limit limit, qsizetype size)
{
    switch (limit) {
    case Limit::Nothing:
        return 0;
    case Limit::Half:
        return rlim_t(size / 2);
    case Limit::AllButOneByte:
        return rlim_t(size - 1);
    }
    return 0;
}

// In the child: the save under the limit, what it left, then the same save with the limit lifted.
QByteArray saveUnderLimit(Scene& scene, rlim_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return "setrlimit failed";
    Report report;
    report.set("first", attempt(scene));
    report.set("state", stateName(scene.state()));
    report.set("listing", listing(scene));
    setrlimit(RLIMIT_FSIZE, &saved);
    report.set("second", attempt(scene));
    report.set("state after", stateName(scene.state()));
    return report.text();
}

class SaveUnderFileSizeLimit : public testing::TestWithParam<LimitRow>
{
};

TEST_P(SaveUnderFileSizeLimit, ThrowsTheSystemsMessageAndKeepsTheOldFile)
{
    Scene scene(GetParam().kind, GetParam().size, Start::Old);
    ASSERT_TRUE(scene.valid());
    const rlim_t limit = limitFor(GetParam().limit, scene.newBytes().size());

    Child child([&] { return saveUnderLimit(scene, limit); });
    const Child::Result result = child.wait();
    ASSERT_FALSE(result.killed) << "signal " << result.signal;
    const auto report = Report::parse(result.report);
    SCOPED_TRACE(result.report.toStdString());

    EXPECT_TRUE(report["first"].startsWith("IoError: " + nativePath(scene) + ": "))
        << "the message names the file";
    EXPECT_GT(report["first"].size(), ("IoError: " + nativePath(scene) + ": ").size()) << "and tells why";
    // Also when the limit is reached part-way: write() first takes what fits and returns a short count,
    // and only the next write() tells the reason, which is what the user must be shown.
    EXPECT_TRUE(report["first"].contains(systemMessage(EFBIG))) << "the message is the system's";
    EXPECT_EQ(report["state"], "old");
    EXPECT_EQ(report["listing"], "") << "nothing is left beside the file";
    EXPECT_EQ(report["second"], "saved");
    EXPECT_EQ(report["state after"], "new");
    EXPECT_EQ(scene.subject().reload(scene.path()), Version::New);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveUnderFileSizeLimit, testing::ValuesIn(kLimitRows),
                         [](const testing::TestParamInfo<LimitRow>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------
// A damaged file (its last record cut off) is copied aside before the first save over it. When the
// disk fills during the copy or during the save, the damaged original stays as it was, and a later
// save with room keeps a whole copy of it.

struct DamagedRow {
    const char* name;
    FileKind kind;
    bool copyFits; // the copy of the damaged file fits, the save after it does not
};

void PrintTo(const DamagedRow& row, std::ostream* out)
{
    *out << row.name;
}

const DamagedRow kDamagedRows[] = {
    {"NotesCopyDoesNotFit", FileKind::Notes, false},
    {"NotesCopyFitsSaveDoesNot", FileKind::Notes, true},
    {"AlertsCopyDoesNotFit", FileKind::Alerts, false},
    {"AlertsCopyFitsSaveDoesNot", FileKind::Alerts, true},
    {"InformationsCopyDoesNotFit", FileKind::Informations, false},
    {"InformationsCopyFitsSaveDoesNot", FileKind::Informations, true},
};

class DamagedFileUnderFileSizeLimit : public testing::TestWithParam<DamagedRow>
{
};

TEST_P(DamagedFileUnderFileSizeLimit, TheDamagedOriginalIsNeverLost)
{
    Scene scene(GetParam().kind, Size::Large, Start::Damaged);
    ASSERT_TRUE(scene.valid());
    const qsizetype oldSize = scene.oldBytes().size();
    ASSERT_GT(scene.newBytes().size(), oldSize);
    const rlim_t limit =
        GetParam().copyFits ? rlim_t(oldSize + (scene.newBytes().size() - oldSize) / 2) : rlim_t(oldSize / 2);
    const QByteArray copy = (QFileInfo(scene.path()).fileName() + QStringLiteral(".damaged")).toUtf8();

    Child child([&] { return saveUnderLimit(scene, limit); });
    const Child::Result result = child.wait();
    ASSERT_FALSE(result.killed) << "signal " << result.signal;
    const auto report = Report::parse(result.report);
    SCOPED_TRACE(result.report.toStdString());

    EXPECT_TRUE(report["first"].startsWith("IoError: "));
    EXPECT_TRUE(report["first"].contains(nativePath(scene))) << "the message names the file";
    EXPECT_EQ(report["state"], "old") << "the damaged original is untouched";
    EXPECT_EQ(report["listing"], GetParam().copyFits ? copy + "=old" : QByteArray())
        << "a copy is whole or not there";
    EXPECT_EQ(report["second"], "saved");
    EXPECT_EQ(report["state after"], "new");
    EXPECT_EQ(listing(scene), copy + "=old") << "one whole copy of the damaged original";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileUnderFileSizeLimit, testing::ValuesIn(kDamagedRows),
                         [](const testing::TestParamInfo<DamagedRow>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------
// A full disk: a 64 KiB tmpfs over the data folder (in the child's own mount namespace) holding the
// old file, filled to the last byte; the save fails with ENOSPC.

struct FullDiskRow {
    const char* name;
    FileKind kind;
};

void PrintTo(const FullDiskRow& row, std::ostream* out)
{
    *out << row.name;
}

const FullDiskRow kFullDiskRows[] = {
    {"Notes", FileKind::Notes},
    {"Alerts", FileKind::Alerts},
    {"Informations", FileKind::Informations},
    {"Settings", FileKind::Settings},
};

constexpr qint64 kDiskBytes = 64 * 1024;

QByteArray saveOnFullDisk(Scene& scene)
{
    std::string why = tmpfs::enterPrivateMounts();
    if (why.empty())
        why = tmpfs::mount(scene.folder(), kDiskBytes);
    if (!why.empty())
        return QByteArray("skip: ") + why.c_str();
    Report report;
    scene.restore(); // the old version, on the tmpfs
    report.set("old", stateName(scene.state()));
    const QString filler = scene.folder() + QStringLiteral("/filler");
    report.set("filled", QByteArray::number(tmpfs::fill(filler)));
    report.set("first", attempt(scene));
    report.set("state", stateName(scene.state()));
    report.set("listing", listing(scene, {QStringLiteral("filler")}));
    QFile::remove(filler);
    report.set("second", attempt(scene));
    report.set("state after", stateName(scene.state()));
    report.set("reload after", scene.subject().reload(scene.path()) == Version::New ? "new" : "not new");
    tmpfs::unmount(scene.folder());
    return report.text();
}

class SaveOnFullDisk : public testing::TestWithParam<FullDiskRow>
{
};

TEST_P(SaveOnFullDisk, ThrowsNoSpaceAndKeepsTheOldFile)
{
    Scene scene(GetParam().kind, Size::Small, Start::Old);
    ASSERT_TRUE(scene.valid());
    ASSERT_LT(scene.oldBytes().size() + scene.newBytes().size(), kDiskBytes - 8192)
        << "both fit an empty disk";

    Child child([&] { return saveOnFullDisk(scene); });
    const Child::Result result = child.wait();
    ASSERT_FALSE(result.killed) << "signal " << result.signal;
    if (result.report.startsWith("skip: "))
        GTEST_SKIP() << "this process may not mount a tmpfs (" << result.report.mid(6).toStdString() << ")";
    const auto report = Report::parse(result.report);
    SCOPED_TRACE(result.report.toStdString());

    EXPECT_EQ(report["old"], "old");
    EXPECT_GT(report["filled"].toLongLong(), 0);
    EXPECT_TRUE(report["first"].startsWith("IoError: "));
    EXPECT_TRUE(report["first"].contains(nativePath(scene))) << "the message names the file";
    EXPECT_TRUE(report["first"].contains(systemMessage(ENOSPC))) << "the message is the system's";
    EXPECT_EQ(report["state"], "old");
    EXPECT_EQ(report["listing"], "") << "nothing is left beside the file";
    EXPECT_EQ(report["second"], "saved") << "with room again the same save succeeds";
    EXPECT_EQ(report["state after"], "new");
    EXPECT_EQ(report["reload after"], "new");
    EXPECT_EQ(scene.state(), Scene::State::Old) << "the mount was the child's own";
}

INSTANTIATE_TEST_SUITE_P(Files, SaveOnFullDisk, testing::ValuesIn(kFullDiskRows),
                         [](const testing::TestParamInfo<FullDiskRow>& info) { return info.param.name; });

} // namespace
