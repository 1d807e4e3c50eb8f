// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/largeview.h"

#include "calendar/app/bigform.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/dialogs/command.h"

#include <QAction>

LargeView::LargeView(TfrmMain& main, const Clock& clock, QString notesFile)
    : m_main(main), m_clock(clock), m_notesFile(std::move(notesFile))
{
    TMainMenu* menu = m_main.mainMenu();
    command(menu->action(MenuItem::mnuSuborImportPoznamok), &TfrmBig::mnuSuborImportPoznamokClick);
    command(menu->action(MenuItem::mnuSuborExportPoznamok), &TfrmBig::mnuSuborExportPoznamokClick);
    command(menu->action(MenuItem::mnuSuborZmazatPoznamky), &TfrmBig::mnuSuborZmazatPoznamkyClick);
    command(menu->action(MenuItem::mnuRozsireneVelkyRezim), &TfrmBig::mnuRozsireneVelkyRezimClick);
}

LargeView::~LargeView() = default;

void LargeView::command(QAction* action, void (TfrmBig::*handler)())
{
    m_commands.append(connect(action, &QAction::triggered, this, [this, handler] {
        if (core::raiseBlockingDialog(&m_main))
            return;
        // The view connects the command to itself as it is built; that connection is not called in this
        // emission of the signal (Qt calls only the connections that were there when it began), so the
        // command runs here, once.
        TfrmBig& big = view();
        (big.*handler)();
    }));
    action->setEnabled(true);
}

TfrmBig& LargeView::view(std::unique_ptr<NotesPrefetch> notesRead)
{
    if (!m_view) {
        for (const QMetaObject::Connection& c : std::as_const(m_commands))
            disconnect(c);
        m_commands.clear();
        m_view = std::make_unique<TfrmBig>(m_main, m_clock, m_notesFile);
        if (notesRead)
            m_view->session().usePrefetch(std::move(notesRead));
        m_view->placeFromSettings();
        if (m_built)
            m_built(*m_view);
    }
    return *m_view;
}

void LargeView::whenBuilt(std::function<void(TfrmBig&)> step)
{
    m_built = std::move(step);
    if (m_view)
        m_built(*m_view);
}
