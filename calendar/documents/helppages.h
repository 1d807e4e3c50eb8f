// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages of the main program and of the reminder: HTML pages in Slovak and in Czech, shipped
// in share/zorvanik/help/ beside bin/ once installed and in bin/help/ of the build tree.
#include <QString>
#include <QStringView>

namespace docs
{

// The page of a program ("zorvanik" or "reminder") in Slovak or in Czech, as an absolute file path:
// looked for in <dir>/../share/zorvanik/help/ and then in <dir>/help/, where <dir> is programDir or,
// when that is empty, the running program's folder. Empty when the program has no page or the page
// is not there.
QString helpPagePath(QStringView program, bool slovak, const QString& programDir = {});

} // namespace docs
