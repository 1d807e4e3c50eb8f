// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick: a bare Qt window with one line of text, so the figures show what the first text
// costs (the font system's start) apart from what a program adds.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Dnes - Nadežda"));
    window.setWindowTitle(QStringLiteral("Bare Qt window with a label"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(241, 194);
    window.show();
    return app.exec();
}
