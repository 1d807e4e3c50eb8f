// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files of the suite's exports (HTML pages, CSV, plain text): code page 1250, every line ended by
// CR LF, the whole file saved at once through records::saveExport (never onto one of the suite's files).
//
//   textfile::Lines out;
//   out.add(u"5.3.2024;Ctibor;");
//   out.save(path);               // throws IoError; the old file stays whole on failure
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace textfile
{

class Lines
{
public:
    // Appends the text and CR LF. The text should hold no line breaks of its own; a character without a
    // code page 1250 form is written as "?".
    void add(QStringView line);
    // Appends bytes already in code page 1250 and CR LF.
    void addEncoded(QByteArrayView line);

    const QByteArray& bytes() const { return m_bytes; }
    void reserve(qsizetype size) { m_bytes.reserve(size); }

    // Writes the file atomically (creating its folder) as an export: never onto one of the suite's own
    // files. Throws IoError with the system's message.
    void save(const QString& path) const;

private:
    QByteArray m_bytes;
};

} // namespace textfile
