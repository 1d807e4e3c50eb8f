// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncwiring.h"

#include "calendar/sync/frmsync.h"
#include "calendar/sync/synctexts.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace calsync
{

SyncWiring::SyncWiring(QAction* setUp, const QList<QStatusBar*>& bars, QWidget* window, std::function<bool()> slovak,
                       CommandPaths paths, QObject* parent)
    : QObject(parent), m_service(paths), m_window(window), m_slovak(std::move(slovak)), m_settingsPath(paths.settings)
{
    for (QStatusBar* bar : bars)
        addLabel(bar);
    if (setUp)
        connect(setUp, &QAction::triggered, this, &SyncWiring::setUp);
    connect(&m_service, &SyncService::started, this, &SyncWiring::showStatus);
    connect(&m_service, &SyncService::finished, this, &SyncWiring::finished);
    connect(&m_service, &SyncService::progressed, this, &SyncWiring::showStatus);
    showStatus();
    // At start, once the window is up: the sync never holds the window back.
    QTimer::singleShot(0, &m_service, [this] { m_service.syncNow(); });
}

void SyncWiring::addLabel(QStatusBar* bar)
{
    auto* label = new QLabel(bar);
    label->setObjectName(QStringLiteral("sbSync"));
    label->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(label);
    m_labels.append(label);
}

void SyncWiring::showIn(QStatusBar* bar)
{
    addLabel(bar);
    showStatus();
}

QString SyncWiring::statusText() const
{
    const bool slovak = m_slovak();
    if (!m_service.settings().active())
        return {};
    if (m_service.running())
        return runningText(m_service.progress().first, m_service.progress().second, slovak);
    if (!m_service.hasResult())
        return {};
    const RunResult& r = m_service.lastResult();
    if (r.status == RunResult::Failed) {
        QString text = r.failure == Failure::LocalFile && r.localError ? r.localError->text(slovak)
                                                                        : failureText(r.failure, slovak);
        if (m_service.lastSync().isValid())
            text += QStringLiteral(" (") + lastSyncText(m_service.lastSync(), slovak) + u')';
        return text;
    }
    if (r.status == RunResult::Asked)
        return slovak ? QStringLiteral("Synchronizácia čaká na vašu odpoveď.") : QStringLiteral("Synchronizace čeká na vaši odpověď.");
    return lastSyncText(m_service.lastSync(), slovak);
}

void SyncWiring::showStatus()
{
    const QString text = statusText();
    for (const QPointer<QLabel>& label : m_labels)
        if (label) {
            label->setText(text);
            label->setVisible(!text.isEmpty());
        }
}

void SyncWiring::setUp()
{
    TfrmSynchronizacia dialog(m_settingsPath, m_slovak(), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_service.reload();
    m_asked = false;
    showStatus();
    m_service.syncNow();
}

void SyncWiring::finished(const RunResult& result)
{
    showStatus();
    if (result.received > 0)
        emit filesChanged();
    const bool slovak = m_slovak();
    if (!result.conflicts.isEmpty())
        QMessageBox::information(m_window, slovak ? QStringLiteral("Synchronizácia") : QStringLiteral("Synchronizace"),
                                 conflictTexts(result, slovak).join(u'\n'));
    if (result.status != RunResult::Asked || m_asked)
        return;
    m_asked = true; // once: the background syncs do not ask again until the user set up anew
    const QString title = slovak ? QStringLiteral("Synchronizácia") : QStringLiteral("Synchronizace");
    QMessageBox box(QMessageBox::Question, title, questionText(result.ask, result.askGroup, slovak), QMessageBox::NoButton,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    RunOptions answers;
    if (result.ask == RunResult::Ask::NewAddress) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes) {
            answers.allowNewAddress = true;
            m_service.syncNow(answers);
        }
        return;
    }
    // Deleting is one answer; keeping both sides (sending everything again) the other, and the default.
    QPushButton* remove = box.addButton(slovak ? QStringLiteral("Vymazať") : QStringLiteral("Vymazat"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(slovak ? QStringLiteral("Ponechať všetko") : QStringLiteral("Ponechat vše"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == remove) {
        answers.allowLocalEmptied = result.ask == RunResult::Ask::LocalEmptied;
        answers.allowServerEmptied = result.ask == RunResult::Ask::ServerEmptied;
        m_service.syncNow(answers);
    } else if (box.clickedButton() == keep) {
        answers.forgetLastSync = true;
        m_service.syncNow(answers);
    }
}

} // namespace calsync
