// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes session: every change starts from the file as it is, a damage is reported once, what could
// not be written is kept.
#include "tests/calendar/notes/exchange_fixture.h"

#include "calendar/notes/notessession.h"
#include "platform/ioerror.h"

#include "tests/support/nothreads.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/support/testfiles.h"

using notes::Answer;

namespace
{

Poznamky fileAt(const QString& path)
{
    Poznamky store;
    store.LoadFromFile(path);
    return store;
}

TEST(Session, ImportIntoAStoreNeverShownStillKeepsTheFilesNotes)
{
    Dir d;
    Poznamky before;
    before.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("kept")});
    before.SaveToFile(d.path("notes.dat"));

    NotesSession session(d.path("notes.dat"));
    const notes::CsvContents csv = notes::readCsv("2.1.2024;0;imported\r\n");
    EXPECT_FALSE(session.change([&](Poznamky& s) { notes::importCsv(s, csv.notes, everything(), {}); }));
    const Poznamky after = fileAt(d.path("notes.dat"));
    EXPECT_EQ(after.Count(), 2);
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("kept"));
}

TEST(Session, ANoteWrittenByAnotherInstanceSurvivesThisOnesChanges)
{
    // Two instances of the program on one notes.dat, the way the issue met it: B read the file (its
    // export dialog), A imported a note, then B imported another. Every kind of change of B, each on a
    // store that has not seen A's note, must keep it.
    struct Row {
        const char* name;
        std::function<std::optional<IoError>(NotesSession&)> changeOfB;
        int expected; // notes in the file after B's change
    } rows[] = {
        {"import of B",
         [](NotesSession& b) {
             const notes::CsvContents csv = notes::readCsv("3.1.2024;1;from B\r\n");
             return b.change([&](Poznamky& s) { notes::importCsv(s, csv.notes, everything(), {}); });
         },
         3},
        {"editor of B",
         [](NotesSession& b) {
             return b.change([](Poznamky& s) { s.SetNote({day(2024, 1, 3), notes::kPrivate, QStringLiteral("B")}); });
         },
         3},
        {"deletion of B",
         [](NotesSession& b) { return b.deleteNotes(Selection{true, true, QDate(2024, 1, 1), QDate(2024, 1, 1)}); },
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dir d;
        const QString path = d.path("notes.dat");
        Poznamky before;
        before.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("old")});
        before.SaveToFile(path);

        NotesSession a(path);
        NotesSession b(path);
        EXPECT_FALSE(a.refresh());
        EXPECT_FALSE(b.refresh());
        const notes::CsvContents csv = notes::readCsv("2.1.2024;0;from A\r\n");
        EXPECT_FALSE(a.change([&](Poznamky& s) { notes::importCsv(s, csv.notes, everything(), {}); }));
        EXPECT_FALSE(b.store().NoteExists(notes::kBusiness, day(2024, 1, 2))) << "B has not read it again";

        EXPECT_FALSE(row.changeOfB(b));
        const Poznamky after = fileAt(path);
        EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 2)), QStringLiteral("from A"));
        EXPECT_EQ(after.Count(), row.expected);
        EXPECT_EQ(b.store().Items(), after.Items()) << "B shows what it wrote";
        // And A, changing again from its own older copy, keeps B's change.
        EXPECT_FALSE(a.change([](Poznamky& s) { s.SetNote({day(2024, 1, 4), notes::kBusiness, QStringLiteral("A2")}); }));
        const Poznamky last = fileAt(path);
        EXPECT_EQ(last.Count(), row.expected + 1);
        EXPECT_EQ(last.GetNote(notes::kPrivate, day(2024, 1, 3)), after.GetNote(notes::kPrivate, day(2024, 1, 3)));
    }
}

TEST(Session, ChangesInterleavedFromTwoSessionsAllReachTheFile)
{
    Dir d;
    const QString path = d.path("notes.dat");
    NotesSession a(path);
    NotesSession b(path);
    for (int i = 0; i < 50; ++i) {
        NotesSession& s = i % 2 ? b : a;
        EXPECT_FALSE(s.change([i](Poznamky& st) {
            st.SetNote({day(2024, 1, 1) + i, uint8_t(i % 3 == 0), QStringLiteral("note %1").arg(i)});
        }));
    }
    // One of them removes the first ten days, the other edits a day the first removes.
    EXPECT_FALSE(a.deleteNotes(Selection{true, true, QDate(2024, 1, 1), QDate(2024, 1, 10)}));
    EXPECT_FALSE(b.change([](Poznamky& st) { st.SetNote({day(2024, 1, 20), notes::kBusiness, QStringLiteral("B")}); }));
    const Poznamky after = fileAt(path);
    EXPECT_EQ(after.Count(), 40);
    EXPECT_FALSE(after.NoteExists(notes::kPrivate, day(2024, 1, 1)));
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 20)), QStringLiteral("B"));
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 31)), QStringLiteral("note 30"));
}

TEST(Session, TheEditSeesTheFileAsItIsAfterARefresh)
{
    // The overwrite question of a CSV import is asked about the note the file holds now.
    Dir d;
    const QString path = d.path("notes.dat");
    NotesSession a(path);
    NotesSession b(path);
    EXPECT_FALSE(b.refresh());
    EXPECT_FALSE(a.change([](Poznamky& s) { s.SetNote({day(2024, 1, 2), notes::kPrivate, QStringLiteral("A's")}); }));
    EXPECT_FALSE(b.refresh());
    QString asked;
    const notes::CsvContents csv = notes::readCsv("2.1.2024;1;B's\r\n");
    EXPECT_FALSE(b.change([&](Poznamky& s) {
        notes::importCsv(s, csv.notes, everything(), [&](const QDate&, const QString& stored, const QString&) {
            asked = stored;
            return Answer::No;
        });
    }));
    EXPECT_EQ(asked, QStringLiteral("A's"));
    EXPECT_EQ(fileAt(path).GetNote(notes::kPrivate, day(2024, 1, 2)), QStringLiteral("A's"));
}

TEST(Session, AChangeIsNotWrittenOverAnotherHoldersChange)
{
    Dir d;
    const QString path = d.path("notes.dat");
    NotesSession session(path, 50);
    // Another program in the middle of its own change holds the folder's lock: this change is refused
    // after the wait, not written over it, and stays in the store for the next write.
    const int other = ::open(QFile::encodeName(d.dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    try {
        (void)session.change([](Poznamky& s) { s.SetNote({day(2024, 1, 2), notes::kPrivate, QStringLiteral("x")}); });
        ADD_FAILURE() << "written while another program held the lock";
    } catch (const IoError& e) {
        EXPECT_EQ(e.systemError(), EWOULDBLOCK);
        EXPECT_EQ(e.text(true), QStringLiteral("Súbor %1 sa nepodarilo uložiť: súbor práve mení iný program.").arg(path));
    }
    ::close(other);
    EXPECT_TRUE(session.unsaved());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(session.saveIfUnsaved());
    EXPECT_EQ(fileAt(path).GetNote(notes::kPrivate, day(2024, 1, 2)), QStringLiteral("x"));
}

TEST(Session, ADeletionIsWrittenAtOnceAndSurvivesTheNextRefresh)
{
    Dir d;
    Poznamky before;
    before.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("goes")});
    before.SetNote({day(2024, 1, 1), notes::kBusiness, QStringLiteral("stays")});
    before.SaveToFile(d.path("notes.dat"));

    NotesSession session(d.path("notes.dat"));
    EXPECT_FALSE(session.refresh());
    EXPECT_FALSE(session.deleteNotes(Selection{true, false, QDate(2024, 1, 1), QDate(2024, 1, 1)}));
    EXPECT_FALSE(session.refresh());
    EXPECT_FALSE(session.store().NoteExists(notes::kPrivate, day(2024, 1, 1)));
    EXPECT_TRUE(session.store().NoteExists(notes::kBusiness, day(2024, 1, 1)));
    EXPECT_FALSE(fileAt(d.path("notes.dat")).NoteExists(notes::kPrivate, day(2024, 1, 1)));
}

TEST(Session, ADamagedFileIsReportedOncePerChangeAndKeptAsideAtTheNextSave)
{
    Dir d;
    const QString path = d.path("notes.dat");
    Poznamky before;
    before.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("whole")});
    before.SaveToFile(path);
    QByteArray damaged = readFile(path) + QByteArray(100, 'x');
    writeFile(path, damaged);

    NotesSession session(path);
    EXPECT_TRUE(session.refresh().has_value());
    EXPECT_EQ(session.store().Count(), 1) << "the records read stay";
    EXPECT_FALSE(session.refresh().has_value()) << "the same failure is not shown again";
    EXPECT_FALSE(session.refresh().has_value());
    writeFile(path, damaged + "yy");
    EXPECT_TRUE(session.refresh().has_value()) << "a changed file is reported";

    EXPECT_FALSE(session.change([](Poznamky& s) { s.SetNote({day(2024, 1, 2), notes::kPrivate, QStringLiteral("new")}); }))
        << "reported already";
    EXPECT_EQ(readFile(path + ".damaged"), damaged + "yy");
    EXPECT_EQ(readFile(path).size(), 2 * 272);
    EXPECT_FALSE(session.refresh().has_value());
}

TEST(Session, AFileDamagedBetweenTheReadAndTheWriteIsReportedAndKeptAside)
{
    Dir d;
    const QString path = d.path("notes.dat");
    NotesSession session(path);
    EXPECT_FALSE(session.refresh());
    Poznamky other;
    other.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("other's")});
    other.SaveToFile(path);
    const QByteArray damaged = readFile(path) + "zz";
    writeFile(path, damaged);
    const std::optional<IoError> unreported =
        session.change([](Poznamky& s) { s.SetNote({day(2024, 1, 2), notes::kPrivate, QStringLiteral("mine")}); });
    ASSERT_TRUE(unreported.has_value());
    EXPECT_EQ(unreported->action(), IoError::Damaged);
    EXPECT_EQ(readFile(path + ".damaged"), damaged);
    const Poznamky after = fileAt(path);
    EXPECT_EQ(after.Count(), 2);
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("other's"));
}

TEST(Session, ChangesThatCouldNotBeWrittenAreNotDroppedByARefresh)
{
    Dir d;
    QDir(d.dir.path()).mkdir("data");
    const QString path = d.path("data/notes.dat");
    NotesSession session(path);
    EXPECT_FALSE(session.refresh());
    // The folder becomes a file: every write fails as a full disk's would.
    ASSERT_TRUE(QDir(d.path("data")).removeRecursively());
    writeFile(d.path("data"), "in the way");
    EXPECT_THROW((void)session.change([](Poznamky& s) {
        s.SetNote({day(2024, 1, 1), notes::kPrivate, QStringLiteral("precious")});
    }), IoError);
    EXPECT_TRUE(session.unsaved());
    (void)session.refresh();
    EXPECT_EQ(session.store().GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("precious"));

    // The folder comes back with a note another program wrote: the next write carries both.
    ASSERT_TRUE(QFile::remove(d.path("data")));
    ASSERT_TRUE(QDir(d.dir.path()).mkdir("data"));
    Poznamky other;
    other.SetNote({day(2024, 1, 5), notes::kBusiness, QStringLiteral("other's")});
    other.SaveToFile(path);
    EXPECT_FALSE(session.saveIfUnsaved());
    EXPECT_FALSE(session.unsaved());
    const Poznamky after = fileAt(path);
    EXPECT_EQ(after.GetNote(notes::kPrivate, day(2024, 1, 1)), QStringLiteral("precious"));
    EXPECT_EQ(after.GetNote(notes::kBusiness, day(2024, 1, 5)), QStringLiteral("other's"));
}


TEST(Session, WithoutAThreadTheEarlyReadIsLeftToTheSession)
{
    // A user at the process limit: a start in the large view reads the file where it is needed.
    Dir d;
    const QString path = d.path("notes.dat");
    const WithoutThreads result = runWithoutThreads([&path] {
        NotesPrefetch early(path);
        return !early.take().has_value();
    });
    if (result == WithoutThreads::NotPossibleHere)
        GTEST_SKIP() << "the process limit does not hold here";
    EXPECT_EQ(result, WithoutThreads::Passed);
}

TEST(Session, AnEarlyReadIsTakenOnlyWhileTheFileIsAsItWas)
{
    // The early read of a start in the large view runs beside the building of the windows; whatever
    // happens to the file meanwhile, the first refresh must give what the file holds then, and report
    // what a read of it reports.
    const auto save = [](const QString& path, const QString& text) {
        Poznamky s;
        s.SetNote({day(2024, 1, 1), notes::kPrivate, text});
        s.SaveToFile(path);
    };
    struct Row {
        const char* name;
        std::function<void(const QString& path)> before; // the file when the early read starts
        std::function<void(const QString& path)> meanwhile;
        QString expected; // the note of 1.1.2024 after the first refresh
        bool reported;
    } rows[] = {
        {"the file as it was", [&](const QString& p) { save(p, QStringLiteral("early")); }, [](const QString&) {},
         QStringLiteral("early"), false},
        {"saved again, same size", [&](const QString& p) { save(p, QStringLiteral("early")); },
         [&](const QString& p) { save(p, QStringLiteral("later")); }, QStringLiteral("later"), false},
        {"no file, then one", [](const QString&) {}, [&](const QString& p) { save(p, QStringLiteral("new")); },
         QStringLiteral("new"), false},
        {"damaged: reported as at any read",
         [&](const QString& p) {
             save(p, QStringLiteral("whole"));
             writeFile(p, readFile(p) + QByteArray(100, 'x'));
         },
         [](const QString&) {}, QStringLiteral("whole"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dir d;
        const QString path = d.path("notes.dat");
        row.before(path);
        auto early = std::make_unique<NotesPrefetch>(path);
        early->wait(); // the change comes after the early read
        row.meanwhile(path);
        NotesSession session(path);
        session.usePrefetch(std::move(early));
        EXPECT_EQ(session.refresh().has_value(), row.reported);
        EXPECT_EQ(session.store().GetNote(notes::kPrivate, day(2024, 1, 1)), row.expected);
        EXPECT_EQ(session.store().Count(), 1);
        // A damaged file read early is kept aside at the next save, as after any read of it.
        EXPECT_FALSE(session.change([](Poznamky& s) { s.SetNote({day(2024, 1, 2), notes::kPrivate, QStringLiteral("next")}); }));
        EXPECT_EQ(QFile::exists(path + ".damaged"), row.reported);
        EXPECT_EQ(fileAt(path).Count(), 2);
    }
}

} // namespace
