// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads back the paragraphs of a document with the suite's RTF reader, as the programs show it: their
// text (code page 1250 escapes decoded, \tab as a tab) with the font size and weight in force at the
// paragraph's first character. RTF that the reader finds malformed fails the test.
#include <QByteArray>
#include <QList>
#include <QString>

struct RtfParagraph {
    QString text;
    int halfPoints = 24; // \fsN
    bool bold = false;
    bool operator==(const RtfParagraph&) const = default;
};

QList<RtfParagraph> rtfParagraphs(const QByteArray& rtf);
