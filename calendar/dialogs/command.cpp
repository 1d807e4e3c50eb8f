// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dialogs/command.h"

#include "platform/application.h"
#include "platform/ioerror.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace core
{

QString errorText(const std::exception& error, Language language)
{
    if (const auto* io = dynamic_cast<const IoError*>(&error))
        return io->text(language == Language::Slovak);
    return QString::fromLocal8Bit(error.what());
}

void showError(QWidget* window, Language language, const std::exception& error)
{
    Application::showError(errorText(error, language), window);
}

bool raiseBlockingDialog(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !window || modal == window->window() || modal->isAncestorOf(window))
        return false;
    modal->raise();
    modal->activateWindow();
    return true;
}

bool runCommand(QWidget* window, Language language, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        showError(window, language, e);
    }
    return false;
}

} // namespace core
