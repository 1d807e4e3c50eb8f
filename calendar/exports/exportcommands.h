// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exports' menu commands: the month's and the year's pages, the iCalendar file. Each dialog is
// made on first use and kept; it chooses and opens its file with the chooser and the opener.
#include "calendar/dialogs/toolcommand.h"
#include "calendar/dialogs/tooldialog.h"

#include <QObject>

#include <span>

class TfrmExportMonth;
class TfrmIcsExport;

namespace tools
{

class ExportCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are children of the owner window.
    ExportCommands(QWidget* owner, FileChooser chooser, FileOpener opener);

    // The menu items and their handlers, for the main window to register.
    static std::span<const ToolCommand<ExportCommands>> commands();

    void mnuSuborExportMesiacClick(const ToolContext& context) { exportMonths(true, context); }
    void mnuSuborExportRokClick(const ToolContext& context) { exportMonths(false, context); }
    void mnuSuborExportIcsClick(const ToolContext& context);

    // The month and year export's dialog (null before its first use).
    TfrmExportMonth* frmExportMonth() const { return m_exportMonth; }

private:
    void exportMonths(bool monthMode, const ToolContext& context);
    QWidget* m_owner;
    FileChooser m_chooser;
    FileOpener m_opener;
    TfrmExportMonth* m_exportMonth = nullptr;
    TfrmIcsExport* m_icsExport = nullptr;
};

} // namespace tools
