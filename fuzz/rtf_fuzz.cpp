// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader takes any bytes without crashing or hanging, and what it read, the writer writes as
// RTF that reads back to the same writing: write(read(write(read(x)))) == write(read(x)).
// Reading is linear in the input: its processor time stays under a bound per input byte, so an input
// that makes the reader quadratic (a paragraph of many format changes once took minutes for 288 KB) is
// a finding. scripts/fuzz.sh gives this target inputs of up to 256 KiB.
#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

namespace
{
double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A sanitizer build reads at about 1 MB a second; 20 microseconds a byte is twenty times that, and a
// quadratic reader passes it at 64 KiB already.
constexpr double kSecondsPerByte = 20e-6;
constexpr double kSecondsAtLeast = 0.25;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTextDocument document;
    const double start = threadSeconds();
    rtf::read(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &document);
    const double seconds = threadSeconds() - start;
    if (seconds > kSecondsAtLeast + kSecondsPerByte * double(size)) {
        std::fprintf(stderr, "reading %zu bytes took %.3f s\n", size, seconds);
        std::abort();
    }
    const QByteArray once = rtf::write(document);
    QTextDocument again;
    QString error;
    if (!rtf::read(once, &again, &error))
        std::abort();
    if (rtf::write(again) != once)
        std::abort();
    // The writer keeps every character it was given: what reads back is the text that was read
    // (letters outside code page 1250 go as \uN and come back as they were).
    if (again.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
