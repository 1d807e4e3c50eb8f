// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edge of every command: a menu item, button or dialog key that reads or writes files runs its work
// through runCommand, so that no exception is thrown through Qt's signal machinery (which leaves it
// undefined). An error the work throws is shown in the interface language, in an error box over the
// window that ran it, and the program goes on; the application's own catch is the last resort only.
//
//     connect(m_menu->action(MenuItem::mnuSuborExportRok), &QAction::triggered, this, [this] {
//         core::runCommand(this, m_language, [&] { exportYear(); });
//     });
//
// A dialog's button does the same with its own language; the box then stands over the dialog.
#include "namedays/calendarkinds.h"

#include <exception>
#include <functional>

class QString;
class QWidget;

namespace core
{

// Runs the work; false when it stopped with an error, which has then been shown.
bool runCommand(QWidget* window, Language language, const std::function<void()>& work);

// A menu command of the window while one of the program's modal dialogs stands over it (a screen reader
// can still trigger the window's menu items then): the dialog is raised and the command is not run, so
// that a dialog is never opened a second time inside its own showing. True when the command must wait.
bool raiseBlockingDialog(QWidget* window);

// The message the error box shows: an input or output error framed in the language (what failed, the
// file, the system's reason, where a damaged file was kept), any other error as it says itself.
QString errorText(const std::exception& error, Language language);

// Shows the error box over the window (its title is the program's title). Also for an error caught
// elsewhere, e.g. a damaged file read at start.
void showError(QWidget* window, Language language, const std::exception& error);

} // namespace core
