// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes store with many notes: the index that grows and shrinks under thousands of days, one day
// with hundreds of entries from a file, texts that grow and shrink in their buffer, and what twenty
// thousand notes cost in memory.
#include "tests/calendar/model/poznamky_fixture.h"

#include "calendar/model/poznamky.h"
#include "platform/ioerror.h"
#include "tests/support/testfiles.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <malloc.h>
#include <memory>
#include <set>

namespace
{

// The record file of these entries, built record by record independently of the store's writer.
QByteArray fileOf(const QList<Poznamka>& items)
{
    QByteArray file;
    for (const Poznamka& p : items)
        file += record(p.Datum, p.Sukromna, p.Text.toLatin1());
    return file;
}

QString loadedStorePath(QTemporaryDir& dir, const QByteArray& file)
{
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    writeFile(path, file);
    return path;
}

// The text "t<n>" padded with dots to `length` characters (cut to them); empty for 0.
QString textOf(int n, int length)
{
    if (length == 0)
        return {};
    return QStringLiteral("t%1").arg(n).leftJustified(length, QLatin1Char('.'), true);
}

// Random runs of every operation against the ordered list. Five days of two kinds keep the index at
// its smallest, nearly full, so that its runs of cells wrap round its end and are emptied and filled
// again there (many runs, each with five other days); thousands of days and odd dates make it grow many
// times. Texts of every length are overwritten in place or moved to the end of their buffer, and
// removed entries and texts are packed away: every result stays the ordered list's.
TEST(ManyNotes, RandomRunsBehaveExactlyAsTheOrderedList)
{
    struct Row {
        const char* name;
        int runs;
        int days; // consecutive from day 0 in one run; five random days in each of several runs
        int kinds;
        bool oddDates;
        int loaded;
        int steps;
    } const rows[] = {
        {"five days, two kinds", 30, 5, 2, false, 8, 1000},
        {"thousands of days, odd dates, three kinds", 1, 2000, 3, true, 1500, 4000},
    };
    QRandomGenerator random(24);
    for (const Row& row : rows)
        for (int run = 0; run < row.runs; ++run) {
            SCOPED_TRACE(std::string(row.name) + ", run " + std::to_string(run));
            std::vector<double> days;
            for (int i = 0; i < row.days; ++i)
                days.push_back(row.runs > 1 ? double(random.bounded(100000)) : double(i));
            const double nan = std::numeric_limits<double>::quiet_NaN();
            const double odd[] = {-0.0, 0.0, 0.5, -1.0, 1e300, nan};
            auto day = [&] {
                return row.oddDates && random.bounded(20) == 0 ? odd[random.bounded(6)]
                                                               : days[size_t(random.bounded(row.days))];
            };
            auto text = [&](int n) {
                switch (random.bounded(8)) {
                case 0:
                    return QString();
                case 1:
                    return QStringLiteral("  ");
                default:
                    return textOf(n, random.bounded(1, 256));
                }
            };
            QList<Poznamka> loaded;
            for (int i = 0; i < row.loaded; ++i)
                loaded.append(
                    note(day(), uint8_t(random.bounded(row.kinds)), textOf(i, random.bounded(0, 256))));
            QTemporaryDir dir;
            const QString path = loadedStorePath(dir, fileOf(loaded));
            Poznamky store;
            store.LoadFromFile(path);
            ReferenceStore reference;
            reference.items = loaded;
            for (int step = 0; step < row.steps; ++step) {
                const std::string where = "step " + std::to_string(step);
                const double d = day();
                const auto kind = uint8_t(random.bounded(row.kinds));
                const int op = random.bounded(100);
                if (op < 60) {
                    const Poznamka e = note(d, kind, text(step));
                    store.SetNote(e);
                    reference.setNote(e);
                } else if (op < 85) {
                    store.DeleteNote(kind, d);
                    reference.deleteNote(kind, d);
                } else if (op < 98) {
                    const double first = std::isfinite(d) && std::fabs(d) < 1e6 ? d : 0.0;
                    const double last = first + random.bounded(row.days / 50 + 2);
                    store.DeleteNotes(true, kind != 0, first, last);
                    reference.deleteNotes(true, kind != 0, first, last);
                } else if (op < 99) {
                    store.SaveToFile(path);
                    store.LoadFromFile(path);
                } else {
                    // A span longer than there are days with notes: the store walks its index instead of the
                    // days.
                    store.DeleteNotes(kind != 1, true, -1e9, 1e9);
                    std::set<double> withNotes;
                    for (const Poznamka& p : reference.items)
                        if (p.Datum >= -1e9 && p.Datum <= 1e9 && std::trunc(p.Datum) == p.Datum)
                            withNotes.insert(p.Datum);
                    for (double present : withNotes)
                        reference.deleteNotes(kind != 1, true, present, present);
                }
                ASSERT_EQ(store.Count(), reference.items.size()) << where;
                for (int k = 0; k < row.kinds; ++k) {
                    ASSERT_EQ(store.GetNote(uint8_t(k), d), reference.getNote(uint8_t(k), d)) << where;
                    ASSERT_EQ(store.NoteExists(uint8_t(k), d), reference.exists(uint8_t(k), d)) << where;
                }
                if (step % 500 == 0) {
                    expectSameItems(store.Items(), reference.items, where);
                    ASSERT_EQ(store.FileBytes(), fileOf(reference.items)) << where;
                }
            }
            expectSameItems(store.Items(), reference.items, "at the end");
            EXPECT_EQ(store.FileBytes(), fileOf(reference.items));
        }
}

// 300 private notes of one day from a file, between them the notes of other days: each removal gives
// the one before as the day's note, and a note set again after all are gone goes to the end.
TEST(ManyNotes, ADayWithHundredsOfEntries)
{
    QList<Poznamka> loaded;
    for (int i = 0; i < 300; ++i) {
        loaded.append(note(k13Nov2024, 1, textOf(i, 2 + i % 200)));
        loaded.append(note(k14Nov2024 + i, 1, QStringLiteral("other %1").arg(i)));
    }
    struct Row {
        const char* name;
        std::function<void(Poznamky&, ReferenceStore&)> change;
    } const rows[] = {
        {"removed one by one, the last first",
         [](Poznamky& s, ReferenceStore& r) {
             for (int left = 300; left > 0; --left) {
                 ASSERT_EQ(s.GetNote(1, k13Nov2024), r.getNote(1, k13Nov2024)) << left << " left";
                 s.DeleteNote(1, k13Nov2024);
                 r.deleteNote(1, k13Nov2024);
             }
             EXPECT_FALSE(s.NoteExists(1, k13Nov2024));
             s.SetNote(note(k13Nov2024, 1, QStringLiteral("again")));
             r.setNote(note(k13Nov2024, 1, QStringLiteral("again")));
         }},
        {"an empty text removes the later half, then the next the later half of the rest",
         [](Poznamky& s, ReferenceStore& r) {
             for (int i = 0; i < 4; ++i) {
                 s.SetNote(note(k13Nov2024, 1, QString()));
                 r.setNote(note(k13Nov2024, 1, QString()));
                 ASSERT_EQ(s.GetNote(1, k13Nov2024), r.getNote(1, k13Nov2024)) << i;
             }
         }},
        {"a longer text replaces every one",
         [](Poznamky& s, ReferenceStore& r) {
             const Poznamka longer = note(k13Nov2024, 1, QString(255, QLatin1Char('L')));
             s.SetNote(longer);
             r.setNote(longer);
         }},
        {"blanks remove the later half and go to the end",
         [](Poznamky& s, ReferenceStore& r) {
             s.SetNote(note(k13Nov2024, 1, QStringLiteral(" ")));
             r.setNote(note(k13Nov2024, 1, QStringLiteral(" ")));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        Poznamky store;
        store.LoadFromFile(loadedStorePath(dir, fileOf(loaded)));
        ReferenceStore reference;
        reference.items = loaded;
        row.change(store, reference);
        expectSameItems(store.Items(), reference.items, row.name);
        EXPECT_EQ(store.FileBytes(), fileOf(reference.items));
        EXPECT_EQ(store.GetNote(1, k13Nov2024), reference.getNote(1, k13Nov2024));
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define ZORVANIK_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVANIK_OWN_MALLOC 0
#endif
#endif
#ifndef ZORVANIK_OWN_MALLOC
#define ZORVANIK_OWN_MALLOC 1
#endif

// What the C library has handed out, in bytes (small blocks and mapped ones).
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// One note edited again and again, its text longer and shorter by turns, beside notes that stay: the
// old texts left behind in the buffer are packed away (the store does not grow with the edits), and
// what is saved is what was set last.
TEST(ManyNotes, ATextRewrittenManyTimesKeepsTheOthersWholeAndTheStoreSmall)
{
    Poznamky store;
    ReferenceStore reference;
    for (int i = 0; i < 50; ++i) {
        store.SetNote(note(i, 0, textOf(i, 100)));
        reference.setNote(note(i, 0, textOf(i, 100)));
    }
    const size_t before = heapInUse();
    for (int i = 0; i < 100000; ++i) {
        const Poznamka e = note(25, 0, textOf(i, i % 2 ? 255 : 1 + i % 50));
        store.SetNote(e);
        if (i % 97 == 0 || i + 1 == 100000)
            reference.setNote(e);
    }
    // 100,000 edits of up to 255 characters: 13 MB if none were packed away.
    if (ZORVANIK_OWN_MALLOC)
        EXPECT_LT(heapInUse(), before + 64 * 1024);
    expectSameItems(store.Items(), reference.items, "after the edits");
    EXPECT_EQ(store.FileBytes(), fileOf(reference.items));
}

// A damaged file (its last record cut short): the store holds the whole records before it and works on
// them as on any others.
TEST(ManyNotes, TheRecordsOfADamagedFileAreFoundAndChanged)
{
    QList<Poznamka> whole;
    for (int i = 0; i < 1000; ++i)
        whole.append(note(40000 + i / 2, uint8_t(i % 2), textOf(i, 30)));
    QTemporaryDir dir;
    const QString path = loadedStorePath(dir, fileOf(whole) + record(45000, 1, "cut").left(100));
    Poznamky store;
    EXPECT_THROW(store.LoadFromFile(path), IoError);
    ReferenceStore reference;
    reference.items = whole;
    EXPECT_EQ(store.GetNote(1, 40499), reference.getNote(1, 40499));
    store.DeleteNotes(true, true, 40100, 40199);
    reference.deleteNotes(true, true, 40100, 40199);
    store.SetNote(note(40000, 0, QStringLiteral("changed")));
    reference.setNote(note(40000, 0, QStringLiteral("changed")));
    expectSameItems(store.Items(), reference.items, "after the changes");
}

// Twenty thousand notes as a year of use gives them (a private and a business note a day, about forty
// characters each) take well under half of what their file takes: little more than their texts, not an
// allocation or two for each note.
TEST(ManyNotes, TwentyThousandNotesTakeLessMemoryThanHalfTheirFile)
{
    if (!ZORVANIK_OWN_MALLOC)
        GTEST_SKIP() << "the sanitizer's allocator keeps its own figures";
    QList<Poznamka> notes;
    for (int day = 0; day < 10000; ++day) {
        notes.append(
            note(36892 + day, 1, QStringLiteral("Súkromná poznámka číslo %1: zubár o 8:00").arg(day)));
        notes.append(note(36892 + day, 0, QStringLiteral("Služobná poznámka číslo %1: porada").arg(day)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.dat"));
    {
        Poznamky writer;
        for (const Poznamka& p : notes)
            writer.SetNote(p);
        writer.SaveToFile(path);
    }
    const qint64 fileSize = QFileInfo(path).size();
    ASSERT_EQ(fileSize, 20000 * notes::kRecordSize);
    const size_t before = heapInUse();
    auto store = std::make_unique<Poznamky>();
    store->LoadFromFile(path);
    const size_t used = heapInUse() - before;
    ASSERT_EQ(store->Count(), 20000);
    EXPECT_LT(double(used), 0.5 * double(fileSize)) << used << " bytes for a file of " << fileSize;
}

} // namespace
