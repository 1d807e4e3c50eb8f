// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A date read from text is a real date; written back in the short format it reads as the same date.
#include "platform/cp1250.h"
#include "platform/datevalue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = cp1250::decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto date = datevalue::parseShort(text);
    if (!date)
        return 0;
    if (!date->isValid())
        std::abort();
    const auto again = datevalue::parseShort(datevalue::formatShort(*date));
    if (!again || *again != *date)
        std::abort();
    return 0;
}
