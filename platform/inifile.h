// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file in INI form, read whole into memory and written whole back.
//
// A line "[Name]" opens a section; a line "key=value" in a section sets a key. Section and key names
// match without regard to case; blanks around names and values are not part of them. Every other line
// (comments, blank lines, lines before the first section, lines this class does not understand) is kept
// where it was, and so is every section and key that the program does not know: only the value of a
// written key changes. A new key goes after the last key of its section, a new section at the end of
// the file. Where a section or key appears twice, the first one is read and written.
//
// The file is code page 1250; a UTF-8 byte order mark at its start is skipped and written back. A line ends
// at CR LF, LF or a lone CR alike. Line endings are kept as the file had them, line by line; lines that are added take the file's first line ending, LF in
// a new file or one without line breaks. A file without a final line break keeps it that way unless lines are
// added at its end.
#include "platform/ioerror.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class IniFile
{
public:
    // An empty file, not tied to a path (for tests and for parsing bytes already in memory).
    IniFile() = default;
    // Loads the file. A missing file reads as empty. A file that exists but cannot be read also reads as
    // empty, and save() then refuses to replace it (so that keys it holds are not lost).
    explicit IniFile(const QString& path);

    static IniFile fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    const QString& path() const { return m_path; }
    // The message of a failed load, empty when the file was read or did not exist.
    const QString& loadError() const;
    // The failed load itself, to be shown in the interface language; nothing when the file was read.
    const std::optional<IoError>& loadFailure() const { return m_loadFailure; }

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;

    // The value of a missing key is the default. An integer is decimal with an optional sign and must fit
    // 32 bits; anything else gives the default.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // Read as an integer: any value other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Line breaks in a value would split the line; they are written as blanks.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // Written as "1" or "0".
    void writeBool(const QString& section, const QString& key, bool value);

    // Writes the whole file atomically to path(); the old file stays whole on failure. Throws IoError.
    void save() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        Kind kind = Kind::Other;
        QString text; // the line as it stands in the file, without its line ending
        QString name; // section or key name, trimmed
        QString value;
        QString ending; // "\r\n", "\n" or "" (last line without a line break)
    };

    static Line parseLine(const QString& text, const QString& ending);
    // Index of the header of the first section of that name, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key line, or -1.
    qsizetype findKey(const QString& section, const QString& key) const;
    void insertLine(qsizetype at, Line line);

    QString m_path;
    std::optional<IoError> m_loadFailure;
    bool m_byteOrderMark = false; // a UTF-8 mark stood before the text; it is written back
    std::vector<Line> m_lines;
    QString m_newLine = QStringLiteral("\n");
};
