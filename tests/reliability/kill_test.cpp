// A save killed at any instant leaves the old file or the new one, whole, for each of the user's four
// files and the program's own saver. Two ways to kill: at measured delays after the save starts, from
// the parent; and at each C library call of the save, from inside the child (see hooks.h).
#include "child.h"
#include "hooks.h"
#include "scene.h"

#include <QDir>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>

namespace
{

struct Row {
    const char* name;
    FileKind kind;
};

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
    // From the instant the save starts to well past its end (the child's save is slower than the
    // parent's warm one: its memory is copied on first write).
    constexpr int kPoints = 48;
    const double span = 2.0 * scene.saveSeconds();
    Tally tally;
    for (int i = 0; i < kPoints; ++i) {
        const auto delay = std::chrono::nanoseconds(std::int64_t(span * 1e9 * i / (kPoints - 1)));
        Child child([&] { return saveNew(scene); });
        ASSERT_TRUE(child.forked());
        ASSERT_TRUE(child.waitUntilStarted());
        spinFor(delay);
        const Child::Result result = child.kill();
        if (!result.killed) {
            ++tally.finished;
            EXPECT_EQ(result.report, "saved") << "delay " << delay.count() << " ns";
        }
        const Scene::State state = scene.state();
        tally.count(state);
        expectWhole(scene, state, "delay " + std::to_string(delay.count()) + " ns");
        tally.count(scene.sweep());
        scene.restore();
    }
    std::printf(
        "[ figures  ] %s, %lld bytes, save %.2f ms: %d kills over 0..%.2f ms, %d saves finished first: %s\n",
        fileNameOf(GetParam().kind), static_cast<long long>(scene.newBytes().size()),
        scene.saveSeconds() * 1e3, kPoints, span * 1e3, tally.finished, tally.text().c_str());
    EXPECT_EQ(tally.torn, 0);
    EXPECT_EQ(tally.leftoverPartial, 0);
}

// Every call of the save, in order, as the hooks saw it in a child that was not killed.
std::vector<hooks::Call> traceOfSave(Scene& scene)
{
    Child child([&] {
        hooks::arm({});
        scene.subject().saveNew();
        hooks::disarm();
        return QByteArray::fromStdString(hooks::serialise(hooks::calls()));
    });
    const Child::Result result = child.wait();
    scene.restore();
    scene.sweep();
    return result.killed || result.exitCode != 0 ? std::vector<hooks::Call>{}
                                                 : hooks::deserialise(result.report.toStdString());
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
void killAtEveryCall(Scene& scene, Tally* tally, std::vector<std::string>* leftovers)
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

// QSaveFile replaces an existing file in two steps: it links its unnamed temporary file to a name
// beside the file ("notes.dat.AbC123"), then renames that over the file. A kill between the two leaves
// the temporary file behind, a whole copy of the new version that nothing ever removes; each such
// crash leaves one more (5 MB for a full notes file).
TEST_P(KillDuringSave, DISABLED_NoTemporaryFileOutlivesAKill)
{
    if (!hooks::available())
        GTEST_SKIP() << "the sanitizer's runtime owns the C library calls in this build";
    Scene scene(GetParam().kind, Size::Large, Start::Old);
    ASSERT_TRUE(scene.valid());
    Tally tally;
    std::vector<std::string> leftovers;
    killAtEveryCall(scene, &tally, &leftovers);
    EXPECT_TRUE(leftovers.empty()) << [&] {
        std::string text;
        for (const std::string& line : leftovers)
            text += line + "\n";
        return text;
    }();
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringSave, testing::ValuesIn(kRows), rowName);

} // namespace
