// The RTF reader takes any bytes without crashing or hanging, and what it read, the writer writes as
// RTF that reads back to the same writing: write(read(write(read(x)))) == write(read(x)).
#include "rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char name[] = "fuzz_rtf";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    (void)argc;
    (void)argv;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    rtf::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &document);
    const QByteArray once = rtf::write(document);
    QTextDocument again;
    QString error;
    if (!rtf::read(once, &again, &error))
        std::abort();
    if (rtf::write(again) != once)
        std::abort();
    return 0;
}
