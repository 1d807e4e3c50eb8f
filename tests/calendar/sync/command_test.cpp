// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `zorvanik --sync` as a timer runs it: the settings in zorvanik.ini, the password in GNOME Keyring on
// a private bus (and nowhere else), a real Radicale; the outcome told in the interface language.
#include "tests/calendar/sync/radicaleserver.h"
#include "tests/calendar/sync/secretservice.h"
#include "tests/support/scopedenv.h"

#include "calendar/sync/caldavclient.h"
#include "calendar/sync/eventmapping.h"
#include "calendar/sync/secretstore.h"

#include <memory>
#include "calendar/sync/syncsettings.h"

#include "calendar/model/poznamky.h"
#include "platform/civil.h"
#include "platform/inifile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace calsync;

namespace
{

struct Ran {
    int code = -1;
    QString out, err;
};

Ran runZorvanik(const QProcessEnvironment& env, const char* language)
{
    QProcess p;
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("LANG"), QString::fromLatin1(language));
    e.remove(QStringLiteral("LC_ALL"));
    e.remove(QStringLiteral("LC_MESSAGES"));
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(ZORVANIK_PROGRAM), {QStringLiteral("--sync")});
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// libsecret keeps the session bus it first used for the rest of the process, and GLib ends a process
// whose session bus goes away (it raises SIGTERM on the next turn of the event loop). So the private
// bus and its keyring live as long as the test program, not one test: else the next test of this
// program is ended in the middle when it runs in the same process.
class SecretServiceForTheProgram : public ::testing::Environment
{
public:
    SecretService* get()
    {
        if (!m_tried) {
            m_tried = true;
            m_service = std::make_unique<SecretService>();
            if (!m_service->start())
                m_service.reset();
        }
        return m_service.get();
    }
    // After the last test: the program's event loop no longer turns.
    void TearDown() override { m_service.reset(); }

private:
    bool m_tried = false;
    std::unique_ptr<SecretService> m_service;
};

SecretServiceForTheProgram* const programSecrets = static_cast<SecretServiceForTheProgram*>(
    ::testing::AddGlobalTestEnvironment(new SecretServiceForTheProgram));

} // namespace

TEST(SyncCommand, OneSyncWithThePasswordFromTheSecretStore)
{
    if (!RadicaleServer::available())
        GTEST_SKIP() << "radicale is not installed (scripts/deps.sh installs it)";
    if (!SecretService::available())
        GTEST_SKIP() << "gnome-keyring, dbus or libsecret is not installed (scripts/deps.sh installs them)";
    RadicaleServer server;
    ASSERT_TRUE(server.start());
    SecretService* const service = programSecrets->get();
    ASSERT_TRUE(service) << "no secret service on the private bus";
    const SecretService& secrets = *service;
    const QProcessEnvironment env = secrets.environment();
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", secrets.address().toUtf8());

    // The calendar, set up as the dialog leaves it.
    Account account;
    account.server = server.url();
    account.user = kTestUser;
    account.password = kTestPassword;
    CalDavClient client(account);
    const Discovery d = client.discover();
    ASSERT_EQ(d.failure, Failure::None);
    Failure f = Failure::None;
    QString error;
    const QUrl calendar = client.makeCalendar(d.home, QStringLiteral("zorvanik"), QStringLiteral("Zorvanik"), &f, &error);
    ASSERT_TRUE(calendar.isValid()) << error.toStdString();
    const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/zorvanik");
    const QString data = env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/zorvanik");
    ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(data));
    SyncSettings settings;
    settings.server = server.url().toString();
    settings.calendar = calendar.toString();
    settings.user = kTestUser;
    settings.enabled = true;
    IniFile ini(config + QStringLiteral("/zorvanik.ini"));
    writeSyncSettings(ini, settings);
    ini.save();

    // Not in the store yet: a clear message, nothing sent.
    Ran ran = runZorvanik(env, "sk_SK.UTF-8");
    EXPECT_EQ(ran.code, 1);
    EXPECT_TRUE(ran.err.contains(QStringLiteral("Heslo k účtu sa v úložisku hesiel nenašlo"))) << ran.err.toStdString();

    ASSERT_TRUE(secrets::writePassword(settings.secretKey(), kTestPassword, &error)) << error.toStdString();
    EXPECT_EQ(secrets.lookup(settings.secretKey()), kTestPassword);
    Poznamky notes;
    notes.SetNote(Poznamka{double(civil::dayNumber(2026, 12, 24)), notes::kPrivate, QStringLiteral("Ľadová ďateľ ř ů")});
    notes.SaveToFile(data + QStringLiteral("/notes.dat"));

    ran = runZorvanik(env, "sk_SK.UTF-8");
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_TRUE(ran.out.contains(QStringLiteral("Synchronizácia je hotová: odoslané 1, prijaté 0."))) << ran.out.toStdString();
    CalDavClient reader(account, calendar);
    const Remote::Listing l = reader.list({});
    ASSERT_EQ(l.changed.size(), 1);
    const QList<Remote::Fetched> got = reader.fetch({l.changed[0].href}, &f, &error);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(readEvent(got[0].ics).value, QStringLiteral("Ľadová ďateľ ř ů"));

    // The password is in the store only: not in the settings, the state or the output.
    for (const QString& file : {config + QStringLiteral("/zorvanik.ini"), data + QStringLiteral("/sync.json")}) {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_FALSE(in.readAll().contains(kTestPassword.toUtf8())) << file.toStdString();
    }

    // A wrong password: told in Czech, the password not repeated.
    ASSERT_TRUE(secrets::writePassword(settings.secretKey(), QStringLiteral("špatné-heslo"), &error));
    ran = runZorvanik(env, "cs_CZ.UTF-8");
    EXPECT_EQ(ran.code, 1);
    EXPECT_TRUE(ran.err.contains(QStringLiteral("Server odmítl jméno nebo heslo."))) << ran.err.toStdString();
    EXPECT_FALSE((ran.out + ran.err).contains(QStringLiteral("špatné-heslo")));
}
