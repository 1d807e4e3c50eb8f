// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the suite's file dialogs start, and the name a save dialog gives back.
//
// A file dialog that starts in a kernel's pseudo file system (/proc, /sys, /dev, ...) reads files there
// to find their icons, and some of them (/proc/kmsg) never answer: such a folder is never a start.
#include <QString>

class QFileDialog;

namespace filedialogs
{

// The folder is on one of the kernel's pseudo file systems (proc, sysfs, devices, ...), or is /dev.
bool isPseudoFolder(const QString& folder);

// The folder to start in for `wanted` (a file or a folder): its folder where that is an existing
// folder off the pseudo file systems; otherwise `fallback` under the same rule; otherwise the home
// folder.
QString startFolder(const QString& wanted, const QString& fallback = QString());

// The first extension the name filter names ("Text file (*.txt)" gives "txt"); "" when none.
QString filterExtension(const QString& nameFilter);

// Sets the dialog's folder from `wanted` (see startFolder) and, where `wanted` names a file in a folder
// that may be started in, selects that file.
void startIn(QFileDialog& dialog, const QString& wanted, const QString& fallback = QString());

// A name typed without an extension gets the one of the filter selected at that moment ("viadlg" with
// "Text file (*.txt)" saves viadlg.txt), before the dialog asks whether to replace an existing file.
void addFilterExtension(QFileDialog& dialog);

} // namespace filedialogs
