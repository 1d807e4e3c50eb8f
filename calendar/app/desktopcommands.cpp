// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that reach the desktop and the documents: the greeter's start-up entry,
// the reminder, the date and time settings, the help page, the about boxes, the information documents
// and the status-line dialog.
#include "calendar/app/mainwindow.h"

#include "calendar/about/aboutboxes.h"
#include "calendar/app/captions.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "calendar/documents/helpwindow.h"
#include "calendar/status/stavovy.h"
#include "desktop/greeterentry.h"
#include "desktop/programstarter.h"
#include "platform/ioerror.h"
#include "platform/paths.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

void TfrmMain::connectDesktopCommands()
{
    onCommand(MenuItem::mnuIneStatneSviatkySR, &TfrmMain::mnuIneStatneSviatkySRClick);
    onCommand(MenuItem::mnuInePamatneDniSR, &TfrmMain::mnuInePamatneDniSRClick);
    onCommand(MenuItem::mnuIneStatneSviatkyCR, &TfrmMain::mnuIneStatneSviatkyCRClick);
    onCommand(MenuItem::mnuIneVyznamneDniCR, &TfrmMain::mnuIneVyznamneDniCRClick);
    onCommand(MenuItem::mnuRozsireneIVStavovomR, &TfrmMain::mnuRozsireneIVStavovomRClick);
    onCommand(MenuItem::mnuPomocPomoc, &TfrmMain::mnuPomocPomocClick);
    onCommand(MenuItem::mnuSluzbyPriSpusteni, &TfrmMain::mnuSluzbyPriSpusteniClick);
    onCommand(MenuItem::mnuSluzbyUpozornit, &TfrmMain::mnuSluzbyUpozornitClick);
    onCommand(MenuItem::mnuSuborZmenaSysCasu, &TfrmMain::mnuSuborZmenaSysCasuClick);
    onCommand(MenuItem::mnuPomocOPrograme, &TfrmMain::mnuPomocOProgrameClick);
    onCommand(MenuItem::mnuPomocOAutorovi, &TfrmMain::mnuPomocOAutoroviClick);
    onCommand(MenuItem::mnuPomocNaInternete, &TfrmMain::mnuPomocNaInterneteClick);

    // The information documents, each in the interface language (the sign lists have one version).
    for (const MenuDocument& d : menuDocuments()) {
        connect(m_menu->action(d.item), &QAction::triggered, this, [this, d] {
            if (core::raiseBlockingDialog(this))
                return;
            core::runCommand(this, m_language, [&] {
                info().applyLanguage(m_language == Language::Slovak);
                info().ShowDocument(QString::fromLatin1(d.slovak), QString::fromLatin1(d.czech));
            });
        });
    }
}

void TfrmMain::mnuSluzbyPriSpusteniClick()
{
    QAction* item = m_menu->action(MenuItem::mnuSluzbyPriSpusteni);
    const QString link = m_settings.load().link;
    const bool wasOn = greeterentry::IsOn(link);
    // The item's own check flip is undone: the mark shows what is on the disk, also after a failure.
    item->setChecked(wasOn);
    QString next;
    try {
        next = greeterentry::Toggle(link, paths::programFolder());
    } catch (const IoError& e) {
        if (!wasOn)
            throw; // the entry could not be written: the error box, and nothing changes
        QMessageBox::information(this, windowTitle(),
                                 core::greeterEntryErrorText(m_language) + QStringLiteral("\n\n") +
                                     e.text(m_language == Language::Slovak));
        return;
    }
    m_settings.saveLink(next);
    item->setChecked(!next.isEmpty());
}

void TfrmMain::mnuSluzbyUpozornitClick()
{
    // As described, a reminder that is not there brings no message.
    desktop::StartDetached(desktop::ReminderCommand(paths::programFolder()));
}

void TfrmMain::mnuSuborZmenaSysCasuClick()
{
    if (const std::optional<desktop::Command> tool = desktop::DateTimeSettingsCommand())
        desktop::StartDetached(*tool);
}

void TfrmMain::mnuPomocPomocClick()
{
    if (!docs::showHelpPage(u"zorvanik", m_language == Language::Slovak, this))
        QMessageBox::warning(this, windowTitle(), core::windowText(m_language, core::WindowText::HelpNotOpened));
}

void TfrmMain::mnuPomocOProgrameClick()
{
    if (!m_prog)
        m_prog = new about::TfrmProg(this);
    m_prog->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocOPrograme));
    m_prog->exec();
}

void TfrmMain::mnuPomocOAutoroviClick()
{
    if (!m_autor)
        m_autor = new about::TfrmAutor(this);
    m_autor->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocOAutorovi));
    m_autor->exec();
}

void TfrmMain::mnuPomocNaInterneteClick()
{
    if (!m_naNete)
        m_naNete = new about::TfrmNaNete(this);
    m_naNete->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocNaInternete));
    m_naNete->exec();
}

void TfrmMain::showDocument(const QString& slovak, const QString& czech)
{
    core::runCommand(QApplication::activeModalWidget(), m_language, [&] {
        info().applyLanguage(m_language == Language::Slovak);
        info().ShowDocument(slovak, czech);
    });
}

void TfrmMain::showCountryDocument(docs::CountryDocument kind)
{
    info().applyLanguage(m_language == Language::Slovak);
    info().showRtf(docs::countryDocument(kind));
}

void TfrmMain::mnuRozsireneIVStavovomRClick()
{
    if (!m_stavovy)
        m_stavovy = new TfrmStavovy(m_paths.infFile, m_settings, m_clock.today(), this);
    try {
        m_stavovy->prepare(m_language, m_calendar.colours, m_clock.today());
    } catch (const IoError& e) {
        // The dialog still opens with the whole records it could read, so that the user can mend the
        // list; its "&OK" keeps the damaged file beside the new one before it writes.
        core::showError(this, m_language, e);
    }
    if (m_stavovy->exec() != QDialog::Accepted)
        return;
    reloadStatusLine();
    if (tmrStavovy->interval() > 0)
        tmrStavovy->start();
}
