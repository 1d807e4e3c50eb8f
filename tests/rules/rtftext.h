#pragma once
// Reads back the paragraphs of the simple RTF the documents are written in: their text (code page 1250
// escapes decoded, \tab as a tab) with the font size and weight in force at the paragraph's first
// character. Enough to check the documents; not a general RTF reader.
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
