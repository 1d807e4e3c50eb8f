// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The RTF reader's state: the groups, the character and paragraph states they keep, the font and colour
// tables being read. Private to platform/rtfreader.cpp (the bytes, the text and its formats) and
// platform/rtfcontrolwords.cpp (what each control word and symbol does).
#include "platform/rtfsyntax.h"

#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

namespace rtf::reading
{

using namespace syntax;

constexpr size_t kMaxDepth = 1000;
constexpr size_t kMaxTableEntries = 4096;
constexpr int kMaxWordLength = 32;

struct CharState {
    int font = -1; // index into the font table; -1: the default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0; // index into the colour table; 0: automatic
    bool operator==(const CharState&) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
    bool operator==(const ParaState&) const = default;
};

enum class Dest { Text, Skip, FontTable, ColourTable };

struct Group {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct Font {
    QString name;
    int charset = -1;
};

class Q_DECL_HIDDEN Reader
{
public:
    Reader(QByteArrayView in, QTextDocument* doc) : m_in(in), m_cursor(doc) {}

    bool run(QString* error);

private:
    void fail(const char* message)
    {
        if (m_error.isEmpty())
            m_error = QString::fromLatin1(message);
    }
    void pushGroup();
    void popGroup();
    void controlWord(QByteArrayView word, bool hasParam, qint64 param);
    void controlSymbol(char c);
    void character(char16_t c);
    void unicode(qint64 value);
    void endParagraph();
    void formatParagraph();
    void flushText();
    void commitFont();
    void commitColour();
    int codePageFor(const CharState& ch) const;
    QTextCharFormat charFormat(const CharState& ch) const;
    // The last format made, kept: most text of a document shares a few formats.
    mutable std::optional<std::pair<CharState, QTextCharFormat>> m_lastFormat;
    QTextBlockFormat blockFormat(const ParaState& p) const;
    mutable std::optional<std::pair<ParaState, QTextBlockFormat>> m_lastBlockFormat;
    void insertBlock();
    // The paragraph state the cursor's block was given, once the reader has given it one.
    std::optional<ParaState> m_blockState;

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<Group> m_stack;
    Group m_cur;
    size_t m_overflow = 0; // groups opened beyond the depth limit
    QString m_error;

    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    std::vector<std::optional<QColor>> m_colours;
    int m_skip = 0; // fallback characters of \u still to skip

    // Font and colour table entries being read.
    int m_fontIndex = 0;
    Font m_font;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;

    QString m_text; // text waiting to be inserted with m_textState's format
    CharState m_textState;
    bool m_paragraphPending = false; // a \par was read; its successor starts with the next text
};

} // namespace rtf::reading
