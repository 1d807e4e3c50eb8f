// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information documents that the main program carries (articles about the calendar, the months,
// time zones, the Moon, Easter, Christmas, the zodiac signs and the biorhythms), each an RTF file in
// code page 1250 stored under its resource name: BIORYTMYSK, BIORYTMYCZ, ..., ZNAMENIA, CZNAMENIA.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace docs
{

// Puts the documents into the program's resource registry, so that TResourceExport (type "rtf") finds
// them by name. More calls change nothing; programDocument() calls it itself.
void registerProgramDocuments();

// The RTF bytes of the document of that resource name (letters matched without regard to case), or
// empty when the program carries no such document.
QByteArray programDocument(QStringView name);

// The same as a document source of the result window (TfrmInfo::setDocumentSource): the bytes, or
// nothing when the program carries no document of that name.
std::optional<QByteArray> findProgramDocument(const QString& name);

// The resource names of all documents, in the order of the menu's subjects: Slovak then Czech version.
QStringList programDocumentNames();

} // namespace docs
