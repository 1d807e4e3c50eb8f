// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader on large inputs: its time must grow with the input, not with its square. A paragraph
// of many format changes, many short paragraphs, and a real document's mix, each at two sizes eight
// times apart (Google Benchmark's "Complexity" line gives the fitted growth).
#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "bench/guimain.h"

namespace
{

QByteArray formatChanges(int count)
{
    return "{\\rtf1\\ansi" + QByteArray("\\b x\\b0 x").repeated(count) + "}";
}

QByteArray paragraphs(int count)
{
    return "{\\rtf1\\ansi" + QByteArray("\\par x").repeated(count) + "}";
}

QByteArray document(int count)
{
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
           "{\\colortbl;\\red255\\green0\\blue0;}" +
           QByteArray("\\pard\\qc\\fs26\\b Ve\\'bek\\'e1 noc\\b0\\par\\pard\\fs22 V nede\\'beu "
                      "\\i 31. marca\\i0  je \\cf1 sviatok\\cf0 .\\par ")
               .repeated(count) +
           "}";
}

void read(benchmark::State& state, QByteArray (*make)(int))
{
    const QByteArray input = make(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        rtf::read(input, &doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * input.size());
    state.SetComplexityN(state.range(0));
}

void BM_FormatChangesInOneParagraph(benchmark::State& state)
{
    read(state, formatChanges);
}
void BM_ShortParagraphs(benchmark::State& state)
{
    read(state, paragraphs);
}
void BM_Document(benchmark::State& state)
{
    read(state, document);
}

// 32,000 format changes are the 288 KB file that took minutes; a million paragraphs about 6 MB.
BENCHMARK(BM_FormatChangesInOneParagraph)->RangeMultiplier(8)->Range(4000, 256000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ShortParagraphs)->RangeMultiplier(8)->Range(15625, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Document)->RangeMultiplier(8)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    return guiBenchmarkMain<QGuiApplication>(argc, argv);
}
