// notes.dat read from any bytes and written back.
#include "poznamky.h"
#include "recordfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkRecordFile<Poznamky>(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                              QStringLiteral("notes.dat"), notes::kRecordSize);
    return 0;
}
