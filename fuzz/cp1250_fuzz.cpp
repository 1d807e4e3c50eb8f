// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte string decodes to as many characters and encodes back to itself.
#include "platform/cp1250.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = cp1250::decode(bytes);
    if (text.size() != bytes.size() || cp1250::encode(text) != bytes || !cp1250::representable(text))
        std::abort();
    if (cp1250::byteLength(text) != text.size())
        std::abort();
    return 0;
}
