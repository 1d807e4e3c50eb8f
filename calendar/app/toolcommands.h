// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the calculators, the name tools and the month and year export, for the main window:
// each dialog is made on first use and kept, and each handler is the menu item's few steps. The main
// window gives what the commands need at the moment of each action (ToolContext), where the results
// go and how files are chosen and opened; it keeps one member, this object.
//
//     m_tools = new tools::ToolCommands(this, [this](const tools::Result& r) { ... }, chooser, opener);
//     connect(action(MenuItem::mnuStatistickePocetDni), &QAction::triggered, this,
//             [this] { m_tools->mnuStatistickePocetDniClick(toolContext()); });
#include "calendar/dialogs/tooldialog.h"
#include "calendar/documents/results.h"
#include "calendar/settings/calendarcolours.h"
#include "namedays/calendarkinds.h"
#include "rules/lawholidays.h"

#include <QDate>
#include <QObject>

class TfrmDMR;
class TfrmExportMonth;
class TfrmIcsExport;
class TfrmExportovatMena;
class TfrmHladMeno;
class TfrmMesiac;
class TfrmPismeno;
class TfrmPrepocet;
class TfrmRok;
class TfrmVypocet;

namespace tools
{

struct ToolContext {
    Language language;
    NameCalendar calendar;
    QDate today;
    QDate selected;      // the main calendar's day
    MonthColours colours; // the main calendar's colours
    // The working days' holidays: the library's tables, or the law of each year when the option is on.
    holidaylaw::RuleSet holidayRules = holidaylaw::RuleSet::Library;
    QString notesFile; // notes.dat, read by the iCalendar export; empty: no notes
};

class ToolCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are children of the owner window.
    ToolCommands(QWidget* owner, ResultSink sink, FileChooser chooser, FileOpener opener);

    // How the export dialogs choose and open files; for the dialogs made afterwards.
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void setFileOpener(FileOpener opener) { m_opener = std::move(opener); }

    void mnuStatistickePocetDniClick(const ToolContext& context);
    void mnuStatistickePocetPracovnuchDniClick(const ToolContext& context);
    void mnuRozsirenePrepocetClick(const ToolContext& context);
    void mnuRozsireneVypocetClick(const ToolContext& context);
    void mnuIneVelkonocneClick(const ToolContext& context);
    void mnuIneHladajMenoClick(const ToolContext& context);
    void mnuIneVypisMesiacClick(const ToolContext& context);
    void mnuIneVypisPismenoClick(const ToolContext& context);
    void mnuSuborExportovatMenaClick(const ToolContext& context);
    void mnuSuborExportMesiacClick(const ToolContext& context) { exportMonths(true, context); }
    void mnuSuborExportRokClick(const ToolContext& context) { exportMonths(false, context); }
    void mnuSuborExportIcsClick(const ToolContext& context);

    // The dialogs made so far (null before their first use).
    TfrmDMR* frmDMR() const { return m_dmr; }
    TfrmPrepocet* frmPrepocet() const { return m_prepocet; }
    TfrmVypocet* frmVypocet() const { return m_vypocet; }
    TfrmRok* frmRok() const { return m_rok; }
    TfrmHladMeno* frmHladMeno() const { return m_hladMeno; }
    TfrmMesiac* frmMesiac() const { return m_mesiac; }
    TfrmPismeno* frmPismeno() const { return m_pismeno; }
    TfrmExportovatMena* frmExportovatMena() const { return m_exportovatMena; }
    TfrmExportMonth* frmExportMonth() const { return m_exportMonth; }

private:
    void exportMonths(bool monthMode, const ToolContext& context);
    QWidget* m_owner;
    ResultSink m_sink;
    FileChooser m_chooser;
    FileOpener m_opener;
    TfrmDMR* m_dmr = nullptr;
    TfrmPrepocet* m_prepocet = nullptr;
    TfrmVypocet* m_vypocet = nullptr;
    TfrmRok* m_rok = nullptr;
    TfrmHladMeno* m_hladMeno = nullptr;
    TfrmMesiac* m_mesiac = nullptr;
    TfrmPismeno* m_pismeno = nullptr;
    TfrmExportovatMena* m_exportovatMena = nullptr;
    TfrmExportMonth* m_exportMonth = nullptr;
    TfrmIcsExport* m_icsExport = nullptr;
};

} // namespace tools
