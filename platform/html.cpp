// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/html.h"

#include "platform/cp1250.h"

#include <QDir>
#include <QStringList>
#include <QUrl>

namespace html
{

QString escape(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; continue;
        case u'<': out += u"&lt;"; continue;
        case u'>': out += u"&gt;"; continue;
        case u'"': out += u"&quot;"; continue;
        default: break;
        }
        if (c.unicode() < 0x80 || cp1250::encodeChar(c.unicode()) != 0) {
            out += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        out += QStringLiteral("&#") + QString::number(uint(code)) + u';';
    }
    return out;
}

QString colour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QChar(u'0'))
        .arg(rgb.green(), 2, 16, QChar(u'0'))
        .arg(rgb.blue(), 2, 16, QChar(u'0'))
        .toUpper();
}

QString cssUrl(const QString& file)
{
    const QString path = QDir::fromNativeSeparators(file);
    const bool absolute = QDir::isAbsolutePath(path);
    QStringList parts = path.split(u'/');
    for (QString& part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    const QString url = (absolute ? QStringLiteral("file://") : QString()) + parts.join(u'/');
    return QStringLiteral("url(\"") + url + QStringLiteral("\")");
}

void writeHead(textfile::Lines& page, const Head& head)
{
    page.add(QStringLiteral("<html><head><title>") + escape(head.title) + QStringLiteral("</title>"));
    page.add(kCharsetDeclaration);
    page.add(QStringLiteral("<style>BODY { background-color: ") + colour(head.background) +
             QStringLiteral("; color: ") + colour(head.text) +
             QStringLiteral("; font-family: Verdana CE, Tahoma CE, Verdana, Tahoma, Arial; font-size: 12px; "));
    if (!head.extraStyle.isEmpty())
        page.add(head.extraStyle);
    page.add(u"} </style>");
}

} // namespace html
