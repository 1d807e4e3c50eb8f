// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration read ahead: fontconfig's reading of its files leaves the main thread, and
// the first text measures the same.
#include "platform/earlythread.h"
#include "platform/fontwarmup.h"
#include "tests/support/cputime.h"
#include "tests/support/nothreads.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{

struct Probe {
    double mainThreadMs = -1;
    int height = -1;
};

// One start of the probe program (a process of its own: fontconfig starts once per process).
Probe runProbe(const char* mode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FONTWARMUP_PROBE), {QString::fromLatin1(mode)});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QStringList words = QString::fromLatin1(p.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 2)
        return {};
    return {words.at(0).toDouble(), words.at(1).toInt()};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The main thread's processor time to the first text, with and without the early start, in turns:
// fontconfig's configuration and caches are most of it (several milliseconds), so reading them ahead
// must save a good part, however busy the machine (processor time of the thread, not wall time).
TEST(FontWarmUp, TheFirstTextCostsTheMainThreadLessAndMeasuresTheSame)
{
    // Under the sanitizers the application's own start outweighs fontconfig's, and the two vary with
    // the machine's load more than by what is measured (it failed there four runs in a row at a load of
    // 20, and passed in the normal build).
    if (kSanitizedBuild)
        GTEST_SKIP() << "times of a sanitizer build say nothing";
    std::vector<double> early, late;
    for (int round = 0; round < 5; ++round) {
        const Probe e = runProbe("early");
        const Probe l = runProbe("late");
        ASSERT_GE(e.mainThreadMs, 0) << "the probe did not run (read ahead)";
        ASSERT_GE(l.mainThreadMs, 0) << "the probe did not run";
        EXPECT_EQ(e.height, l.height) << "the same font, the same height";
        early.push_back(e.mainThreadMs);
        late.push_back(l.mainThreadMs);
    }
    EXPECT_LT(median(early), 0.85 * median(late))
        << "main thread to the first text: read ahead " << median(early) << " ms, without " << median(late) << " ms";
}

TEST(FontWarmUp, WithoutAThreadTheProgramStartsAllTheSame)
{
    // A user at the process limit: the reading ahead is left out, and Qt reads the configuration itself.
    const WithoutThreads result = runWithoutThreads([] {
        FontWarmUp fonts;
        fonts.wait();
        int done = 0;
        std::thread none = startEarly([&done] { done = 1; });
        return !none.joinable() && done == 0;
    });
    if (result == WithoutThreads::NotPossibleHere)
        GTEST_SKIP() << "the process limit does not hold here";
    EXPECT_EQ(result, WithoutThreads::Passed);
    // With threads to be had, the work is done on one.
    int done = 0;
    std::thread one = startEarly([&done] { done = 1; });
    ASSERT_TRUE(one.joinable());
    one.join();
    EXPECT_EQ(done, 1);
}

} // namespace
