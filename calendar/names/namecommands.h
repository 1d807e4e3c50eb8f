// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name tools' menu commands: the search for a name, the names of a month and of a letter, the
// names export. Each dialog is made on first use and kept; a result goes to the sink.
#include "calendar/dialogs/toolcommand.h"
#include "calendar/dialogs/tooldialog.h"
#include "calendar/documents/results.h"

#include <QObject>

#include <span>

class TfrmExportovatMena;
class TfrmHladMeno;
class TfrmMesiac;
class TfrmPismeno;

namespace tools
{

class NameCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are children of the owner window; the names export chooses and opens its file with
    // the chooser and the opener.
    NameCommands(QWidget* owner, ResultSink sink, FileChooser chooser, FileOpener opener);

    // The menu items and their handlers, for the main window to register.
    static std::span<const ToolCommand<NameCommands>> commands();

    void mnuIneHladajMenoClick(const ToolContext& context);
    void mnuIneVypisMesiacClick(const ToolContext& context);
    void mnuIneVypisPismenoClick(const ToolContext& context);
    void mnuSuborExportovatMenaClick(const ToolContext& context);

    // The dialogs made so far (null before their first use).
    TfrmHladMeno* frmHladMeno() const { return m_hladMeno; }
    TfrmMesiac* frmMesiac() const { return m_mesiac; }
    TfrmPismeno* frmPismeno() const { return m_pismeno; }
    TfrmExportovatMena* frmExportovatMena() const { return m_exportovatMena; }

private:
    QWidget* m_owner;
    ResultSink m_sink;
    FileChooser m_chooser;
    FileOpener m_opener;
    TfrmHladMeno* m_hladMeno = nullptr;
    TfrmMesiac* m_mesiac = nullptr;
    TfrmPismeno* m_pismeno = nullptr;
    TfrmExportovatMena* m_exportovatMena = nullptr;
};

} // namespace tools
