// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/synccommand.h"

#include "calendar/sync/caldavclient.h"
#include "calendar/sync/secretstore.h"
#include "calendar/sync/syncsettings.h"
#include "calendar/sync/synctexts.h"

#include "calendar/model/poznamky.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "reminder/alerts/remind.h"

#include <QDateTime>

namespace calsync
{

CommandPaths CommandPaths::standard()
{
    return {folders::settingsFile(), notes::FilePath(), reminder::TReminder::DataPath(), statePath()};
}

int runSyncCommand(QTextStream& out, QTextStream& err, bool slovak, const CommandPaths& paths)
{
    const SyncSettings settings = readSyncSettings(IniFile(paths.settings));
    if (!settings.active()) {
        err << notSetUpText(slovak) << Qt::endl;
        return 2;
    }
    if (checkAddress(settings.calendar, settings.plainHttpAgreed) != AddressCheck::Fine) {
        err << plainHttpText(slovak) << Qt::endl;
        return 1;
    }
    const std::optional<QString> password = secrets::readPassword(settings.secretKey());
    if (!password) {
        err << noPasswordText(slovak) << Qt::endl;
        return 1;
    }
    Account account;
    account.server = addressOf(settings.server.isEmpty() ? settings.calendar : settings.server);
    account.user = settings.user;
    account.password = *password;
    account.caFile = settings.caFile;
    const QUrl calendar = addressOf(settings.calendar);
    CalDavClient client(account, calendar);
    RunOptions options;
    options.collection = calendar.toString();
    options.stamp = QDateTime::currentDateTimeUtc();
    const RunResult result = runSync(client, {paths.notes, paths.alerts, paths.state}, options);
    QTextStream& stream = result.status == RunResult::Done ? out : err;
    stream << resultText(result, slovak) << Qt::endl;
    for (const QString& line : conflictTexts(result, slovak))
        out << line << Qt::endl;
    if (const QString text = notTakenText(result, slovak); !text.isEmpty())
        out << text << Qt::endl;
    return result.status == RunResult::Done ? 0 : 1;
}

} // namespace calsync
