// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of a program with windows: Qt's own options (-platform NAME, -style NAME,
// -reverse..., also written with two dashes) belong to the toolkit, every other argument to the program.
// Qt Core only, so that a program can look at its arguments before it loads any window library.
#include <QByteArray>
#include <QStringList>

namespace arguments
{

// The arguments that are not Qt's own options, in their order, the program's name left out; each keeps
// its bytes (paths::decode), a file name that is not UTF-8 included.
QStringList programArguments(int argc, char** argv);

// The value of Qt's -platform option, empty when it is not given.
QByteArray platformArgument(int argc, char** argv);

} // namespace arguments
