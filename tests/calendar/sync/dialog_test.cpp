// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up dialog against a real Radicale: it finds the calendars, makes "Zorvanik", keeps the
// password out of zorvanik.ini, asks before plain HTTP to another computer, and the background sync
// it sets up runs without holding the window's thread.
#include "tests/calendar/sync/radicaleserver.h"
#include "tests/support/modal.h"

#include "calendar/sync/frmsync.h"
#include "calendar/sync/syncservice.h"

#include "calendar/model/poznamky.h"
#include "platform/inifile.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <iostream>
#include <vector>

using namespace calsync;

TEST(SyncDialog, FindsTheCalendarsMakesZorvanikAndKeepsThePasswordOutOfTheSettings)
{
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed (scripts/deps.sh installs it)";
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("zorvanik.ini"));

    TfrmSynchronizacia dialog(ini, true);
    QString storedKey, storedPassword;
    dialog.setPasswordSink([&](const QString& key, const QString& password) {
        storedKey = key;
        storedPassword = password;
        return true;
    });
    dialog.show();
    dialog.edtServer->setText(server.url().toString());
    dialog.edtPouzivatel->setText(kTestUser);
    dialog.edtHeslo->setText(kTestPassword);
    dialog.btnHladat->click();
    ASSERT_TRUE(waitFor([&] { return dialog.cbKalendar->count() > 0; })) << dialog.lblStav->text().toStdString();
    EXPECT_EQ(dialog.cbKalendar->currentText(), QStringLiteral("Nový kalendár „Zorvanik“"));
    dialog.btnOK->click();
    ASSERT_TRUE(waitFor([&] { return dialog.result() == QDialog::Accepted; })) << dialog.lblStav->text().toStdString();

    EXPECT_EQ(storedPassword, kTestPassword);
    EXPECT_EQ(storedKey, QStringLiteral("anna@127.0.0.1:%1").arg(server.port()));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_FALSE(saved.contains(kTestPassword.toUtf8()));
    const SyncSettings s = readSyncSettings(IniFile(ini));
    EXPECT_TRUE(s.active());
    EXPECT_TRUE(s.calendar.endsWith(QStringLiteral("/anna/zorvanik/"))) << s.calendar.toStdString();

    // The background sync with these settings: the window's thread goes on while the server answers.
    Poznamky notes;
    notes.SetNote(Poznamka{46000, notes::kPrivate, QStringLiteral("z okna ř")});
    notes.SaveToFile(dir.filePath(QStringLiteral("notes.dat")));
    SyncService service({ini, dir.filePath(QStringLiteral("notes.dat")), dir.filePath(QStringLiteral("reminder.dat")),
                         dir.filePath(QStringLiteral("sync.json"))});
    service.setPasswordSource([](const QString&) { return std::optional<QString>(kTestPassword); });
    std::optional<RunResult> result;
    QObject::connect(&service, &SyncService::finished, [&](const RunResult& r) { result = r; });
    service.syncNow();
    // Turns of the window thread's event loop while the sync runs: the sync is on its own thread, so the
    // window keeps drawing; 99 in 100 turns take less than a frame of 16 ms (the rest is the machine's
    // own scheduling, seen on a busy one).
    QElapsedTimer frame;
    std::vector<qint64> turns;
    frame.start();
    ASSERT_TRUE(waitFor([&] {
        turns.push_back(frame.nsecsElapsed());
        frame.restart();
        return result.has_value();
    }));
    std::sort(turns.begin(), turns.end());
    const double p99 = double(turns[turns.size() * 99 / 100]) / 1e6;
    std::cout << "window thread during the sync: " << turns.size() << " turns, 99th percentile " << p99
              << " ms, longest " << double(turns.back()) / 1e6 << " ms\n";
    EXPECT_LT(p99, 16.0);
    ASSERT_EQ(result->status, RunResult::Done) << result->error.toStdString();
    EXPECT_EQ(result->sent, 1);
}

TEST(SyncDialog, PlainHttpToAnotherComputerAsksFirst)
{
    QTemporaryDir dir;
    TfrmSynchronizacia dialog(dir.filePath(QStringLiteral("zorvanik.ini")), false);
    dialog.show();
    dialog.edtServer->setText(QStringLiteral("http://kalendar.example.cz/"));
    dialog.edtPouzivatel->setText(kTestUser);
    dialog.edtHeslo->setText(kTestPassword);
    QString asked;
    whenModal([&](QWidget* box) {
        asked = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    dialog.btnHladat->click();
    EXPECT_TRUE(asked.contains(QStringLiteral("sítí nezašifrované"))) << asked.toStdString();
    EXPECT_TRUE(dialog.btnHladat->isEnabled()); // nothing was sent
    // A typed address without a scheme is taken as https.
    EXPECT_EQ(addressOf(QStringLiteral("cloud.example.sk")).scheme(), QStringLiteral("https"));
    EXPECT_EQ(checkAddress(QStringLiteral("http://127.0.0.1:5232/"), false), AddressCheck::Fine);
    EXPECT_EQ(checkAddress(QStringLiteral("http://kalendar.example.cz/"), false), AddressCheck::PlainHttp);
    EXPECT_EQ(checkAddress(QStringLiteral("ftp://kalendar.example.cz/"), true), AddressCheck::NotHttp);
}
