// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminaltext.h"

#include <QList>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>

namespace terminaltext
{
namespace
{

bool isUtf8(const QByteArray& codeset)
{
    const QByteArray c = codeset.toUpper();
    return c == "UTF-8" || c == "UTF8";
}

// The plain form of a character no character set of the locale may have.
QByteArray transliterate(char32_t c)
{
    switch (c) {
    case U'\u201E': case U'\u201C': case U'\u201D': case U'\u00BB': case U'\u00AB':
        return "\"";
    case U'\u201A': case U'\u2018': case U'\u2019':
        return "'";
    case U'\u2013': case U'\u2014': case U'\u2212':
        return "-";
    case U'\u2026':
        return "...";
    case U'\u00A0':
        return " ";
    default:
        break;
    }
    QByteArray plain;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    for (const QChar ch : decomposed)
        if (ch.unicode() < 0x80)
            plain += char(ch.unicode());
    return plain.isEmpty() ? QByteArray("?") : plain;
}

} // namespace

QByteArray localeCodeset()
{
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            name = value;
            break;
        }
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const QByteArray codeset = nl_langinfo(CODESET);
        std::setlocale(LC_CTYPE, "C");
        if (!codeset.isEmpty())
            return codeset;
    }
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return "ANSI_X3.4-1968";
    const qsizetype dot = name.indexOf('.');
    if (dot < 0)
        return "UTF-8";
    const qsizetype at = name.indexOf('@', dot);
    return name.mid(dot + 1, at < 0 ? -1 : at - dot - 1);
}

QByteArray encode(const QString& text, const QByteArray& codeset)
{
    if (isUtf8(codeset))
        return text.toUtf8();
    iconv_t converter = iconv_open(codeset.constData(), "UTF-8");
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        QByteArray converted;
        if (converter != iconv_t(-1)) {
            QByteArray in = QString::fromUcs4(&c, 1).toUtf8();
            char buffer[16];
            char* inPointer = in.data();
            size_t inLeft = size_t(in.size());
            char* outPointer = buffer;
            size_t outLeft = sizeof buffer;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != size_t(-1) && inLeft == 0)
                converted = QByteArray(buffer, outPointer - buffer);
        }
        out += converted.isEmpty() ? transliterate(c) : converted;
    }
    if (converter != iconv_t(-1))
        iconv_close(converter);
    return out;
}

bool write(std::FILE* stream, const QString& text)
{
    static const QByteArray codeset = localeCodeset();
    const QByteArray bytes = encode(text, codeset);
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

} // namespace terminaltext
