// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view's notes commands: the editor of the selected day's notes, and the import, export and
// deletion of a span of days.
#include "calendar/app/bigform.h"

#include "calendar/app/mainwindow.h"
#include "calendar/dialogs/command.h"
#include "calendar/notes/notesdialogs.h"
#include "calendar/notes/notetexts.h"
#include "calendar/notes/prepisat.h"
#include "calendar/notes/setnote.h"
#include "platform/datevalue.h"

void TfrmBig::ppmiUpravitClick()
{
    // The editor opens on the notes as they are on the disk now (another instance may have written).
    if (const std::optional<IoError> error = m_session.refresh())
        showError(*error);
    RefreshListBox();
    const int row = m_model->rowOf(m_current);
    if (row < 0)
        return;
    if (!m_setNote)
        m_setNote = new TfrmSetNote(this);
    const notes::DayRow& day = m_model->row(row);
    const QString privateBefore = day.privateNote;
    const QString businessBefore = day.businessNote;
    m_setNote->prepare(m_main.language(), m_current, privateBefore, businessBefore);
    if (m_setNote->exec() != QDialog::Accepted)
        return;
    const double date = datevalue::fromDate(m_current);
    std::optional<IoError> unreported;
    core::runCommand(this, m_main.language(), [&] {
        // Only a note the user changed is written: the other kind stays as the file holds it then.
        unreported = m_session.change([&](Poznamky& store) {
            if (m_setNote->privateText() != privateBefore)
                store.SetNote({date, notes::kPrivate, m_setNote->privateText()});
            if (m_setNote->businessText() != businessBefore)
                store.SetNote({date, notes::kBusiness, m_setNote->businessText()});
        });
    });
    // Also after a failed write: the store keeps the change for the next one, and shows it.
    RefreshListBox();
    lbCal->viewport()->update();
    if (unreported)
        showError(*unreported);
}

template <class Dialog> void TfrmBig::runSpanDialog(Dialog*& dialog)
{
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(&m_main);
    if (!dialog)
        dialog = new Dialog(m_session, m_clock.today(), over);
    const core::Settings s = m_main.currentSettings();
    dialog->prepare(m_main.language(), s.monthColours());
    dialog->exec();
    RefreshListBox();
    lbCal->viewport()->update();
}

void TfrmBig::mnuSuborImportPoznamokClick()
{
    if (!m_impNotes) {
        QWidget* over = isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(&m_main);
        m_impNotes = new TfrmImpNotes(m_session, m_clock.today(), over);
        m_impNotes->setAskOverwrite([this](const QDate& day, const QString& stored, const QString& imported) {
            if (!m_prepisat)
                m_prepisat = new TfrmPrepisat(m_impNotes);
            return m_prepisat->ask(m_main.language(), day, stored, imported);
        });
    }
    runSpanDialog(m_impNotes);
}

void TfrmBig::mnuSuborExportPoznamokClick()
{
    runSpanDialog(m_expNotes);
}

void TfrmBig::mnuSuborZmazatPoznamkyClick()
{
    runSpanDialog(m_delNotes);
}
