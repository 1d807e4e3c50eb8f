// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/rules/rtftext.h"

#include "platform/rtf.h"
#include "tests/support/guiapp.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

QList<RtfParagraph> rtfParagraphs(const QByteArray& rtf)
{
    if (!ensureGuiApp())
        ADD_FAILURE() << "the RTF reader needs a QGuiApplication";
    QTextDocument document;
    QString error;
    if (!rtf::read(rtf, &document, &error))
        ADD_FAILURE() << "not well-formed RTF: " << error.toStdString();
    QList<RtfParagraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        paragraph.text = block.text();
        if (block.begin() != block.end()) {
            const QTextCharFormat first = block.begin().fragment().charFormat();
            paragraph.halfPoints = qRound(first.fontPointSize() * 2);
            paragraph.bold = first.fontWeight() >= QFont::Bold;
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}
