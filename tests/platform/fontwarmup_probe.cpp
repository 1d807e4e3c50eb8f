// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program for fontwarmup_test: makes the application and measures its first text, with the font
// configuration read ahead ("early") or as the toolkit starts it ("late"), and prints the processor time
// the main thread spent from its start to the text's height known, in milliseconds.
#include "platform/fontwarmup.h"
#include "tests/support/cputime.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char** argv)
{
    const double start = threadMilliseconds();
    const bool early = argc > 1 && std::strcmp(argv[1], "early") == 0;
    std::optional<FontWarmUp> fonts;
    if (early)
        fonts.emplace();
    QGuiApplication app(argc, argv);
    if (fonts)
        fonts->wait();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    const int height = QFontMetrics(font).height();
    std::printf("%.3f %d\n", threadMilliseconds() - start, height);
    return height > 0 ? 0 : 1;
}
