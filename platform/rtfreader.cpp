// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf.h"

#include "platform/cp1250.h"
#include "platform/rtfsyntax.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <vector>

namespace rtf
{
namespace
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


class Reader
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

// The whole read is one edit of the document, kept out of its undo history. Outside an edit block
// every insertion lays its paragraph out again (the cursor asks for its horizontal position), which
// makes a paragraph of many format changes quadratic; the undo history would hold a second copy of
// the text. The document is laid out once, at the end.
class OneEdit
{
public:
    explicit OneEdit(QTextCursor& cursor)
        : m_cursor(cursor), m_undo(cursor.document()->isUndoRedoEnabled())
    {
        cursor.document()->setUndoRedoEnabled(false);
        cursor.beginEditBlock();
    }
    ~OneEdit()
    {
        m_cursor.endEditBlock();
        m_cursor.document()->setUndoRedoEnabled(m_undo);
    }
    OneEdit(const OneEdit&) = delete;
    OneEdit& operator=(const OneEdit&) = delete;

private:
    QTextCursor& m_cursor;
    bool m_undo;
};

bool Reader::run(QString* error)
{
    m_cursor.document()->clear();
    m_cursor = QTextCursor(m_cursor.document());
    const OneEdit edit(m_cursor);

    qsizetype start = 0;
    while (start < m_in.size() &&
           (m_in[start] == ' ' || m_in[start] == '\r' || m_in[start] == '\n' || m_in[start] == '\t'))
        ++start;
    if (!m_in.sliced(start).startsWith("{\\rtf")) {
        // Not RTF: the bytes are plain text.
        QString text = cp1250::decode(m_in);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        for (QChar& c : text)
            if (c != u'\n' && unwanted(c.unicode()))
                c = u' ';
        m_cursor.insertText(text);
        if (error)
            *error = QStringLiteral("not an RTF document");
        return false;
    }
    m_pos = start + 1;
    m_stack.push_back(m_cur); // the document group itself

    while (m_pos < m_in.size() && !m_stack.empty()) {
        const char c = m_in[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            m_skip = 0;
            pushGroup();
            break;
        case '}':
            ++m_pos;
            m_skip = 0;
            popGroup();
            break;
        case '\\': {
            ++m_pos;
            if (m_pos >= m_in.size()) {
                fail("truncated control word");
                break;
            }
            const char n = m_in[m_pos];
            if (isLetter(n)) {
                const qsizetype wordStart = m_pos;
                while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
                    ++m_pos;
                const QByteArrayView word =
                    m_in.sliced(wordStart, std::min<qsizetype>(m_pos - wordStart, kMaxWordLength));
                bool negative = false;
                bool hasParam = false;
                qint64 param = 0;
                if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
                    negative = true;
                    ++m_pos;
                }
                while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
                    hasParam = true;
                    param = std::min<qint64>(param * 10 + (m_in[m_pos] - '0'), qint64(1) << 40);
                    ++m_pos;
                }
                if (negative)
                    param = -param;
                if (m_pos < m_in.size() && m_in[m_pos] == ' ')
                    ++m_pos;
                controlWord(word, hasParam, param);
            } else if (n == '\'') {
                ++m_pos;
                const int hi = m_pos < m_in.size() ? hexValue(m_in[m_pos]) : -1;
                const int lo = m_pos + 1 < m_in.size() ? hexValue(m_in[m_pos + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    fail("malformed \\' escape");
                    break;
                }
                m_pos += 2;
                character(decodeByte(static_cast<unsigned char>(hi * 16 + lo), codePageFor(m_cur.ch)));
            } else {
                ++m_pos;
                controlSymbol(n);
            }
            break;
        }
        case '\r':
        case '\n':
            ++m_pos;
            break;
        default:
            ++m_pos;
            if (c == '\t')
                character(u'\t');
            else if (static_cast<unsigned char>(c) >= 0x20)
                character(decodeByte(static_cast<unsigned char>(c), codePageFor(m_cur.ch)));
            break;
        }
    }
    if (!m_stack.empty())
        fail("unbalanced braces: the document is truncated");
    flushText();
    if (!m_paragraphPending)
        formatParagraph();
    if (error)
        *error = m_error;
    return m_error.isEmpty();
}

void Reader::pushGroup()
{
    if (m_stack.size() >= kMaxDepth) {
        ++m_overflow;
        fail("groups nested too deeply");
        return;
    }
    m_stack.push_back(m_cur);
}

void Reader::popGroup()
{
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_cur.dest == Dest::FontTable && !m_font.name.trimmed().isEmpty())
        commitFont();
    if (m_stack.empty())
        return;
    m_cur = m_stack.back();
    m_stack.pop_back();
}

int Reader::codePageFor(const CharState& ch) const
{
    int charset = -1;
    if (m_cur.dest == Dest::FontTable) {
        charset = m_font.charset;
    } else {
        const auto it = m_fonts.constFind(ch.font < 0 ? m_defaultFont : ch.font);
        if (it != m_fonts.constEnd())
            charset = it->charset;
    }
    switch (charset) {
    case 238:
        return 1250;
    case 0:
    case 2:
        return 1252;
    default:
        return m_codePage;
    }
}

void Reader::controlWord(QByteArrayView w, bool hasParam, qint64 param)
{
    const bool on = !hasParam || param != 0;
    CharState& ch = m_cur.ch;
    ParaState& para = m_cur.para;

    // Words that matter in every destination.
    if (w == "bin") {
        const qint64 n = hasParam ? std::clamp<qint64>(param, 0, m_in.size() - m_pos) : 0;
        m_pos += n;
        return;
    }
    if (w == "u") {
        unicode(param);
        return;
    }
    if (w == "uc") {
        m_cur.uc = clampInt(param, 0, 16);
        return;
    }
    if (m_cur.dest == Dest::Skip)
        return;
    if (isSkippedDestination(w)) {
        m_cur.dest = Dest::Skip;
        return;
    }

    if (m_cur.dest == Dest::FontTable) {
        if (w == "f") {
            m_fontIndex = clampInt(param, 0, 1 << 20);
            m_font = Font{};
        } else if (w == "fcharset") {
            m_font.charset = clampInt(param, 0, 255);
        }
        return;
    }
    if (m_cur.dest == Dest::ColourTable) {
        if (w == "red")
            m_red = clampInt(param, 0, 255);
        else if (w == "green")
            m_green = clampInt(param, 0, 255);
        else if (w == "blue")
            m_blue = clampInt(param, 0, 255);
        else
            return;
        m_colourGiven = true;
        return;
    }

    if (w == "fonttbl") {
        m_cur.dest = Dest::FontTable;
        m_font = Font{};
    } else if (w == "colortbl") {
        m_cur.dest = Dest::ColourTable;
        m_colourGiven = false;
        m_red = m_green = m_blue = 0;
    } else if (w == "ansicpg") {
        m_codePage = clampInt(param, 0, 65535);
    } else if (w == "deff") {
        m_defaultFont = clampInt(param, 0, 1 << 20);
        m_lastFormat.reset();
    } else if (w == "plain") {
        ch = CharState{};
    } else if (w == "f") {
        ch.font = clampInt(param, 0, 1 << 20);
    } else if (w == "fs") {
        ch.halfPoints = hasParam ? clampInt(param, kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
    } else if (w == "b") {
        ch.bold = on;
    } else if (w == "i") {
        ch.italic = on;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
               w == "ulwave" || w == "uldashd" || w == "uldashdd" || w == "ulhair") {
        ch.underline = on;
    } else if (w == "ulnone") {
        ch.underline = false;
    } else if (w == "cf") {
        ch.colour = clampInt(param, 0, 1 << 20);
    } else if (w == "pard") {
        para = ParaState{};
    } else if (w == "ql") {
        para.alignment = Qt::AlignLeft;
    } else if (w == "qc") {
        para.alignment = Qt::AlignHCenter;
    } else if (w == "qr") {
        para.alignment = Qt::AlignRight;
    } else if (w == "qj") {
        para.alignment = Qt::AlignJustify;
    } else if (w == "li") {
        para.left = clampInt(param, -kMaxTwips, kMaxTwips);
    } else if (w == "ri") {
        para.right = clampInt(param, -kMaxTwips, kMaxTwips);
    } else if (w == "fi") {
        para.first = clampInt(param, -kMaxTwips, kMaxTwips);
    } else if (w == "sb") {
        para.before = clampInt(param, 0, kMaxTwips);
    } else if (w == "sa") {
        para.after = clampInt(param, 0, kMaxTwips);
    } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
        endParagraph();
    } else if (w == "line") {
        character(0x2028);
    } else if (w == "tab" || w == "cell" || w == "nestcell") {
        character(u'\t');
    } else if (w == "emdash") {
        character(0x2014);
    } else if (w == "endash") {
        character(0x2013);
    } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
        character(u' ');
    } else if (w == "bullet") {
        character(0x2022);
    } else if (w == "lquote") {
        character(0x2018);
    } else if (w == "rquote") {
        character(0x2019);
    } else if (w == "ldblquote") {
        character(0x201C);
    } else if (w == "rdblquote") {
        character(0x201D);
    }
}

void Reader::controlSymbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        character(char16_t(c));
        break;
    case '~':
        character(0x00A0);
        break;
    case '_':
        character(0x2011);
        break;
    case '-': // optional hyphen: nothing to show
        if (m_skip > 0)
            --m_skip;
        break;
    case '*':
        m_cur.dest = Dest::Skip;
        break;
    case '\r':
    case '\n':
        if (m_cur.dest == Dest::Text)
            endParagraph();
        break;
    case '\t':
        character(u'\t');
        break;
    default:
        break;
    }
}

void Reader::unicode(qint64 value)
{
    if (value < 0)
        value += 65536;
    const char16_t c = value >= 0 && value <= 0xFFFF ? char16_t(value) : char16_t(0xFFFD);
    m_skip = 0;
    character(c);
    m_skip = m_cur.uc;
}

void Reader::character(char16_t c)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (m_cur.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        if (c == u';')
            commitFont();
        else if (m_font.name.size() < 256 && !unwanted(c))
            m_font.name += QChar(c);
        return;
    case Dest::ColourTable:
        if (c == u';')
            commitColour();
        return;
    case Dest::Text:
        break;
    }
    if (unwanted(c))
        return;
    if (m_paragraphPending) {
        flushText();
        insertBlock();
        m_paragraphPending = false;
    }
    if (!(m_cur.ch == m_textState)) {
        flushText();
        m_textState = m_cur.ch;
    }
    m_text += QChar(c);
}

void Reader::flushText()
{
    if (m_text.isEmpty())
        return;
    // A surrogate that is not half of a pair is no character.
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        if (c.isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            m_text[i] = QChar(0xFFFD);
    }
    m_cursor.insertText(m_text, charFormat(m_textState));
    m_text.clear();
}

void Reader::endParagraph()
{
    if (m_cur.dest != Dest::Text)
        return;
    if (m_paragraphPending) {
        flushText();
        insertBlock();
    }
    flushText();
    formatParagraph();
    m_paragraphPending = true;
}

void Reader::insertBlock()
{
    m_cursor.insertBlock(blockFormat(m_cur.para), charFormat(m_cur.ch));
    m_blockState = m_cur.para;
}

void Reader::formatParagraph()
{
    // A paragraph starts with the format then in force, and most keep it to their end: setting an equal
    // format again, or even asking the block for its format, costs a fifth of the time of a long
    // document of short paragraphs.
    if (m_blockState == m_cur.para)
        return;
    const QTextBlockFormat format = blockFormat(m_cur.para);
    if (m_cursor.blockFormat() != format)
        m_cursor.setBlockFormat(format);
    m_blockState = m_cur.para;
}

void Reader::commitFont()
{
    const QString name = m_font.name.trimmed();
    if (!name.isEmpty() && (m_fonts.contains(m_fontIndex) || size_t(m_fonts.size()) < kMaxTableEntries))
        m_fonts.insert(m_fontIndex, Font{name, m_font.charset});
    m_lastFormat.reset();
    m_font.name.clear();
}

void Reader::commitColour()
{
    if (m_colours.size() < kMaxTableEntries) {
        if (m_colourGiven)
            m_colours.emplace_back(QColor(m_red, m_green, m_blue));
        else
            m_colours.emplace_back(std::nullopt);
    }
    m_red = m_green = m_blue = 0;
    m_colourGiven = false;
    m_lastFormat.reset();
}

QTextCharFormat Reader::charFormat(const CharState& ch) const
{
    if (m_lastFormat && m_lastFormat->first == ch)
        return m_lastFormat->second;
    QTextCharFormat f;
    const auto font = m_fonts.constFind(ch.font < 0 ? m_defaultFont : ch.font);
    if (font != m_fonts.constEnd())
        f.setFontFamilies({font->name});
    f.setFontPointSize(ch.halfPoints / 2.0);
    f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(ch.italic);
    f.setFontUnderline(ch.underline);
    if (ch.colour > 0 && size_t(ch.colour) < m_colours.size() && m_colours[size_t(ch.colour)])
        f.setForeground(*m_colours[size_t(ch.colour)]);
    m_lastFormat.emplace(ch, f);
    return f;
}

QTextBlockFormat Reader::blockFormat(const ParaState& p) const
{
    if (m_lastBlockFormat && m_lastBlockFormat->first == p)
        return m_lastBlockFormat->second;
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setLeftMargin(p.left / kTwipsPerPixel);
    f.setRightMargin(p.right / kTwipsPerPixel);
    f.setTextIndent(p.first / kTwipsPerPixel);
    f.setTopMargin(p.before / kTwipsPerPixel);
    f.setBottomMargin(p.after / kTwipsPerPixel);
    m_lastBlockFormat.emplace(p, f);
    return f;
}

} // namespace

bool read(QByteArrayView bytes, QTextDocument* document, QString* error)
{
    if (!document) {
        if (error)
            *error = QStringLiteral("no document");
        return false;
    }
    Reader reader(bytes, document);
    return reader.run(error);
}

} // namespace rtf
