// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/toolcommands.h"

#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/calculators/dmr.h"
#include "calendar/calculators/prepocet.h"
#include "calendar/calculators/vypocet.h"
#include "calendar/dialogs/command.h"
#include "calendar/exports/expmonth.h"
#include "calendar/exports/frmicsexport.h"
#include "calendar/names/expmena.h"
#include "calendar/names/hladmeno.h"
#include "calendar/names/namelists.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"

namespace tools
{

ToolCommands::ToolCommands(QWidget* owner, ResultSink sink, FileChooser chooser, FileOpener opener)
    : QObject(owner), m_owner(owner), m_sink(std::move(sink)), m_chooser(std::move(chooser)),
      m_opener(std::move(opener))
{
}

void ToolCommands::mnuStatistickePocetDniClick(const ToolContext& c)
{
    if (!m_dmr)
        m_dmr = new TfrmDMR(c.today, m_sink, m_owner);
    m_dmr->prepareDayCount(c.language, c.colours);
    m_dmr->exec();
}

void ToolCommands::mnuStatistickePocetPracovnuchDniClick(const ToolContext& c)
{
    if (!m_dmr)
        m_dmr = new TfrmDMR(c.today, m_sink, m_owner);
    m_dmr->prepareWorkingDays(c.language, datevalue::toDate(DatumSviatkov()), c.holidayRules);
    m_dmr->exec();
}

void ToolCommands::mnuRozsirenePrepocetClick(const ToolContext& c)
{
    if (!m_prepocet)
        m_prepocet = new TfrmPrepocet(m_sink, m_owner);
    m_prepocet->prepare(c.language);
    m_prepocet->exec();
}

void ToolCommands::mnuRozsireneVypocetClick(const ToolContext& c)
{
    if (!m_vypocet)
        m_vypocet = new TfrmVypocet(c.today, m_sink, m_owner);
    m_vypocet->prepare(c.language, c.colours);
    m_vypocet->exec();
}

void ToolCommands::mnuIneVelkonocneClick(const ToolContext& c)
{
    if (!m_rok)
        m_rok = new TfrmRok(c.today, m_sink, m_owner);
    m_rok->prepare(c.language);
    m_rok->exec();
}

void ToolCommands::mnuIneHladajMenoClick(const ToolContext& c)
{
    if (!m_hladMeno)
        m_hladMeno = new TfrmHladMeno(m_sink, m_owner);
    m_hladMeno->run(c.calendar, c.language);
}

void ToolCommands::mnuIneVypisMesiacClick(const ToolContext& c)
{
    if (!m_mesiac)
        m_mesiac = new TfrmMesiac(m_sink, m_owner);
    m_mesiac->prepare(c.calendar, c.language, c.selected.month());
    m_mesiac->exec();
}

void ToolCommands::mnuIneVypisPismenoClick(const ToolContext& c)
{
    if (!m_pismeno)
        m_pismeno = new TfrmPismeno(m_sink, m_owner);
    m_pismeno->prepare(c.calendar, c.language);
    m_pismeno->exec();
}

void ToolCommands::mnuSuborExportovatMenaClick(const ToolContext& c)
{
    if (!m_exportovatMena)
        m_exportovatMena = new TfrmExportovatMena(m_chooser, m_opener, m_owner);
    m_exportovatMena->prepare(c.calendar, c.language);
    m_exportovatMena->exec();
}

void ToolCommands::mnuSuborExportIcsClick(const ToolContext& c)
{
    if (!m_icsExport)
        m_icsExport = new TfrmIcsExport(m_chooser, m_owner);
    icsexport::Options base;
    base.holidayRules = c.holidayRules;
    // The holidays of the name calendar's country, as the status line and the large view take them.
    base.country = c.calendar == NameCalendar::Slovak ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    base.nameCalendar = c.calendar;
    base.language = c.language;
    m_icsExport->prepare(base, c.selected.year(), c.notesFile);
    m_icsExport->exec();
}

void ToolCommands::exportMonths(bool monthMode, const ToolContext& c)
{
    if (!m_exportMonth)
        m_exportMonth = new TfrmExportMonth(m_chooser, m_opener, m_owner);
    m_exportMonth->prepare(monthMode, c.language, c.selected);
    m_exportMonth->exec();
}

} // namespace tools

void TfrmMain::connectToolCommands()
{
    // The calculators, the name tools and the exports: their dialogs and steps are in ToolCommands.
    auto tool = [this](MenuItem item, void (tools::ToolCommands::*handler)(const tools::ToolContext&)) {
        connect(m_menu->action(item), &QAction::triggered, this, [this, handler] {
            if (core::raiseBlockingDialog(this))
                return;
            // The context is made before the command runs, and the command reaches only the tools:
            // GCC's sanitizers misread a this used through a lambda nested in this one.
            const tools::ToolContext context{m_language,     m_nameCalendar,     m_clock.today(),
                                             selectedDate(), mcMain->colours(), m_holidayRules, m_paths.notesFile};
            tools::ToolCommands* commands = m_tools;
            core::runCommand(this, m_language, [&] { (commands->*handler)(context); });
        });
    };
    using T = tools::ToolCommands;
    tool(MenuItem::mnuStatistickePocetDni, &T::mnuStatistickePocetDniClick);
    tool(MenuItem::mnuStatistickePocetPracovnuchDni, &T::mnuStatistickePocetPracovnuchDniClick);
    tool(MenuItem::mnuRozsirenePrepocet, &T::mnuRozsirenePrepocetClick);
    tool(MenuItem::mnuRozsireneVypocet, &T::mnuRozsireneVypocetClick);
    tool(MenuItem::mnuIneVelkonocne, &T::mnuIneVelkonocneClick);
    tool(MenuItem::mnuIneHladajMeno, &T::mnuIneHladajMenoClick);
    tool(MenuItem::mnuIneVypisMesiac, &T::mnuIneVypisMesiacClick);
    tool(MenuItem::mnuIneVypisPismeno, &T::mnuIneVypisPismenoClick);
    tool(MenuItem::mnuSuborExportovatMena, &T::mnuSuborExportovatMenaClick);
    tool(MenuItem::mnuSuborExportIcs, &T::mnuSuborExportIcsClick);
    tool(MenuItem::mnuSuborExportMesiac, &T::mnuSuborExportMesiacClick);
    tool(MenuItem::mnuSuborExportRok, &T::mnuSuborExportRokClick);
}
