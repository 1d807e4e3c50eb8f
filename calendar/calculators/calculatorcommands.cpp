// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calculators/calculatorcommands.h"

#include "calendar/calculators/dmr.h"
#include "calendar/calculators/prepocet.h"
#include "calendar/calculators/vypocet.h"
#include "platform/datevalue.h"
#include "rules/dorvex.h"

namespace tools
{

CalculatorCommands::CalculatorCommands(QWidget* owner, ResultSink sink)
    : QObject(owner), m_owner(owner), m_sink(std::move(sink))
{
}

std::span<const ToolCommand<CalculatorCommands>> CalculatorCommands::commands()
{
    static constexpr ToolCommand<CalculatorCommands> kCommands[] = {
        {MenuItem::mnuStatistickePocetDni, &CalculatorCommands::mnuStatistickePocetDniClick},
        {MenuItem::mnuStatistickePocetPracovnuchDni, &CalculatorCommands::mnuStatistickePocetPracovnuchDniClick},
        {MenuItem::mnuRozsirenePrepocet, &CalculatorCommands::mnuRozsirenePrepocetClick},
        {MenuItem::mnuRozsireneVypocet, &CalculatorCommands::mnuRozsireneVypocetClick},
        {MenuItem::mnuIneVelkonocne, &CalculatorCommands::mnuIneVelkonocneClick},
    };
    return kCommands;
}

void CalculatorCommands::mnuStatistickePocetDniClick(const ToolContext& c)
{
    if (!m_dmr)
        m_dmr = new TfrmDMR(c.today, m_sink, m_owner);
    m_dmr->prepareDayCount(c.language, c.colours);
    m_dmr->exec();
}

void CalculatorCommands::mnuStatistickePocetPracovnuchDniClick(const ToolContext& c)
{
    if (!m_dmr)
        m_dmr = new TfrmDMR(c.today, m_sink, m_owner);
    m_dmr->prepareWorkingDays(c.language, datevalue::toDate(DatumSviatkov()), c.holidayRules);
    m_dmr->exec();
}

void CalculatorCommands::mnuRozsirenePrepocetClick(const ToolContext& c)
{
    if (!m_prepocet)
        m_prepocet = new TfrmPrepocet(m_sink, m_owner);
    m_prepocet->prepare(c.language);
    m_prepocet->exec();
}

void CalculatorCommands::mnuRozsireneVypocetClick(const ToolContext& c)
{
    if (!m_vypocet)
        m_vypocet = new TfrmVypocet(c.today, m_sink, m_owner);
    m_vypocet->prepare(c.language, c.colours);
    m_vypocet->exec();
}

void CalculatorCommands::mnuIneVelkonocneClick(const ToolContext& c)
{
    if (!m_rok)
        m_rok = new TfrmRok(c.today, m_sink, m_owner);
    m_rok->prepare(c.language);
    m_rok->exec();
}

} // namespace tools
