// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf.h"

#include "platform/cp1250.h"
#include "platform/rtfsyntax.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace rtf
{
namespace
{

using namespace syntax;

struct RunFormat {
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
};

QString familyOf(const QTextCharFormat& f, const QFont& fallback)
{
    const QVariant families = f.property(QTextFormat::FontFamilies);
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.first().isEmpty())
            return list.first();
    }
    const QString single = f.stringProperty(QTextFormat::FontFamily);
    if (!single.isEmpty())
        return single;
    return fallback.family();
}

QByteArray fontClass(const QString& family)
{
    const QString f = family.toLower();
    if (f.startsWith(u"arial") || f.startsWith(u"helvetica") || f.startsWith(u"verdana") ||
        f.startsWith(u"tahoma") || f.contains(u"sans"))
        return "\\fswiss";
    if (f.startsWith(u"times") || f.contains(u"serif") || f.startsWith(u"georgia"))
        return "\\froman";
    if (f.startsWith(u"courier") || f.contains(u"mono"))
        return "\\fmodern";
    return "\\fnil";
}

void appendNumber(QByteArray& out, const char* word, qint64 value)
{
    out += word;
    out += QByteArray::number(value);
}

} // namespace

QByteArray escapeText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028:
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        default:
            break;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            continue;
        }
        if (unwanted(c))
            continue;
        const char b = cp1250::encodeChar(c);
        if (b != 0) {
            out += "\\'";
            out += QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
            continue;
        }
        char16_t unit = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendNumber(out, "\\u", qint16(c));
            out += '?';
            unit = text[++i].unicode();
        } else if (QChar::isSurrogate(c)) {
            unit = 0xFFFD;
        }
        appendNumber(out, "\\u", qint16(unit));
        out += '?';
    }
    return out;
}

QByteArray write(const QTextDocument& document)
{
    const QFont fallback = document.defaultFont();
    const double fallbackPoints = fallback.pointSizeF() > 0 ? fallback.pointSizeF() : 12.0;

    QStringList fonts{QStringLiteral("Arial")};
    QList<QRgb> colours;
    auto fontIndex = [&](const QString& family) {
        for (qsizetype i = 0; i < fonts.size(); ++i)
            if (fonts[i].compare(family, Qt::CaseInsensitive) == 0)
                return int(i);
        fonts.append(family);
        return int(fonts.size() - 1);
    };
    auto colourIndex = [&](QRgb rgb) {
        const qsizetype i = colours.indexOf(rgb);
        if (i >= 0)
            return int(i + 1);
        colours.append(rgb);
        return int(colours.size());
    };
    auto formatOf = [&](const QTextCharFormat& f) {
        RunFormat r;
        r.font = fontIndex(familyOf(f, fallback));
        const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallbackPoints;
        r.halfPoints = clampInt(qRound(points * 2), kMinHalfPoints, kMaxHalfPoints);
        r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : fallback.bold();
        r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : fallback.italic();
        r.underline =
            f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                ? f.fontUnderline()
                : fallback.underline();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            r.colour = colourIndex(f.foreground().color().rgb());
        return r;
    };

    // The body first: it decides which fonts and colours the tables hold.
    QByteArray body;
    RunFormat state;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        QByteArray controls = "\\pard";
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            controls += "\\qc";
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            controls += "\\qr";
        else if (align & Qt::AlignJustify)
            controls += "\\qj";
        auto twips = [](double px) { return clampInt(qRound64(px * kTwipsPerPixel), -kMaxTwips, kMaxTwips); };
        if (const int v = twips(bf.leftMargin()))
            appendNumber(controls, "\\li", v);
        if (const int v = twips(bf.rightMargin()))
            appendNumber(controls, "\\ri", v);
        if (const int v = twips(bf.textIndent()))
            appendNumber(controls, "\\fi", v);
        if (const int v = std::max(0, twips(bf.topMargin())))
            appendNumber(controls, "\\sb", v);
        if (const int v = std::max(0, twips(bf.bottomMargin())))
            appendNumber(controls, "\\sa", v);

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QByteArray text = escapeText(fragment.text());
            if (text.isEmpty())
                continue;
            const RunFormat r = formatOf(fragment.charFormat());
            if (r.font != state.font)
                appendNumber(controls, "\\f", r.font);
            if (r.halfPoints != state.halfPoints)
                appendNumber(controls, "\\fs", r.halfPoints);
            if (r.bold != state.bold)
                controls += r.bold ? "\\b" : "\\b0";
            if (r.italic != state.italic)
                controls += r.italic ? "\\i" : "\\i0";
            if (r.underline != state.underline)
                controls += r.underline ? "\\ul" : "\\ulnone";
            if (r.colour != state.colour)
                appendNumber(controls, "\\cf", r.colour);
            state = r;
            if (!controls.isEmpty()) {
                body += controls;
                body += ' ';
                controls.clear();
            }
            body += text;
        }
        body += controls;
        body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        appendNumber(out, "{\\f", i);
        out += fontClass(fonts[i]);
        out += "\\fcharset238 ";
        // A semicolon would end the entry, and a font name has no tabs or line breaks.
        QString name = fonts[i];
        for (QChar& c : name) {
            if (c == u';' || c.unicode() < 0x20)
                c = u' ';
        }
        out += escapeText(name);
        out += ";}";
    }
    out += "}\n";
    if (!colours.isEmpty()) {
        out += "{\\colortbl;";
        for (QRgb c : colours) {
            appendNumber(out, "\\red", qRed(c));
            appendNumber(out, "\\green", qGreen(c));
            appendNumber(out, "\\blue", qBlue(c));
            out += ';';
        }
        out += "}\n";
    }
    out += body;
    out += "}\n";
    return out;
}

} // namespace rtf
