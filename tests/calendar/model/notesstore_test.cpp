// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes store's operations, checked against the ordered list they must behave as.
#include "tests/calendar/model/poznamky_fixture.h"

#include "calendar/model/poznamky.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <bit>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"
#include <limits>

namespace
{

// --- The operations -----------------------------------------------------------------------------------

TEST(NotesStore, SetNote)
{
    const Poznamka a = note(k13Nov2024, 1, QStringLiteral("private 13"));
    const Poznamka b = note(k13Nov2024, 0, QStringLiteral("business 13"));
    const Poznamka c = note(k14Nov2024, 1, QStringLiteral("private 14"));
    struct Row {
        const char* name;
        Poznamka set;
        QList<Poznamka> after;
    } const rows[] = {
        {"empty text on a day without a note changes nothing", note(45000, 1, QString()), {a, b, c}},
        {"empty text removes the note", note(k13Nov2024, 1, QString()), {b, c}},
        {"new text keeps the note's place",
         note(k13Nov2024, 1, QStringLiteral("new")),
         {note(k13Nov2024, 1, QStringLiteral("new")), b, c}},
        {"three blanks move the note to the end",
         note(k13Nov2024, 1, QStringLiteral("   ")),
         {b, c, note(k13Nov2024, 1, QStringLiteral("   "))}},
        {"control characters count as blanks",
         note(k13Nov2024, 1, QStringLiteral("\t\n\r ")),
         {b, c, note(k13Nov2024, 1, QStringLiteral("\t\n\r "))}},
        {"blanks around a text are kept",
         note(k13Nov2024, 1, QStringLiteral(" x ")),
         {note(k13Nov2024, 1, QStringLiteral(" x ")), b, c}},
        {"a new day and kind is appended",
         note(k14Nov2024, 0, QStringLiteral("business 14")),
         {a, b, c, note(k14Nov2024, 0, QStringLiteral("business 14"))}},
        {"removing the business note leaves the private one", note(k13Nov2024, 0, QString()), {a, c}},
        {"a time of day is another date",
         note(k13Nov2024 + 0.5, 1, QStringLiteral("noon")),
         {a, b, c, note(k13Nov2024 + 0.5, 1, QStringLiteral("noon"))}},
        {"minus zero is day zero", note(-0.0, 1, QString()), {a, b, c}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Poznamky store;
        for (const Poznamka& p : {a, b, c})
            store.SetNote(p);
        store.SetNote(row.set);
        EXPECT_EQ(store.Items(), row.after);
    }
}

TEST(NotesStore, TextIsKeptInItsRecordForm)
{
    Poznamky store;
    store.SetNote(note(k13Nov2024, 1, QString(300, QLatin1Char('x'))));
    EXPECT_EQ(store.GetNote(1, k13Nov2024), QString(255, QLatin1Char('x')));
    store.SetNote(note(k13Nov2024, 0, QStringLiteral("Schôdzka \U0001F600 o 9:00")));
    EXPECT_EQ(store.GetNote(0, k13Nov2024), QStringLiteral("Schôdzka ? o 9:00"));
}

TEST(NotesStore, LookupsAndDeleteNote)
{
    Poznamky store;
    EXPECT_EQ(store.GetNote(1, k13Nov2024), QString());
    EXPECT_FALSE(store.NoteExists(1, k13Nov2024));
    store.SetNote(note(k13Nov2024, 1, QStringLiteral("p")));
    store.SetNote(note(0, 0, QStringLiteral("day zero")));
    EXPECT_TRUE(store.NoteExists(1, k13Nov2024));
    EXPECT_FALSE(store.NoteExists(0, k13Nov2024));
    EXPECT_FALSE(store.NoteExists(1, k13Nov2024 + 0.25));
    EXPECT_EQ(store.GetNote(0, -0.0), QStringLiteral("day zero"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(store.NoteExists(1, nan));
    store.DeleteNote(0, k13Nov2024); // no such note
    store.DeleteNote(1, nan);
    EXPECT_EQ(store.Count(), 2);
    store.DeleteNote(1, k13Nov2024);
    EXPECT_EQ(store.Items(), QList<Poznamka>{note(0, 0, QStringLiteral("day zero"))});
}

// Several entries of one day and kind come only from a file; each operation treats them as the ordered
// list does: lookups give the last, DeleteNote removes the last, a new text overwrites all of them, an
// empty one removes the later half.
TEST(NotesStore, DuplicateEntriesOfAFile)
{
    const Poznamka other = note(k14Nov2024, 0, QStringLiteral("other day"));
    struct Row {
        const char* name;
        std::function<void(Poznamky&)> change;
        QList<Poznamka> after;
    } const rows[] = {
        {"unchanged",
         [](Poznamky&) {},
         {note(k13Nov2024, 1, "first"), other, note(k13Nov2024, 1, "second"), note(k13Nov2024, 1, "third")}},
        {"DeleteNote removes the last",
         [](Poznamky& s) { s.DeleteNote(1, k13Nov2024); },
         {note(k13Nov2024, 1, "first"), other, note(k13Nov2024, 1, "second")}},
        {"a text overwrites every one in place",
         [](Poznamky& s) { s.SetNote(note(k13Nov2024, 1, "new")); },
         {note(k13Nov2024, 1, "new"), other, note(k13Nov2024, 1, "new"), note(k13Nov2024, 1, "new")}},
        {"an empty text removes the later two of three",
         [](Poznamky& s) { s.SetNote(note(k13Nov2024, 1, QString())); },
         {note(k13Nov2024, 1, "first"), other}},
        {"blanks remove the later two and go to the end",
         [](Poznamky& s) { s.SetNote(note(k13Nov2024, 1, " ")); },
         {note(k13Nov2024, 1, "first"), other, note(k13Nov2024, 1, " ")}},
        {"DeleteNotes removes one a day",
         [](Poznamky& s) { s.DeleteNotes(true, true, k13Nov2024, k14Nov2024); },
         {note(k13Nov2024, 1, "first"), note(k13Nov2024, 1, "second")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.dat"));
        writeFile(path, readFile(fixture("duplicate-notes.dat")));
        Poznamky store;
        store.LoadFromFile(path);
        row.change(store);
        EXPECT_EQ(store.Items(), row.after);
        ReferenceStore expected;
        expected.items = row.after;
        EXPECT_EQ(store.GetNote(1, k13Nov2024), expected.getNote(1, k13Nov2024));
    }
}

TEST(NotesStore, DeleteNotes)
{
    const Poznamka p13 = note(k13Nov2024, 1, QStringLiteral("p13"));
    const Poznamka b13 = note(k13Nov2024, 0, QStringLiteral("b13"));
    const Poznamka p14 = note(k14Nov2024, 1, QStringLiteral("p14"));
    const Poznamka b15 = note(k14Nov2024 + 1, 0, QStringLiteral("b15"));
    const Poznamka odd = note(k13Nov2024, 7, QStringLiteral("kind 7"));
    const Poznamka noon = note(k13Nov2024 + 0.5, 1, QStringLiteral("noon"));
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        bool priv, business;
        double first, last;
        QList<Poznamka> after;
    } const rows[] = {
        {"last before first removes nothing",
         true,
         true,
         k14Nov2024,
         k13Nov2024,
         {p13, b13, p14, b15, odd, noon}},
        {"one day, both kinds", true, true, k13Nov2024, k13Nov2024, {p14, b15, odd, noon}},
        {"private only", true, false, k13Nov2024, k14Nov2024 + 1, {b13, b15, odd, noon}},
        {"business only", false, true, k13Nov2024, k14Nov2024 + 1, {p13, p14, odd, noon}},
        {"no kind", false, false, 0, 100000, {p13, b13, p14, b15, odd, noon}},
        {"times of day are cut from the span",
         true,
         true,
         k13Nov2024 + 0.9,
         k14Nov2024 + 0.9,
         {b15, odd, noon}},
        {"a span of all time", true, true, -1e300, 1e300, {odd, noon}},
        {"a span with an infinite end", true, true, -inf, inf, {p13, b13, p14, b15, odd, noon}},
        {"a span of huge day numbers", true, true, 1e300, 1e300, {p13, b13, p14, b15, odd, noon}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Poznamky store;
        for (const Poznamka& p : {p13, b13, p14, b15, odd, noon})
            store.SetNote(p);
        store.DeleteNotes(row.priv, row.business, row.first, row.last);
        EXPECT_EQ(store.Items(), row.after);
    }
}

// Long random runs of every operation, with duplicates from a loaded file, against the ordered list
// alone: the index and the compaction of removed entries never change a result.
TEST(NotesStore, BehavesExactlyAsTheOrderedList)
{
    QRandomGenerator random(7);
    const QString texts[] = {QString(), QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("b"),
                             QStringLiteral("  c  ")};
    for (int run = 0; run < 40; ++run) {
        QByteArray file;
        const int loaded = random.bounded(200);
        for (int i = 0; i < loaded; ++i)
            file += record(double(random.bounded(30)), uint8_t(random.bounded(3)), "loaded");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.dat"));
        writeFile(path, file);
        Poznamky store;
        store.LoadFromFile(path);
        ReferenceStore reference;
        reference.items = store.Items();
        for (int step = 0; step < 400; ++step) {
            const double day = double(random.bounded(30));
            const uint8_t kind = uint8_t(random.bounded(2));
            const int op = random.bounded(10);
            if (op < 6) {
                const Poznamka e = note(day, kind, texts[random.bounded(5)]);
                store.SetNote(e);
                reference.setNote(e);
            } else if (op < 8) {
                store.DeleteNote(kind, day);
                reference.deleteNote(kind, day);
            } else {
                const double last = day + random.bounded(-3, 12) + 0.5;
                const bool priv = random.bounded(2), business = random.bounded(2);
                store.DeleteNotes(priv, business, day + 0.25, last);
                reference.deleteNotes(priv, business, day + 0.25, last);
            }
            const std::string where = "run " + std::to_string(run) + " step " + std::to_string(step);
            ASSERT_EQ(store.Count(), reference.items.size()) << where;
            for (uint8_t k : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
                ASSERT_EQ(store.GetNote(k, day), reference.getNote(k, day)) << where;
                ASSERT_EQ(store.NoteExists(k, day), reference.exists(k, day)) << where;
            }
        }
        expectSameItems(store.Items(), reference.items, "run " + std::to_string(run));
        store.SaveToFile(path);
        Poznamky reread;
        reread.LoadFromFile(path);
        expectSameItems(reread.Items(), reference.items, "reread " + std::to_string(run));
    }
}

} // namespace
