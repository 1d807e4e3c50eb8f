// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's moves through the calendar: the toolbar's buttons, the go-to menu (today, Good
// Friday, Christmas Eve, New Year's Eve, another year) and the end of the program.
#include "calendar/app/mainwindow.h"

#include "calendar/app/glyphs.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/navigation.h"
#include "calendar/app/pnrok.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace
{

struct ToolButtonEntry {
    const char* name;
    core::Glyph glyph;
    QToolButton* TfrmMain::*member;
    void (TfrmMain::*handler)();
};

} // namespace

void TfrmMain::connectNavigationCommands()
{
    onCommand(MenuItem::mnuSuborKoniec, &TfrmMain::mnuSuborKoniecClick);
    onCommand(MenuItem::pmiPNaInyRok, &TfrmMain::pmiPNaInyRokClick);
    onCommand(MenuItem::pmiPNaDnesnyDen, &TfrmMain::pmiPNaDnesnyDenClick);
    onCommand(MenuItem::pmiPNaVelkuNoc, &TfrmMain::pmiPNaVelkuNocClick);
    onCommand(MenuItem::pmiPNaVianoce, &TfrmMain::pmiPNaVianoceClick);
    onCommand(MenuItem::pmiPNaSilvester, &TfrmMain::pmiPNaSilvesterClick);
}

void TfrmMain::buildToolbar()
{
    tbMain = core::addMainToolBar(this);
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);

    static const ToolButtonEntry toolButtons[] = {
        {"tbPrevYear", core::Glyph::PrevYear, &TfrmMain::tbPrevYear, &TfrmMain::tbPrevYearClick},
        {"tbPrevMonth", core::Glyph::PrevMonth, &TfrmMain::tbPrevMonth, &TfrmMain::tbPrevMonthClick},
        {"tbPrevWeek", core::Glyph::PrevWeek, &TfrmMain::tbPrevWeek, &TfrmMain::tbPrevWeekClick},
        {"tbPrevDay", core::Glyph::PrevDay, &TfrmMain::tbPrevDay, &TfrmMain::tbPrevDayClick},
        {"tbDnes", core::Glyph::Today, &TfrmMain::tbDnes, &TfrmMain::tbDnesClick},
        {"tbNextDay", core::Glyph::NextDay, &TfrmMain::tbNextDay, &TfrmMain::tbNextDayClick},
        {"tbNextWeek", core::Glyph::NextWeek, &TfrmMain::tbNextWeek, &TfrmMain::tbNextWeekClick},
        {"tbNextMonth", core::Glyph::NextMonth, &TfrmMain::tbNextMonth, &TfrmMain::tbNextMonthClick},
        {"tbNextYear", core::Glyph::NextYear, &TfrmMain::tbNextYear, &TfrmMain::tbNextYearClick},
        {"ToolButton1", core::Glyph::Switch, &TfrmMain::ToolButton1, nullptr},
    };
    for (const ToolButtonEntry& entry : toolButtons) {
        if (entry.glyph == core::Glyph::Switch)
            tbMain->addSeparator();
        QToolButton* button = core::addGlyphButton(tbMain, entry.name, entry.glyph);
        this->*entry.member = button;
        if (entry.handler)
            connect(button, &QToolButton::clicked, this, entry.handler);
    }
    // The switch of views is the menu item's: enabled when the item is (the large view enables it).
    QAction* switchViews = m_menu->action(MenuItem::mnuRozsireneVelkyRezim);
    connect(ToolButton1, &QToolButton::clicked, switchViews, &QAction::trigger);
    ToolButton1->setEnabled(switchViews->isEnabled());
    connect(switchViews, &QAction::enabledChanged, ToolButton1, &QWidget::setEnabled);
}

void TfrmMain::moveSelected(core::Move how)
{
    setSelectedDate(core::moveDate(selectedDate(), how, m_clock.today()));
}

void TfrmMain::pmiPNaDnesnyDenClick()
{
    setSelectedDate(m_clock.today());
}

void TfrmMain::pmiPNaVelkuNocClick()
{
    setSelectedDate(core::goodFriday(selectedDate().year()));
}

void TfrmMain::pmiPNaVianoceClick()
{
    setSelectedDate(core::christmasEve(selectedDate().year()));
}

void TfrmMain::pmiPNaSilvesterClick()
{
    setSelectedDate(core::newYearsEve(selectedDate().year()));
}

void TfrmMain::pmiPNaInyRokClick()
{
    if (!m_pnRok)
        m_pnRok = new TfrmPNRok(this);
    m_pnRok->prepare(m_language, selectedDate());
    if (m_pnRok->exec() == QDialog::Accepted)
        setSelectedDate(m_pnRok->chosenDate());
    else
        mcMainClick();
}

void TfrmMain::mnuSuborKoniecClick()
{
    close();
}
