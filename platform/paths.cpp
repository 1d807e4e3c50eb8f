// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <QDir>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace paths
{
namespace
{

constexpr char16_t kEscapeBase = 0xDC00; // + a byte from 0x80 to 0xFF

// A kept byte: a low surrogate of the range that stands alone (a character beyond U+FFFF has its low
// surrogate right after a high one).
bool isEscape(const QString& name, qsizetype at)
{
    const char16_t c = name[at].unicode();
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && (at == 0 || !name[at - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when the bytes there are none.
int validSequence(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return uint8_t(bytes[i]); };
    const uint8_t first = byte(at);
    if (first < 0x80)
        return 1;
    int length = 0;
    uint32_t lowest = 0;
    uint32_t value = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, value = first & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() - at < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype run = at;
        int length = 0;
        while (run < bytes.size() && (length = validSequence(bytes, run)) > 0)
            run += length;
        if (run > at)
            name += QString::fromUtf8(bytes.sliced(at, run - at));
        if (run < bytes.size()) {
            name += QChar(char16_t(kEscapeBase + uint8_t(bytes[run])));
            ++run;
        }
        at = run;
    }
    return name;
}

QByteArray encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype at = 0;
    while (at < name.size()) {
        qsizetype run = at;
        while (run < name.size() && !isEscape(name, run))
            ++run;
        if (run > at)
            bytes += QStringView(name).sliced(at, run - at).toUtf8();
        if (run < name.size()) {
            bytes += char(name[run].unicode() - kEscapeBase);
            ++run;
        }
        at = run;
    }
    return bytes;
}

bool isText(const QString& name)
{
    for (qsizetype at = 0; at < name.size(); ++at)
        if (isEscape(name, at))
            return false;
    return true;
}

QString display(const QString& name)
{
    if (isText(name))
        return name;
    QString shown;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (isEscape(name, at))
            shown += QString::asprintf("\\x%02X", unsigned(name[at].unicode() - kEscapeBase));
        else
            shown += name[at];
    }
    return shown;
}

QUrl fileUrl(const QString& name)
{
    QByteArray bytes = encode(name);
    if (!bytes.startsWith('/')) {
        char folder[PATH_MAX + 1];
        if (!::getcwd(folder, sizeof folder))
            return {};
        bytes = QByteArray(folder) + '/' + bytes;
    }
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

QString localFile(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    return decode(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

Kind kindOf(const QString& name)
{
    struct stat st {
    };
    if (name.isEmpty() || ::stat(encode(name).constData(), &st) != 0)
        return Kind::None;
    return S_ISREG(st.st_mode) ? Kind::File : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

QString programFile()
{
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0 || buffer[0] != '/')
        return {};
    return decode(QByteArrayView(buffer, n));
}

QString programFolder()
{
    const QString file = programFile();
    const qsizetype slash = file.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : file.left(slash);
}

} // namespace paths
