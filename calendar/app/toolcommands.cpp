// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the calculators, the name tools and the exports: each feature's command object lists
// its menu items with their handlers; the main window makes the objects and registers their lists.
#include "calendar/app/mainwindow.h"

#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/calculators/calculatorcommands.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "calendar/exports/exportcommands.h"
#include "calendar/names/namecommands.h"

#include <QAction>

#include <functional>

namespace
{

// Every item of the feature's list to its handler, through the command helper, with the context of the
// moment the user chose it.
template <class Commands>
void registerCommands(TfrmMain* window, Commands* commands, const std::function<tools::ToolContext()>& context)
{
    for (const tools::ToolCommand<Commands>& command : Commands::commands()) {
        const auto handler = command.handler;
        QObject::connect(window->mainMenu()->action(command.item), &QAction::triggered, window,
                         [window, commands, handler, context] {
                             if (core::raiseBlockingDialog(window))
                                 return;
                             const tools::ToolContext c = context();
                             core::runCommand(window, c.language, [&] { (commands->*handler)(c); });
                         });
    }
}

} // namespace

void TfrmMain::connectToolCommands()
{
    const tools::ResultSink sink = [this](const tools::Result& result) {
        info().applyLanguage(m_language == Language::Slovak);
        tools::showResult(info(), result);
    };
    m_calculators = new tools::CalculatorCommands(this, sink);
    m_names = new tools::NameCommands(this, sink, tools::desktopFileChooser(), tools::desktopFileOpener());
    m_exports = new tools::ExportCommands(this, tools::desktopFileChooser(), tools::desktopFileOpener());
    const auto context = [this] {
        return tools::ToolContext{m_language,     m_nameCalendar,     m_clock.today(),
                                  selectedDate(), m_calendar.colours, m_holidayRules, m_paths.notesFile};
    };
    registerCommands(this, m_calculators, context);
    registerCommands(this, m_names, context);
    registerCommands(this, m_exports, context);
}
