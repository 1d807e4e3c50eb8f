// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/exports/exportcommands.h"

#include "calendar/exports/expmonth.h"
#include "calendar/exports/frmicsexport.h"

namespace tools
{

ExportCommands::ExportCommands(QWidget* owner, FileChooser chooser, FileOpener opener)
    : QObject(owner), m_owner(owner), m_chooser(std::move(chooser)), m_opener(std::move(opener))
{
}

std::span<const ToolCommand<ExportCommands>> ExportCommands::commands()
{
    static constexpr ToolCommand<ExportCommands> kCommands[] = {
        {MenuItem::mnuSuborExportMesiac, &ExportCommands::mnuSuborExportMesiacClick},
        {MenuItem::mnuSuborExportRok, &ExportCommands::mnuSuborExportRokClick},
        {MenuItem::mnuSuborExportIcs, &ExportCommands::mnuSuborExportIcsClick},
    };
    return kCommands;
}

void ExportCommands::mnuSuborExportIcsClick(const ToolContext& c)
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

void ExportCommands::exportMonths(bool monthMode, const ToolContext& c)
{
    if (!m_exportMonth)
        m_exportMonth = new TfrmExportMonth(m_chooser, m_opener, m_owner);
    m_exportMonth->prepare(monthMode, c.language, c.selected);
    m_exportMonth->exec();
}

} // namespace tools
