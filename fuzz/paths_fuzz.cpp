// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every byte string is a file name that comes back as itself: decoded, encoded, shown.
#include "platform/paths.h"

#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = paths::decode(bytes);
    if (paths::encode(name) != bytes)
        std::abort();
    // Text is exactly what Qt reads as UTF-8 without loss; anything else is shown with its bytes.
    const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    if (paths::isText(name) != utf8 || (utf8 && name != QFile::decodeName(bytes)))
        std::abort();
    if (utf8 != (paths::display(name) == name))
        std::abort();
    return 0;
}
