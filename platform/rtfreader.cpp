// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rtf.h"

#include "platform/cp1250.h"
#include "platform/rtfreader.h"
#include "platform/rtfsyntax.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace rtf
{
namespace reading
{
namespace
{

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

} // namespace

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

} // namespace reading

bool read(QByteArrayView bytes, QTextDocument* document, QString* error)
{
    if (!document) {
        if (error)
            *error = QStringLiteral("no document");
        return false;
    }
    reading::Reader reader(bytes, document);
    return reader.run(error);
}

} // namespace rtf
