// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// inf.dat read from any bytes and written back.
#include "calendar/status/informacie.h"
#include "fuzz/recordfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkRecordFile<TInformacie>(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                                 QStringLiteral("inf.dat"), informacie::kRecordSize);
    return 0;
}
