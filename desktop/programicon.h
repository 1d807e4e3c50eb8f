// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window icon of a program of the suite, by its application id ("sk.zorvanik.Zorvanik",
// "sk.zorvanik.Reminder"): the icon theme's, where the suite is installed, otherwise the PNG sizes the
// program carries (linked with desktop_icon).
#include <QIcon>
#include <QString>

#include <functional>

class QObject;

namespace desktop
{

QIcon programIcon(const QString& applicationId);

// Gives the program its window icon once the window has first been drawn: reading the icon from the
// theme and handing every size to the window system takes about as long as the rest of a start.
void setProgramIconAfterFirstPaint(QObject* window, const QString& applicationId);

// Runs `work` once the window has first been drawn (in the event loop's next turn, after the whole
// frame): for what a start must do but the first frame does not show.
void afterFirstPaint(QObject* window, std::function<void()> work);

} // namespace desktop
