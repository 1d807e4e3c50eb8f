// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four documents of the rules library: the state holidays and the memorial days of Slovakia and of
// the Czech Republic. The library's ExtractResourceFile(kind) writes the chosen one as "pamstat.rtf"
// into the current folder; this piece alone runs it, in a private temporary folder, reads the bytes and
// removes the file and the folder, so that no window reads or leaves a file. A command shows the bytes:
//     m_info->showRtf(docs::countryDocument(docs::CountryDocument::StatneSviatkySR));
#include <QByteArray>

#include <cstdint>
#include <functional>

namespace docs
{

// The library's kinds (its numbers 1 to 4).
enum class CountryDocument : std::uint8_t {
    PamatneDniSR = 1,    // "Pamätné dni SR"
    VyznamneDniCR = 2,   // "Významné dni ČR"
    StatneSviatkySR = 3, // "Štátne sviatky SR"
    StatneSviatkyCR = 4, // "Štátne sviatky ČR"
};

// The document's RTF bytes, as the library exports them. Throws IoError when no document could be had.
QByteArray countryDocument(CountryDocument kind);

// The same with the export given (tests): extract(kind) writes "pamstat.rtf" into the current folder.
using CountryDocumentExport = std::function<void(std::uint8_t kind)>;
QByteArray countryDocument(CountryDocument kind, const CountryDocumentExport& extract);

} // namespace docs
