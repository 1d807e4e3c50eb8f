// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's decisions item by item, and the questions that stop a sync before it deletes a side.
#include "calendar/sync/syncengine.h"
#include "calendar/sync/synctexts.h"

#include <gtest/gtest.h>
#include <optional>

using namespace calsync;

namespace
{

using Value = std::optional<QString>;

Plan planOne(Value local, Value remote, Value base)
{
    LocalSet l;
    RemoteSet r;
    BaseSet b;
    const QString uid = QStringLiteral("note-private-20260101@zorvanik");
    if (local)
        l.insert(uid, {Group::Note, *local});
    if (remote)
        r.insert(uid, {Group::Note, *remote, QStringLiteral("/c/x.ics"), QStringLiteral("\"r\"")});
    if (base)
        b.insert(uid, {Group::Note, *base, QStringLiteral("/c/x.ics"), QStringLiteral("\"r\"")});
    // Another item on both sides keeps the sides from looking emptied.
    const QString other = QStringLiteral("note-private-20260102@zorvanik");
    l.insert(other, {Group::Note, QStringLiteral("o")});
    r.insert(other, {Group::Note, QStringLiteral("o"), QStringLiteral("/c/o.ics"), QStringLiteral("\"o\"")});
    b.insert(other, {Group::Note, QStringLiteral("o"), QStringLiteral("/c/o.ics"), QStringLiteral("\"o\"")});
    PlanOptions options;
    options.collection = QStringLiteral("/c/");
    return plan(l, r, b, options);
}

QString describe(const Plan& p)
{
    QStringList parts;
    for (const Action& a : p.actions) {
        static const char* names[] = {"Put", "Delete", "SetLocal", "RemoveLocal", "Record", "Forget"};
        QString s = QString::fromLatin1(names[a.kind]);
        if (!a.value.isEmpty())
            s += u' ' + a.value;
        if (a.kind == Action::Put || a.kind == Action::Delete)
            s += a.etag.isEmpty() ? QStringLiteral(" new") : QStringLiteral(" if ") + a.etag;
        parts << s;
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace

TEST(SyncEngine, ItemByItem)
{
    const struct {
        const char* name;
        Value local, remote, base;
        const char* actions;
        bool conflict;
    } rows[] = {
        {"nothing changed", u"a"_qs, u"a"_qs, u"a"_qs, "", false},
        {"changed here", u"b"_qs, u"a"_qs, u"a"_qs, "Put b if \"r\"", false},
        {"changed there", u"a"_qs, u"b"_qs, u"a"_qs, "SetLocal b", false},
        {"new here", u"a"_qs, {}, {}, "Put a new", false},
        {"new there", {}, u"a"_qs, {}, "SetLocal a", false},
        {"deleted here", {}, u"a"_qs, u"a"_qs, "Delete if \"r\"", false},
        {"deleted there", u"a"_qs, {}, u"a"_qs, "RemoveLocal", false},
        {"deleted on both", {}, {}, u"a"_qs, "Forget", false},
        {"both changed alike", u"b"_qs, u"b"_qs, u"a"_qs, "Record b", false},
        {"both changed", u"Ľubo"_qs, u"ďateľ"_qs, u"a"_qs, "Put Ľubo / ďateľ if \"r\"; SetLocal Ľubo / ďateľ", true},
        {"both changed, one holds the other", u"ř ů"_qs, u"ř"_qs, u"a"_qs, "Put ř ů if \"r\"", true},
        {"deleted here, changed there: comes back", {}, u"b"_qs, u"a"_qs, "SetLocal b", false},
        {"changed here, deleted there: comes back", u"b"_qs, {}, u"a"_qs, "Put b new", false},
        {"first sync, both hold it alike", u"a"_qs, u"a"_qs, {}, "Record a", false},
        {"first sync, both differ", u"a"_qs, u"b"_qs, {}, "Put a / b if \"r\"; SetLocal a / b", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Plan p = planOne(row.local, row.remote, row.base);
        EXPECT_EQ(p.question, Question::None);
        EXPECT_EQ(describe(p), QString::fromUtf8(row.actions));
        EXPECT_EQ(p.conflicts.size(), row.conflict ? 1 : 0);
    }
}

TEST(SyncEngine, AnEmptiedSideAsksFirst)
{
    BaseSet base;
    LocalSet local;
    RemoteSet remote;
    for (int i = 0; i < 3; ++i) {
        const QString uid = QStringLiteral("note-private-2026010%1@zorvanik").arg(i + 1);
        base.insert(uid, {Group::Note, QStringLiteral("t"), uid + QStringLiteral(".ics"), QStringLiteral("e")});
        local.insert(uid, {Group::Note, QStringLiteral("t")});
        remote.insert(uid, {Group::Note, QStringLiteral("t"), uid + QStringLiteral(".ics"), QStringLiteral("e")});
    }
    const QString alert = QStringLiteral("alert-1@zorvanik");
    base.insert(alert, {Group::Alert, QStringLiteral("x"), QStringLiteral("a.ics"), QStringLiteral("e")});
    local.insert(alert, {Group::Alert, QStringLiteral("x")});
    remote.insert(alert, {Group::Alert, QStringLiteral("x"), QStringLiteral("a.ics"), QStringLiteral("e")});

    PlanOptions options;
    // notes.dat emptied (the alerts are still there).
    LocalSet noNotes;
    noNotes.insert(alert, local[alert]);
    Plan p = plan(noNotes, remote, base, options);
    EXPECT_EQ(p.question, Question::LocalEmptied);
    EXPECT_EQ(p.questionGroup, Group::Note);
    EXPECT_TRUE(p.actions.isEmpty());
    options.allowLocalEmptied = true;
    p = plan(noNotes, remote, base, options);
    EXPECT_EQ(p.question, Question::None);
    EXPECT_EQ(p.actions.size(), 3); // three deletions, asked for

    // The server answered an empty calendar.
    options = {};
    p = plan(local, {}, base, options);
    EXPECT_EQ(p.question, Question::ServerEmptied);
    EXPECT_TRUE(p.actions.isEmpty());
    options.allowServerEmptied = true;
    p = plan(local, {}, base, options);
    EXPECT_EQ(p.actions.size(), 4);

    // One note deleted of three is an ordinary deletion.
    options = {};
    LocalSet fewer = local;
    fewer.remove(fewer.lastKey()); // a note (the alert's UID sorts first)
    p = plan(fewer, remote, base, options);
    EXPECT_EQ(p.question, Question::None);
    ASSERT_EQ(p.actions.size(), 1);
    EXPECT_EQ(p.actions[0].kind, Action::Delete);
}

TEST(SyncEngine, MergingAMergeChangesNothing)
{
    const QString merged = mergeTexts(QStringLiteral("ráno"), QStringLiteral("večer"));
    EXPECT_EQ(merged, QStringLiteral("ráno / večer"));
    EXPECT_EQ(mergeTexts(merged, QStringLiteral("večer")), merged);
    EXPECT_EQ(mergeTexts(QStringLiteral("ráno"), merged), merged);
}

TEST(SyncEngine, NewItemsGetAnAddressInTheCollection)
{
    EXPECT_EQ(hrefFor(QStringLiteral("/u/cal"), QStringLiteral("note-private-20260101@zorvanik")),
              QStringLiteral("/u/cal/note-private-20260101_zorvanik.ics"));
    EXPECT_EQ(hrefFor(QStringLiteral("/u/cal/"), QStringLiteral("a/../b c")), QStringLiteral("/u/cal/a_.._b_c.ics"));
}

TEST(SyncTexts, ALongSyncTellsHowFarItIsInTheLanguagesOwnNumbers)
{
    const struct {
        const char* name;
        int done, total;
        bool slovak;
        QString text;
    } rows[] = {
        {"no count yet", 0, 0, true, QStringLiteral("Synchronizujem…")},
        {"Slovak", 400, 20000, true, QStringLiteral("Synchronizujem… 400 z 20\u00a0000")},
        {"Czech", 1500, 20000, false, QStringLiteral("Synchronizuji… 1\u00a0500 z 20\u00a0000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(runningText(row.done, row.total, row.slovak), row.text);
    }
}
