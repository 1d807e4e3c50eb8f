// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the command line's figures: a QCoreApplication program that prints one line and ends.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("1.1.2026 Deň vzniku Slovenskej republiky") << '\n';
    return 0;
}
