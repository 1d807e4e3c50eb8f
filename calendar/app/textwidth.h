// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widest of many texts in a font, without measuring every one of them: each text is first estimated
// from the advances of its letters (one measurement per distinct letter), and only the texts whose
// estimate comes near the widest estimate are measured whole. Kerning and shaping move a text's width
// by far less than that margin, so the result is the width measuring all of them would give.
#include <QFontMetrics>
#include <QStringList>

namespace core
{

int widestText(const QFontMetrics& metrics, const QStringList& texts);

} // namespace core
