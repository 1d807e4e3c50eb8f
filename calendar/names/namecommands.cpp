// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/names/namecommands.h"

#include "calendar/names/expmena.h"
#include "calendar/names/hladmeno.h"
#include "calendar/names/namelists.h"

namespace tools
{

NameCommands::NameCommands(QWidget* owner, ResultSink sink, FileChooser chooser, FileOpener opener)
    : QObject(owner), m_owner(owner), m_sink(std::move(sink)), m_chooser(std::move(chooser)),
      m_opener(std::move(opener))
{
}

std::span<const ToolCommand<NameCommands>> NameCommands::commands()
{
    static constexpr ToolCommand<NameCommands> kCommands[] = {
        {MenuItem::mnuIneHladajMeno, &NameCommands::mnuIneHladajMenoClick},
        {MenuItem::mnuIneVypisMesiac, &NameCommands::mnuIneVypisMesiacClick},
        {MenuItem::mnuIneVypisPismeno, &NameCommands::mnuIneVypisPismenoClick},
        {MenuItem::mnuSuborExportovatMena, &NameCommands::mnuSuborExportovatMenaClick},
    };
    return kCommands;
}

void NameCommands::mnuIneHladajMenoClick(const ToolContext& c)
{
    if (!m_hladMeno)
        m_hladMeno = new TfrmHladMeno(m_sink, m_owner);
    m_hladMeno->run(c.calendar, c.language);
}

void NameCommands::mnuIneVypisMesiacClick(const ToolContext& c)
{
    if (!m_mesiac)
        m_mesiac = new TfrmMesiac(m_sink, m_owner);
    m_mesiac->prepare(c.calendar, c.language, c.selected.month());
    m_mesiac->exec();
}

void NameCommands::mnuIneVypisPismenoClick(const ToolContext& c)
{
    if (!m_pismeno)
        m_pismeno = new TfrmPismeno(m_sink, m_owner);
    m_pismeno->prepare(c.calendar, c.language);
    m_pismeno->exec();
}

void NameCommands::mnuSuborExportovatMenaClick(const ToolContext& c)
{
    if (!m_exportovatMena)
        m_exportovatMena = new TfrmExportovatMena(m_chooser, m_opener, m_owner);
    m_exportovatMena->prepare(c.calendar, c.language);
    m_exportovatMena->exec();
}

} // namespace tools
