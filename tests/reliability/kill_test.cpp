// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any instant leaves the old file or the new one, whole, for each of the user's four
// files and the program's own saver. Two ways to kill: at measured delays after the save starts, from
// the parent; and at each C library call of the save, from inside the child (see hooks.h). Last, each
// of those calls made to fail, as on a failing disk.
#include "platform/ioerror.h"
#include "tests/reliability/child.h"
#include "tests/reliability/hooks.h"
#include "tests/reliability/scene.h"

#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <signal.h>

namespace
{

struct Row {
    const char* name;
    FileKind kind;
};

// Test names show the row's name, not its bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const Row kRows[] = {
    {"Notes", FileKind::Notes},
    {"Alerts", FileKind::Alerts},
    {"Informations", FileKind::Informations},
    {"Settings", FileKind::Settings},
};

std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// The child that saves the new version and nothing else.
QByteArray saveNew(Scene& scene)
{
    scene.subject().saveNew();
    return "saved";
}

void spinFor(std::chrono::nanoseconds delay)
{
    // A busy wait: sleeping would round the shorter delays up to the scheduler's tick.
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
    }
}

struct Tally {
    int old = 0, fresh = 0, missing = 0, torn = 0, finished = 0, leftoverComplete = 0, leftoverPartial = 0;
    void count(Scene::State state)
    {
        switch (state) {
        case Scene::State::Old:
            ++old;
            break;
        case Scene::State::New:
            ++fresh;
            break;
        case Scene::State::Missing:
            ++missing;
            break;
        case Scene::State::Torn:
            ++torn;
            break;
        }
    }
    void count(const Scene::Leftovers& leftovers)
    {
        leftoverComplete += int(leftovers.complete.size());
        leftoverPartial += int(leftovers.partial.size());
    }
    std::string text() const
    {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%d old, %d new, %d missing, %d torn; leftovers: %d whole, %d partial", old, fresh,
                      missing, torn, leftoverComplete, leftoverPartial);
        return line;
    }
};

// The file after a kill: one version whole, and the program's loader reads that same version.
void expectWhole(Scene& scene, Scene::State state, const std::string& where)
{
    EXPECT_NE(state, Scene::State::Torn) << where;
    if (state == Scene::State::Old)
        EXPECT_EQ(scene.subject().reload(scene.path()), Version::Old) << where;
    if (state == Scene::State::New)
        EXPECT_EQ(scene.subject().reload(scene.path()), Version::New) << where;
}

class KillDuringSave : public testing::TestWithParam<Row>
{
};

TEST_P(KillDuringSave, AtAnyDelayTheFileIsTheOldOrTheNewVersion)
{
    Scene scene(GetParam().kind, Size::Large, Start::Old);
    ASSERT_TRUE(scene.valid());
    // How long the save takes in a child (longer than in the parent: the child's memory is copied on
    // its first write), then kills from the instant the save starts to half as long again past its end.
    Child calibration([&] {
        const auto start = std::chrono::steady_clock::now();
        scene.subject().saveNew();
        return QByteArray::number(qint64((std::chrono::steady_clock::now() - start).count()));
    });
    const Child::Result timed = calibration.wait();
    ASSERT_FALSE(timed.killed);
    scene.restore();
    const double childSeconds = timed.report.toLongLong() / 1e9;
    ASSERT_GT(childSeconds, 0) << timed.report.toStdString();
    constexpr int kPoints = 48;
    const double span = 1.5 * childSeconds;
    Tally tally;
    int kills = 0;
    const auto killAfter = [&](double seconds) {
        const auto delay = std::chrono::nanoseconds(std::int64_t(seconds * 1e9));
        const std::string where = "delay " + std::to_string(delay.count()) + " ns";
        Child child([&] { return saveNew(scene); });
        ASSERT_TRUE(child.forked());
        ASSERT_TRUE(child.waitUntilStarted());
        spinFor(delay);
        const Child::Result result = child.kill();
        ++kills;
        if (!result.killed) {
            ++tally.finished;
            EXPECT_EQ(result.report, "saved") << where;
        }
        const Scene::State state = scene.state();
        tally.count(state);
        expectWhole(scene, state, where);
        tally.count(scene.sweep());
        scene.restore();
    };
    for (int i = 0; i < kPoints; ++i)
        killAfter(span * i / (kPoints - 1));
    // On a busy machine the children may all be slower than the calibration: a few longer delays, so
    // that the sweep reaches past the end of the save.
    for (int extra = 1; tally.finished < 3 && extra <= 12; ++extra)
        killAfter(span * (1 + 0.5 * extra));
    std::printf(
        "[ figures  ] %s, %lld bytes, save %.2f ms (%.2f ms in a child): %d kills over 0..%.2f ms, %d "
        "saves finished first: %s\n",
        fileNameOf(GetParam().kind), static_cast<long long>(scene.newBytes().size()),
        scene.saveSeconds() * 1e3, childSeconds * 1e3, kills, span * 1e3, tally.finished,
        tally.text().c_str());
    EXPECT_EQ(tally.torn, 0);
    EXPECT_EQ(tally.leftoverPartial, 0);
}

// The call that makes the new version the file: the last link or rename that succeeded.
int publishingCall(const std::vector<hooks::Call>& calls)
{
    int at = -1;
    for (int i = 0; i < int(calls.size()); ++i)
        if ((calls[size_t(i)].name == "linkat" || calls[size_t(i)].name.rfind("rename", 0) == 0) &&
            calls[size_t(i)].result == 0)
            at = i;
    return at;
}

struct Point {
    int call;
    hooks::Phase phase;
};

std::vector<Point> killPoints(const std::vector<hooks::Call>& calls)
{
    std::vector<Point> points;
    for (int i = 0; i < int(calls.size()); ++i) {
        points.push_back({i, hooks::Phase::Before});
        if (calls[size_t(i)].name == "write" && calls[size_t(i)].result > 1)
            points.push_back({i, hooks::Phase::Midway});
        points.push_back({i, hooks::Phase::After});
    }
    return points;
}

const char* phaseName(hooks::Phase phase)
{
    return phase == hooks::Phase::Before   ? "before"
           : phase == hooks::Phase::Midway ? "midway through"
                                           : "after";
}

// Kills the child inside each call of the save: before the call that publishes the new version the
// file is the old one (or still missing), from then on the new one.
// With saveAgain, each kill is followed by an ordinary save, as the next run of the program makes, and
// what is left beside the file is counted after that save.
void killAtEveryCall(Scene& scene, Tally* tally, std::vector<std::string>* leftovers, bool saveAgain = false)
{
    const std::vector<hooks::Call> calls = traceOfSave(scene);
    ASSERT_FALSE(calls.empty());
    const int publishing = publishingCall(calls);
    ASSERT_GE(publishing, 0) << hooks::describe(calls);
    std::printf("[ figures  ] %s, %s: %s\n", QFileInfo(scene.path()).fileName().toLocal8Bit().constData(),
                scene.oldBytes().isEmpty() ? "first save" : "replacing the file",
                hooks::describe(calls).c_str());
    for (const Point& point : killPoints(calls)) {
        const std::string where = std::string("killed ") + phaseName(point.phase) + " call " +
                                  std::to_string(point.call) + " (" + calls[size_t(point.call)].name + ")";
        Child child([&] {
            hooks::arm({point.call, point.phase});
            scene.subject().saveNew();
            hooks::disarm();
            return QByteArray("saved");
        });
        const Child::Result result = child.wait();
        EXPECT_TRUE(result.killed && result.signal == SIGKILL) << where << ": the save ran to its end";
        const Scene::State state = scene.state();
        tally->count(state);
        expectWhole(scene, state, where);
        const bool published =
            point.call > publishing || (point.call == publishing && point.phase == hooks::Phase::After);
        const Scene::State expected = published                    ? Scene::State::New
                                      : scene.oldBytes().isEmpty() ? Scene::State::Missing
                                                                   : Scene::State::Old;
        EXPECT_EQ(stateName(state), std::string(stateName(expected))) << where;
        if (saveAgain) {
            Child next([&] {
                scene.subject().saveNew();
                return QByteArray("saved");
            });
            EXPECT_FALSE(next.wait().killed) << where << ": the next save";
            EXPECT_STREQ(stateName(scene.state()), "new") << where << ": the next save";
        }
        const Scene::Leftovers left = scene.sweep();
        tally->count(left);
        for (const QString& name : left.complete + left.partial)
            leftovers->push_back(where + ": " + name.toStdString());
        scene.restore();
    }
}

TEST_P(KillDuringSave, KilledInsideEachCallOfTheSaveTheFileIsTheOldOrTheNewVersion)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    for (const Start start : {Start::Old, Start::Missing}) {
        Scene scene(GetParam().kind, Size::Large, start);
        ASSERT_TRUE(scene.valid());
        Tally tally;
        std::vector<std::string> leftovers;
        killAtEveryCall(scene, &tally, &leftovers);
        std::printf("[ figures  ] %s: %d kill points: %s\n", fileNameOf(GetParam().kind),
                    tally.old + tally.fresh + tally.missing + tally.torn, tally.text().c_str());
        EXPECT_EQ(tally.torn, 0);
        // A temporary file that outlives a kill must at least be the new version whole.
        EXPECT_EQ(tally.leftoverPartial, 0);
    }
}

// A save names its finished temporary file (".notes.dat.saving-AbC123") and then renames it over the
// file. A kill between the two leaves that file behind, a whole copy of the new version; the next save
// of the same file removes it, so crashes never pile up copies beside the user's file.
TEST_P(KillDuringSave, ALeftoverOfAKilledSaveIsRemovedByTheNextSave)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    Scene scene(GetParam().kind, Size::Large, Start::Old);
    ASSERT_TRUE(scene.valid());
    Tally tally;
    std::vector<std::string> leftovers;
    killAtEveryCall(scene, &tally, &leftovers, true);
    EXPECT_TRUE(leftovers.empty()) << [&] {
        std::string text;
        for (const std::string& line : leftovers)
            text += line + "\n";
        return text;
    }();
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringSave, testing::ValuesIn(kRows), rowName);

// A call of the save that fails, as on a failing disk: either the save throws IoError with the system's
// message and the file stays the old version, or Qt finds another way (it tries a second temporary name
// when linking the first one fails) and the file is the new version; nothing is left beside it.

// The sync of the new file's data, before it is published. (The folder is synced after the rename as
// well, for the new name; the file is then already in place, so that sync cannot undo the save.)
bool isDataSync(const hooks::Call& call)
{
    return call.name == "fdatasync";
}

class FailingCallInSave : public testing::TestWithParam<Row>
{
};

TEST_P(FailingCallInSave, TheSaveThrowsTheSystemsMessageAndTheOldFileStays)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    Scene scene(GetParam().kind, Size::Large, Start::Old);
    ASSERT_TRUE(scene.valid());
    const std::vector<hooks::Call> calls = traceOfSave(scene);
    ASSERT_FALSE(calls.empty());
    const std::string eio = std::strerror(EIO);
    int thrown = 0, saved = 0;
    for (int i = 0; i < int(calls.size()); ++i) {
        // A failing close() comes after the new version is complete; a failing data sync is below.
        if (calls[size_t(i)].name == "close" || isDataSync(calls[size_t(i)]))
            continue;
        const std::string where = "call " + std::to_string(i) + " (" + calls[size_t(i)].name + ") failing";
        const std::string outcome = saveWithFailingCall(scene, i);
        if (outcome == "saved") {
            ++saved;
            EXPECT_STREQ(stateName(scene.state()), "new") << where << ": the save succeeded";
        } else {
            ++thrown;
            EXPECT_EQ(outcome.rfind("IoError: ", 0), 0u) << where << ": " << outcome;
            EXPECT_NE(outcome.find(eio), std::string::npos) << where << ": " << outcome;
            EXPECT_STREQ(stateName(scene.state()), "old") << where;
        }
        const Scene::Leftovers left = scene.sweep();
        EXPECT_TRUE(left.complete.isEmpty() && left.partial.isEmpty())
            << where << ": " << (left.complete + left.partial).join(u' ').toStdString();
        scene.restore();
    }
    std::printf("[ figures  ] %s: %d calls made to fail: %d saves threw IoError, %d found another way\n",
                fileNameOf(GetParam().kind), thrown + saved, thrown, saved);
    EXPECT_GT(thrown, 0);
}

// When the disk reports an error as the new file is synced (EIO: the data may never reach it), the save
// fails and the old file stays.
TEST_P(FailingCallInSave, AFailedDataSyncFailsTheSave)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    Scene scene(GetParam().kind, Size::Large, Start::Old);
    ASSERT_TRUE(scene.valid());
    const std::vector<hooks::Call> calls = traceOfSave(scene);
    for (int i = 0; i < int(calls.size()); ++i) {
        if (!isDataSync(calls[size_t(i)]))
            continue;
        const std::string outcome = saveWithFailingCall(scene, i);
        EXPECT_EQ(outcome.rfind("IoError: ", 0), 0u) << calls[size_t(i)].name << " failing: " << outcome;
        EXPECT_STREQ(stateName(scene.state()), "old");
        scene.sweep();
        scene.restore();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FailingCallInSave, testing::ValuesIn(kRows), rowName);

} // namespace
