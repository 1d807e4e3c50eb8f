// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The background sync after a change of the notes: every write of the notes session (a note set in the
// editor, notes deleted, an import) leads to one sync a little later, and a run of changes to one.
#include "tests/calendar/sync/radicaleserver.h"

#include "calendar/notes/notessession.h"
#include "calendar/sync/caldavclient.h"
#include "calendar/sync/syncservice.h"

#include "platform/inifile.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace calsync;

namespace
{

constexpr int kDelayMs = 150;

struct Background {
    QTemporaryDir dir;
    CommandPaths paths{dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("notes.dat")),
                       dir.filePath(QStringLiteral("reminder.dat")), dir.filePath(QStringLiteral("sync.json"))};
    std::unique_ptr<SyncService> service;
    NotesSession session{paths.notes};
    int syncs = 0, finished = 0;

    // By default no server at that address: each sync ends at once with a network failure, which is
    // all a count of syncs needs.
    explicit Background(quint16 port = freePort())
    {
        SyncSettings settings;
        settings.server = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        settings.calendar = settings.server + QStringLiteral("anna/zorvanik/");
        settings.user = kTestUser;
        settings.enabled = true;
        IniFile ini(paths.settings);
        writeSyncSettings(ini, settings);
        ini.save();
        service = std::make_unique<SyncService>(paths);
        service->setAfterChangeDelay(kDelayMs);
        service->setPasswordSource([](const QString&) { return std::optional<QString>(kTestPassword); });
        QObject::connect(service.get(), &SyncService::started, [this] { ++syncs; });
        QObject::connect(service.get(), &SyncService::finished, [this] { ++finished; });
        // As the program wires them: the one session that writes notes.dat tells the service.
        session.setWritten([this] { service->changed(); });
    }
    // Waits for `count` syncs to have finished, then long enough for any further one to have started.
    void settle(int count)
    {
        waitFor([&] { return finished >= count && !service->running(); });
        QDeadlineTimer quiet(4 * kDelayMs);
        waitFor([&] { return quiet.hasExpired(); });
    }
};

} // namespace

TEST(SyncService, EveryChangeOfTheNotesLeadsToOneSyncAndARunOfChangesToOne)
{
    const QDate day(2026, 12, 24);
    const notes::Selection december{true, true, QDate(2026, 12, 1), QDate(2026, 12, 31)};
    struct Row {
        const char* name;
        std::function<void(NotesSession&)> change;
        int syncs;
    };
    auto setNote = [day](int n) {
        return [day, n](NotesSession& s) {
            (void)s.change([&](Poznamky& store) {
                store.SetNote({double(QDate(1899, 12, 30).daysTo(day)), notes::kPrivate, QStringLiteral("Poznámka %1 ř").arg(n)});
            });
        };
    };
    const Row rows[] = {
        {"a note set in the editor", setNote(1), 1},
        {"the notes of a month deleted",
         [&](NotesSession& s) {
             setNote(1)(s);
             (void)s.deleteNotes(december);
         },
         1},
        {"a run of changes", [&](NotesSession& s) {
             for (int n = 0; n < 6; ++n)
                 setNote(n)(s);
         }, 1},
        {"a change that changes nothing", [](NotesSession& s) { (void)s.change([](Poznamky&) {}); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Background b;
        row.change(b.session);
        EXPECT_EQ(b.syncs, 0) << "the sync waits for the run of changes to end";
        b.settle(row.syncs);
        EXPECT_EQ(b.syncs, row.syncs);
    }
}

TEST(SyncService, EndingTheProgramDuringASyncBreaksOffItsRequestsAtOnce)
{
    // A server that takes the connection and never answers: the request would wait for its timeout.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { ++connections; });
    Background b(silent.serverPort());
    b.service->syncNow();
    ASSERT_TRUE(waitFor([&] { return connections > 0; }));
    QElapsedTimer ending;
    ending.start();
    b.service.reset();
    EXPECT_LT(ending.elapsed(), Account{}.timeoutMs / 10) << "the program's end waited for the request's timeout";
}

TEST(SyncService, AChangeDuringASyncLeadsToOneMoreSyncAfterIt)
{
    Background b;
    b.service->syncNow();
    ASSERT_TRUE(b.service->running());
    b.service->changed();
    b.service->changed();
    b.settle(2);
    EXPECT_EQ(b.syncs, 2);
}
