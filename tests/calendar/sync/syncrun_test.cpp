// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One sync run over real notes.dat, reminder.dat and sync.json against a server in memory: random
// sequences of edits on both sides and syncs (some broken off halfway) end where a simple model of the
// rules ends; a sync with nothing changed sends nothing; the safety rules hold.
#include "tests/calendar/sync/fakeremote.h"

#include "calendar/sync/eventmapping.h"
#include "calendar/sync/syncrun.h"

#include "calendar/model/poznamky.h"
#include "platform/civil.h"
#include "reminder/alerts/remind.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <utility>
#include <optional>
#include <random>

using namespace calsync;

namespace
{

const QString kCollection = QStringLiteral("/u/zorvanik/");
const QDateTime kStamp(QDate(2026, 12, 24), QTime(10, 0), Qt::UTC);

QString merged(const QString& l, const QString& r)
{
    if (l.contains(r))
        return l;
    if (r.contains(l))
        return l.isEmpty() ? r : r;
    return l + QStringLiteral(" / ") + r;
}

// What a third program writes: LF line ends, its own PRODID, a DESCRIPTION we do not read.
QByteArray otherNote(const QString& uid, int32_t day, const QString& text)
{
    QString t = text;
    t.replace(u',', QStringLiteral("\\,"));
    return ("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//EN\nBEGIN:VEVENT\nUID:" + uid.toUtf8() +
            "\nDTSTART;VALUE=DATE:" + QByteArray::number(QDate(1899, 12, 30).addDays(day).toString(u"yyyyMMdd"_qs).toInt()) +
            "\nSUMMARY:" + t.toUtf8() + "\nDESCRIPTION:from the phone\nEND:VEVENT\nEND:VCALENDAR\n");
}

// Files in memory where the machine has it: the atomic save's syncs to disk cost nothing there.
QString tempTemplate()
{
    return QFileInfo(u"/dev/shm"_qs).isWritable() ? u"/dev/shm/zorvanik-sync-XXXXXX"_qs : QString();
}

struct Fixture {
    QTemporaryDir dir{tempTemplate().isEmpty() ? QDir::tempPath() + u"/zorvanik-sync-XXXXXX"_qs : tempTemplate()};
    SyncPaths paths;
    FakeRemote server;
    RunOptions options;

    Fixture()
    {
        paths = {dir.filePath(u"notes.dat"_qs), dir.filePath(u"reminder.dat"_qs), dir.filePath(u"sync.json"_qs)};
        options.collection = kCollection;
        options.stamp = kStamp;
    }

    std::map<QString, QString> localNotes() const
    {
        Poznamky p;
        p.LoadFromFile(paths.notes);
        std::map<QString, QString> out;
        for (const Poznamka& n : p.Items())
            out[noteUid({int32_t(n.Datum), n.Sukromna == notes::kPrivate})] = n.Text;
        return out;
    }
    void setLocalNote(const QString& uid, const QString& text)
    {
        Poznamky p;
        p.LoadFromFile(paths.notes);
        const NoteKey key = *noteKeyOf(uid);
        p.SetNote(Poznamka{double(key.day), key.isPrivate ? notes::kPrivate : notes::kBusiness, text});
        p.SaveToFile(paths.notes);
    }
    std::vector<reminder::TEvent> localAlerts() const
    {
        reminder::TReminder r;
        r.LoadFromFile(paths.alerts);
        return r.events();
    }
    void saveAlerts(const std::vector<reminder::TEvent>& events)
    {
        reminder::TReminder r;
        for (const auto& e : events)
            r.AddEvent(e);
        r.SaveToFile(paths.alerts);
    }
    QStringList localAlertValues() const
    {
        QStringList out;
        for (const auto& e : localAlerts())
            out << alertValue(*alertFields(e));
        out.sort();
        return out;
    }
    std::map<QString, QString> remoteNotes() const
    {
        std::map<QString, QString> out;
        for (const auto& item : server.items) {
            const ReadEvent ev = readEvent(item.ics);
            if (ev.taken && ev.group == Group::Note)
                out[ev.uid] = ev.value;
        }
        return out;
    }
    std::map<QString, QString> remoteAlerts() const
    {
        std::map<QString, QString> out;
        for (const auto& item : server.items) {
            const ReadEvent ev = readEvent(item.ics);
            if (ev.taken && ev.group == Group::Alert)
                out[ev.uid] = ev.value;
        }
        return out;
    }
    QString hrefOf(const QString& uid) const
    {
        for (auto it = server.items.begin(); it != server.items.end(); ++it)
            if (readEvent(it->ics).uid == uid)
                return it.key();
        return {};
    }
    RunResult sync() { return runSync(server, paths, options); }
};

AlertFields alertOf(int n, uint8_t dayKind = reminder::dkWeek, uint16_t day = 1)
{
    AlertFields f;
    f.dayKind = dayKind;
    f.day = day;
    f.timeKind = reminder::tkTime;
    f.hour = uint8_t(n % 24);
    f.minute = uint8_t(n % 60);
    f.message = QStringLiteral("Pripomienka ř%1").arg(n);
    return f;
}

reminder::TEvent recordOf(const AlertFields& f)
{
    reminder::TEvent e;
    applyAlertFields(e, f);
    return e;
}

// The rules in their plainest form, one item at a time.
struct ModelItem {
    std::optional<QString> local, remote, synced;
};

std::optional<QString> decide(const ModelItem& m, bool alert)
{
    const bool lc = m.local != m.synced, rc = m.remote != m.synced;
    if (!lc)
        return m.remote;
    if (!rc)
        return m.local;
    if (!m.local)
        return m.remote;
    if (!m.remote)
        return m.local;
    if (*m.local == *m.remote)
        return m.local;
    if (!alert)
        return merged(*m.local, *m.remote);
    AlertFields l = *parseAlertValue(*m.local);
    l.message = merged(l.message, parseAlertValue(*m.remote)->message);
    return alertValue(l);
}

} // namespace

TEST(SyncRun, RandomEditsOnBothSidesEndAsTheModelSays)
{
    const QString letters[] = {u"Ľ"_qs, u"ď"_qs, u"ř"_qs, u"ů"_qs, u"Ľudo"_qs, u"ďakujem"_qs, u"řeka"_qs, u"kůň"_qs};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        Fixture f;
        std::map<QString, ModelItem> notesModel;  // by UID
        std::map<QString, ModelItem> alertsModel; // by UID (a new local alert: "new-N" until it is synced)
        std::vector<QString> localAlertIds;       // the model's id of each alert of reminder.dat
        std::vector<reminder::TEvent> localAlerts;
        int counter = 0;
        bool alertTouched = false;

        auto noteUidOf = [&](int i) { return noteUid({civil::dayNumber(2026, 1, 1 + i / 2), i % 2 == 0}); };
        for (int step = 0; step < 40; ++step) {
            const int op = pick(12);
            if (op <= 1) { // a local note
                const QString uid = noteUidOf(pick(6));
                const QString text = op == 0 ? letters[pick(8)] : QString();
                f.setLocalNote(uid, text);
                notesModel[uid].local = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
            } else if (op <= 3) { // a note on the server, by another program
                const QString uid = noteUidOf(pick(6));
                QString href = f.hrefOf(uid);
                if (op == 2) {
                    const QString text = letters[pick(8)] + u',' + letters[pick(8)];
                    if (href.isEmpty())
                        href = kCollection + QStringLiteral("phone-%1.ics").arg(++counter);
                    f.server.putRaw(href, otherNote(uid, noteKeyOf(uid)->day, text));
                    notesModel[uid].remote = text;
                } else if (!href.isEmpty()) {
                    f.server.removeRaw(href);
                    notesModel[uid].remote.reset();
                }
            } else if (op == 4 && !alertTouched) { // one local alert change between syncs
                alertTouched = true;
                const int kind = pick(3);
                if (kind == 0 || localAlerts.empty()) {
                    const AlertFields a = alertOf(++counter, uint8_t(pick(6) == 0 ? reminder::dkGroup : reminder::dkWeek),
                                                  uint16_t(1 + pick(3)));
                    localAlerts.push_back(recordOf(a));
                    const QString id = QStringLiteral("new-%1").arg(counter);
                    localAlertIds.push_back(id);
                    alertsModel[id].local = alertValue(a);
                } else {
                    const int at = pick(int(localAlerts.size()));
                    if (kind == 1) {
                        AlertFields a = *alertFields(localAlerts[at]);
                        a.message = QStringLiteral("Zmena ď%1").arg(++counter);
                        applyAlertFields(localAlerts[at], a);
                        alertsModel[localAlertIds[at]].local = alertValue(a);
                    } else {
                        alertsModel[localAlertIds[at]].local.reset();
                        localAlerts.erase(localAlerts.begin() + at);
                        localAlertIds.erase(localAlertIds.begin() + at);
                    }
                }
                f.saveAlerts(localAlerts);
            } else if (op == 5) { // an alert on the server
                const auto remote = f.remoteAlerts();
                if (remote.empty() || pick(3) == 0) {
                    const QString uid = QStringLiteral("phone-alert-%1").arg(++counter);
                    const QByteArray ics = "BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:" + uid.toUtf8() +
                                           "\nDTSTART:20260106T083000\nRRULE:FREQ=WEEKLY;BYDAY=TU\nSUMMARY:Telefón ů" +
                                           QByteArray::number(counter) +
                                           "\nBEGIN:VALARM\nTRIGGER:PT0S\nACTION:DISPLAY\nEND:VALARM\nEND:VEVENT\nEND:VCALENDAR\n";
                    f.server.putRaw(kCollection + uid + QStringLiteral(".ics"), ics);
                    alertsModel[uid].remote = readEvent(ics).value;
                } else {
                    auto it = remote.begin();
                    std::advance(it, pick(int(remote.size())));
                    const QString href = f.hrefOf(it->first);
                    if (pick(2) == 0) {
                        AlertFields a = *parseAlertValue(it->second);
                        a.message = QStringLiteral("Server Ľ%1").arg(++counter);
                        f.server.putRaw(href, alertEvent(it->first, a, kStamp));
                        alertsModel[it->first].remote = alertValue(a);
                    } else {
                        f.server.removeRaw(href);
                        alertsModel[it->first].remote.reset();
                    }
                }
            } else if (op == 6) {
                f.server.syncCollection = !f.server.syncCollection;
            } else if (op >= 9) { // a sync, perhaps broken off and then finished
                if (op == 9) {
                    f.server.writesBeforeBreak = pick(3);
                    f.server.breakAfterWriting = pick(2) == 0;
                    if (pick(4) == 0)
                        f.server.listingStatus = 503;
                    const RunResult broken = f.sync();
                    (void)broken;
                    f.server.writesBeforeBreak = -1;
                    f.server.listingStatus = 0;
                }
                // What the model says must come out, and whether the sync must ask first.
                auto modelOf = [](std::map<QString, ModelItem>& model, bool alert) {
                    std::map<QString, std::optional<QString>> out;
                    for (auto& [uid, m] : model)
                        out[uid] = decide(m, alert);
                    return out;
                };
                auto count = [](const std::map<QString, ModelItem>& model, auto member) {
                    int n = 0;
                    for (const auto& [uid, m] : model)
                        n += bool(m.*member);
                    return n;
                };
                const bool localEmptied =
                    (count(notesModel, &ModelItem::synced) > 0 && count(notesModel, &ModelItem::local) == 0 &&
                     count(notesModel, &ModelItem::remote) > 0) ||
                    (count(alertsModel, &ModelItem::synced) > 0 && count(alertsModel, &ModelItem::local) == 0 &&
                     count(alertsModel, &ModelItem::remote) > 0);
                const bool serverEmptied = count(notesModel, &ModelItem::synced) + count(alertsModel, &ModelItem::synced) > 0 &&
                                           count(notesModel, &ModelItem::remote) + count(alertsModel, &ModelItem::remote) == 0 &&
                                           count(notesModel, &ModelItem::local) + count(alertsModel, &ModelItem::local) > 0;
                RunResult r = f.sync();
                if (localEmptied || serverEmptied) {
                    ASSERT_EQ(r.status, RunResult::Asked);
                    f.options.allowLocalEmptied = f.options.allowServerEmptied = true;
                    r = f.sync();
                    f.options.allowLocalEmptied = f.options.allowServerEmptied = false;
                }
                ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
                const auto notesNow = modelOf(notesModel, false);
                const auto alertsNow = modelOf(alertsModel, true);
                std::map<QString, QString> expectNotes;
                for (const auto& [uid, v] : notesNow)
                    if (v)
                        expectNotes[uid] = *v;
                ASSERT_EQ(f.localNotes(), expectNotes);
                ASSERT_EQ(f.remoteNotes(), expectNotes);
                QStringList expectAlerts;
                for (const auto& [uid, v] : alertsNow)
                    if (v)
                        expectAlerts << *v;
                expectAlerts.sort();
                ASSERT_EQ(f.localAlertValues(), expectAlerts);
                QStringList remoteValues;
                for (const auto& [uid, v] : f.remoteAlerts())
                    remoteValues << v;
                remoteValues.sort();
                ASSERT_EQ(remoteValues, expectAlerts);

                // The model takes the state both sides agree on; alerts get the UIDs they have now.
                for (auto& [uid, m] : notesModel)
                    m.local = m.remote = m.synced = notesNow.at(uid);
                std::map<QString, ModelItem> alerts;
                for (const auto& [uid, v] : f.remoteAlerts())
                    alerts[uid] = ModelItem{v, v, v};
                alertsModel = alerts;
                localAlerts = f.localAlerts();
                localAlertIds.clear();
                for (const auto& e : localAlerts) {
                    const QString v = alertValue(*alertFields(e));
                    for (const auto& [uid, m] : alertsModel)
                        if (*m.local == v)
                            localAlertIds.push_back(uid);
                }
                ASSERT_EQ(localAlertIds.size(), localAlerts.size()); // messages are unique
                alertTouched = false;

                // Nothing changed: nothing is sent, and with sync-collection it takes at most 2 requests.
                const int writes = f.server.writesDone, requests = f.server.requests();
                const RunResult again = f.sync();
                ASSERT_EQ(again.status, RunResult::Done);
                EXPECT_EQ(f.server.writesDone, writes);
                EXPECT_EQ(again.received, 0);
                if (f.server.syncCollection)
                    EXPECT_LE(f.server.requests() - requests, 2);
            }
        }
    }
}

namespace
{

// The program writes a note while the sync asks the server (between the sync's read of notes.dat and
// its write): the sync's write starts from the file as it is then, so the program's note stays and
// goes to the server with the next sync.
class WritesDuringFetch : public FakeRemote
{
public:
    std::function<void()> during;
    QList<Fetched> fetch(const QStringList& hrefs, Failure* failure, QString* error) override
    {
        if (during)
            std::exchange(during, {})();
        return FakeRemote::fetch(hrefs, failure, error);
    }
};

TEST(SyncRun, ANoteTheProgramWritesDuringTheSyncStays)
{
    Fixture f;
    WritesDuringFetch server;
    const QString fromServer = noteUid({46000, true});
    const QString fromProgram = noteUid({46001, false});
    server.putRaw(u"/u/zorvanik/phone.ics"_qs, otherNote(fromServer, 46000, u"z telefónu"_qs));
    f.setLocalNote(noteUid({45999, true}), u"stará"_qs);
    server.during = [&] { f.setLocalNote(fromProgram, u"počas synchronizácie"_qs); };
    const RunResult result = runSync(server, f.paths, f.options);
    EXPECT_EQ(result.status, RunResult::Done) << result.error.toStdString();
    const std::map<QString, QString> local = f.localNotes();
    EXPECT_EQ(local.size(), 3u);
    EXPECT_EQ(local.at(fromServer), u"z telefónu"_qs);
    EXPECT_EQ(local.at(fromProgram), u"počas synchronizácie"_qs) << "the sync undid the program's note";

    const RunResult next = runSync(server, f.paths, f.options);
    EXPECT_EQ(next.status, RunResult::Done) << next.error.toStdString();
    bool sent = false;
    for (const auto& item : server.items)
        sent = sent || readEvent(item.ics).uid == fromProgram;
    EXPECT_TRUE(sent) << "the program's note did not reach the server";
}

TEST(SyncRun, ANoteTheProgramChangesWhileTheServerChangedItKeepsBothTexts)
{
    // The server changed a day's note and, while the sync asks the server, the program changes the same
    // note: the sync must not write the server's text over the user's fresh one; it starts again from
    // the file and keeps both.
    Fixture f;
    WritesDuringFetch server;
    const QString uid = noteUid({46000, true});
    f.setLocalNote(uid, u"ráno"_qs);
    RunResult result = runSync(server, f.paths, f.options);
    ASSERT_EQ(result.status, RunResult::Done);
    ASSERT_EQ(server.items.size(), 1);
    const QString href = server.items.firstKey();
    server.putRaw(href, otherNote(uid, 46000, u"z telefónu"_qs));
    server.during = [&] { f.setLocalNote(uid, u"doma"_qs); };
    result = runSync(server, f.paths, f.options);
    ASSERT_EQ(result.status, RunResult::Done) << result.error.toStdString();
    EXPECT_EQ(f.localNotes().at(uid), u"doma / z telefónu"_qs);
    EXPECT_EQ(result.conflicts.size(), 1);
}

} // namespace

// A first sync of many notes into an empty calendar: in one request where the server takes a whole
// calendar, one by one where it does not; whatever the server does with it, every note ends on both
// sides once, the addresses the server chose are kept, and the next sync sends nothing.
TEST(SyncRun, AFirstSyncOfManyNotesInOneRequestEndsWithEveryNoteOnceWhateverTheServerDoes)
{
    using Mode = FakeRemote::BulkMode;
    struct Row {
        const char* name;
        Mode mode;
        bool withData;
        int bulkRequests; // whole calendars sent
        bool oneByOne;    // the notes then went one PUT each
    };
    const Row rows[] = {
        {"takes it", Mode::Takes, false, 1, false},
        {"takes it, the read-back with the data", Mode::Takes, true, 1, false},
        {"takes it, the answer lost", Mode::TakesAnswerLost, false, 1, false},
        {"refuses", Mode::Refuses, false, 1, true},
        {"no answer and nothing stored", Mode::LostUnwritten, false, 1, true},
        {"says yes and keeps nothing", Mode::SaysYesKeepsNothing, true, 1, true},
        {"another program added an event meanwhile", Mode::ChangedMeanwhile, false, 1, true},
    };
    constexpr int kNotes = 150;
    const int32_t first = civil::dayNumber(2026, 1, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.server.bulk = row.mode;
        f.server.listingWithData = row.withData;
        const QString phoneUid = noteUid({first + 500, true});
        f.server.changedMeanwhileHref = kCollection + u"phone.ics"_qs;
        f.server.changedMeanwhileIcs = otherNote(phoneUid, first + 500, u"Z telefónu ď"_qs);
        Poznamky notes;
        std::map<QString, QString> expected;
        for (int i = 0; i < kNotes; ++i) {
            const NoteKey key{first + i / 2, i % 2 == 0};
            const QString text = QStringLiteral("Poznámka %1 Ľ ů").arg(i);
            notes.SetNote(Poznamka{double(key.day), key.isPrivate ? notes::kPrivate : notes::kBusiness, text});
            expected[noteUid(key)] = text;
        }
        notes.SaveToFile(f.paths.notes);
        if (row.mode == Mode::ChangedMeanwhile)
            expected[phoneUid] = u"Z telefónu ď"_qs;

        const RunResult r = f.sync();
        ASSERT_EQ(r.status, RunResult::Done) << r.error.toStdString();
        EXPECT_EQ(f.server.bulkRequests, row.bulkRequests);
        EXPECT_EQ(f.server.puts, row.oneByOne ? kNotes : 0);
        EXPECT_EQ(f.remoteNotes(), expected);
        EXPECT_EQ(f.server.items.size(), qsizetype(expected.size())) << "an event doubled";
        EXPECT_EQ(f.localNotes(), expected);

        const int before = f.server.requests();
        const RunResult again = f.sync();
        EXPECT_EQ(again.status, RunResult::Done);
        EXPECT_EQ(again.sent, 0);
        EXPECT_EQ(again.received, 0);
        EXPECT_LE(f.server.requests() - before, 2);
    }
}
