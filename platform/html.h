// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of the suite's HTML pages (names by letter, month and year exports, notes). A page is
// built line by line in a textfile::Lines, so it is code page 1250 with CR LF and saved atomically;
// the page declares that encoding (kCharsetDeclaration), since a Linux browser would otherwise read
// the bytes as UTF-8 or windows-1252 and show the Slovak and Czech letters wrongly.
//
//   textfile::Lines page;
//   html::writeHead(page, {.title = title, .background = bg, .text = fg});
//   page.add(u"</head><body><center><h3>" + html::escape(title) + u"</h3>");
//   ...
//   page.add(u"</center></body></html>");
//   page.save(path);
//
// A page with a head of its own adds kCharsetDeclaration as one line inside its <head>. Every text from
// the tables or the user goes through escape(); a file put into CSS goes through cssUrl().
#include "platform/textfile.h"

#include <QColor>
#include <QString>
#include <QStringView>

namespace html
{

// The head element that names the page's encoding; one line.
inline constexpr char16_t kCharsetDeclaration[] =
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">";

// Text for an element's content or a double-quoted attribute: & < > " as entities, and a character
// that code page 1250 cannot hold as a numeric reference (&#381;), so that it still shows rightly.
QString escape(QStringView text);

// "#RRGGBB", two upper-case hexadecimal digits each (sky blue is "#A6CAF0"); alpha is dropped.
QString colour(const QColor& colour);

// A file for a CSS property, as url("..."): a relative name (a file beside the page) as a relative URL,
// an absolute path as a file: URL. Every byte of the name outside A-Z a-z 0-9 - . _ ~ (and the "/" of
// folders) is percent-encoded in UTF-8, so a blank, a quote, ")", ";", a backslash or "</style>" in a
// name can neither end the string nor the style element.
QString cssUrl(const QString& file);

// The head of the suite's own pages, one line each:
//   <html><head><title>TITLE</title>
//   kCharsetDeclaration
//   <style>BODY { background-color: #RRGGBB; color: #RRGGBB; font-family: Verdana CE, Tahoma CE, Verdana, Tahoma, Arial; font-size: 12px;_
//   EXTRA STYLE (only when not empty)
//   } </style>
// (the style line ends with a blank). The title is escaped; the extra style is CSS as given.
struct Head {
    QString title;
    QColor background;
    QColor text;
    QString extraStyle;
};
void writeHead(textfile::Lines& page, const Head& head);

} // namespace html
