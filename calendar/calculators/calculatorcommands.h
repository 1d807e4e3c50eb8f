// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculators' menu commands: the day count and the working days, the recalculation, the dates
// of a count, Easter of a year. Each dialog is made on first use and kept; its result goes to the sink.
#include "calendar/dialogs/toolcommand.h"
#include "calendar/documents/results.h"

#include <QObject>

#include <span>

class TfrmDMR;
class TfrmPrepocet;
class TfrmRok;
class TfrmVypocet;

namespace tools
{

class CalculatorCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are children of the owner window.
    CalculatorCommands(QWidget* owner, ResultSink sink);

    // The menu items and their handlers, for the main window to register.
    static std::span<const ToolCommand<CalculatorCommands>> commands();

    void mnuStatistickePocetDniClick(const ToolContext& context);
    void mnuStatistickePocetPracovnuchDniClick(const ToolContext& context);
    void mnuRozsirenePrepocetClick(const ToolContext& context);
    void mnuRozsireneVypocetClick(const ToolContext& context);
    void mnuIneVelkonocneClick(const ToolContext& context);

    // The dialogs made so far (null before their first use).
    TfrmDMR* frmDMR() const { return m_dmr; }
    TfrmPrepocet* frmPrepocet() const { return m_prepocet; }
    TfrmVypocet* frmVypocet() const { return m_vypocet; }
    TfrmRok* frmRok() const { return m_rok; }

private:
    QWidget* m_owner;
    ResultSink m_sink;
    TfrmDMR* m_dmr = nullptr;
    TfrmPrepocet* m_prepocet = nullptr;
    TfrmVypocet* m_vypocet = nullptr;
    TfrmRok* m_rok = nullptr;
};

} // namespace tools
