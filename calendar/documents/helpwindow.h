// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages in a window of the program's own: F1 works without a browser, as root (where the
// browsers refuse to start) and without xdg-utils. Links between the help pages stay in the window;
// links to the web and mail addresses go to the desktop's programs.
#include <QString>
#include <QStringView>

class QWidget;

namespace docs
{

// Shows the page of `program` ("zorvanik" or "reminder") in Slovak or in Czech in the program's help
// window (one for the whole run, raised when it is open already), found as helpPagePath() finds it;
// false when there is no page. The window is independent of `parent` but opens over it.
bool showHelpPage(QStringView program, bool slovak, QWidget* parent, const QString& programDir = {});

// The help window when one has been shown, else nothing; for tests.
QWidget* helpWindow();

} // namespace docs
