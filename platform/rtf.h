// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rich text (RTF) reading into a QTextDocument and writing from one. Qt has no RTF support; this covers
// what the suite's documents use and what the writer writes:
//   - header \rtf1 \ansi \ansicpgN \deffN, font table (\fN \fcharsetN name;), colour table
//     (\redN\greenN\blueN;), stylesheet, info and every {\* ...} or unknown destination skipped;
//   - characters: \plain \fN \fsN (half-points) \b \i \ul \ulnone \cfN;
//   - paragraphs: \pard \par \ql \qc \qr \qj \liN \riN \fiN \sbN \saN (twips), \line, \tab, \page,
//     table cells as tabs and rows as paragraphs;
//   - text: \'xx in the code page of its font's character set (238: 1250, 0: 1252) or of \ansicpg,
//     \uN with its \ucN fallback skipped, \~ \- \_ \emdash \endash \bullet and the quote words,
//     escaped \{ \} \\, \binN skipped.
//
// The reader takes any bytes: nesting deeper than 1000 groups is read as if flat, numbers are clamped,
// truncated input and NUL bytes are tolerated. It never fails hard; it reports malformed input and
// keeps what it could read. Bytes that do not start an RTF document are read as plain code page 1250
// text.
//
// The writer writes clean RTF in code page 1250: {\rtf1\ansi\ansicpg1250\deff0\uc1, a font table whose
// font 0 is Arial and whose fonts are all \fcharset238, a colour table when colours are used, each
// paragraph as \pard with its alignment and indents followed by \par, character formats as changes
// against the previous text (a bold 13-point heading in Arial is "\fs26\b Heading"). Text outside code
// page 1250 is written as \uN with "?" as its fallback. write(read(write(d))) == write(d).
//
// Both need a QGuiApplication (fonts): a build tool creates one with the offscreen platform.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace rtf
{

// Replaces the content of the document with the RTF read from the bytes. Returns false when the input
// was not well-formed RTF (the document then holds what could be read) and sets *error to a short
// description of the first problem.
bool read(QByteArrayView bytes, QTextDocument* document, QString* error = nullptr);

// The whole document as RTF bytes.
QByteArray write(const QTextDocument& document);

// Text as RTF text: escapes \ { }, tabs and line separators as \tab and \line, letters of code page
// 1250 as \'xx, others as \uN?. For tools that assemble RTF by hand.
QByteArray escapeText(QStringView text);

} // namespace rtf
