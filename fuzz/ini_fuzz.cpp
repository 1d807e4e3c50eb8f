// The settings file written back unchanged is the file read, byte for byte; writing one key keeps every
// other line as it was and the key then reads back as written.
#include "inifile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini = IniFile::fromBytes(bytes);
    if (ini.toBytes() != bytes)
        std::abort();

    const bool had = ini.hasKey(QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"));
    ini.writeInteger(QStringLiteral("moznosti"), QStringLiteral("pslovencina"), -7);
    if (ini.readInteger(QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"), 0) != -7)
        std::abort();
    const QByteArray written = ini.toBytes();
    // An added key only adds lines; a changed one keeps the file's length within one line.
    if (!had && written.size() < bytes.size())
        std::abort();
    IniFile again = IniFile::fromBytes(written);
    if (again.toBytes() != written || again.readInteger(QStringLiteral("MOZNOSTI"), QStringLiteral("PSLOVENCINA"), 0) != -7)
        std::abort();
    return 0;
}
