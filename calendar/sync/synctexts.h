// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sync tells the user, in Slovak or Czech: the outcome of a sync, its failures, its
// questions, the conflicts and the events left on the server. The set-up dialog, the status bar and
// `zorvanik --sync` all word it from here.
#include "calendar/sync/syncrun.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace calsync
{

QString failureText(Failure failure, bool slovak);
// A finished, asked or failed sync in one or two sentences; never holds a password.
QString resultText(const RunResult& result, bool slovak);
// The question a sync asks before it deletes a side.
QString questionText(RunResult::Ask ask, Group group, bool slovak);
// One line for each conflict: the day or the alert and the two texts now kept together.
QStringList conflictTexts(const RunResult& result, bool slovak);
// The events the alerts cannot hold, left on the server as they are.
QString notTakenText(const RunResult& result, bool slovak);
// "Synchronizované 24.12.2026 o 10:05" for the status bar.
QString lastSyncText(const QDateTime& when, bool slovak);
// A sync under way; with a count of items when there are many: "Synchronizujem… 400 z 20 000".
QString runningText(int done, int total, bool slovak);

QString notSetUpText(bool slovak);
QString noPasswordText(bool slovak);
QString plainHttpText(bool slovak);

} // namespace calsync
