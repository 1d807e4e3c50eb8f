#include "platform/rtf.h"

#include "platform/cp1250.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace rtf
{
namespace
{

constexpr size_t kMaxDepth = 1000;
constexpr size_t kMaxTableEntries = 4096;
constexpr int kMaxWordLength = 32;
constexpr int kDefaultHalfPoints = 24; // RTF's default size, 12 points
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;    // 1638 points
constexpr int kMaxTwips = 31680;        // 22 inches
constexpr double kTwipsPerPixel = 15.0; // 1440 twips an inch, 96 pixels an inch

// Unicode of code page 1252 bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char byte, int codePage)
{
    if (codePage == 1252) {
        if (byte >= 0x80 && byte < 0xA0)
            return kCp1252High[byte - 0x80];
        return byte;
    }
    return cp1250::decodeChar(byte);
}

int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Characters that never go into the document: controls other than the tab, and Qt's own markers.
bool unwanted(char16_t c)
{
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 ||
           c == 0x2029 || c == 0xFEFF;
}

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

bool isSkippedDestination(QByteArrayView word)
{
    static const char* const kWords[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "atnid",
        "atnauthor",
        "xe",
        "tc",
        "txe",
        "rxe",
        "fldinst",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "filetbl",
        "generator",
        "themedata",
        "colorschememapping",
        "datastore",
        "latentstyles",
        "xmlnstbl",
        "mmathPr",
        "pgdsctbl",
        "nonshppict",
        "shp",
        "shpinst",
        "shprslt",
        "objdata",
        "bkmkstart",
        "bkmkend",
        "template",
        "docvar",
        "fchars",
        "lchars",
        "pn",
        "pntext",
        "listtext",
        "falt",
        "panose",
        "fname",
        "userprops",
        "password",
    };
    for (const char* w : kWords)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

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
        QTextCharFormat empty = charFormat(m_cur.ch);
        m_cursor.insertBlock(blockFormat(m_cur.para), empty);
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
        m_cursor.insertBlock(blockFormat(m_cur.para), charFormat(m_cur.ch));
    }
    flushText();
    formatParagraph();
    m_paragraphPending = true;
}

void Reader::formatParagraph()
{
    // A paragraph starts with the format then in force, and most keep it to their end: setting an equal
    // format again would cost a fifth of the time of a long document of short paragraphs.
    const QTextBlockFormat format = blockFormat(m_cur.para);
    if (m_cursor.blockFormat() != format)
        m_cursor.setBlockFormat(format);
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
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setLeftMargin(p.left / kTwipsPerPixel);
    f.setRightMargin(p.right / kTwipsPerPixel);
    f.setTextIndent(p.first / kTwipsPerPixel);
    f.setTopMargin(p.before / kTwipsPerPixel);
    f.setBottomMargin(p.after / kTwipsPerPixel);
    return f;
}

// --- writing ---

struct RunFormat {
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;
};

QString familyOf(const QTextCharFormat& f, const QFont& fallback)
{
    const QVariant families = f.property(QTextFormat::FontFamilies);
    if (families.isValid()) {
        const QStringList list = families.toStringList();
        if (!list.isEmpty() && !list.first().isEmpty())
            return list.first();
    }
    const QString single = f.stringProperty(QTextFormat::FontFamily);
    if (!single.isEmpty())
        return single;
    return fallback.family();
}

QByteArray fontClass(const QString& family)
{
    const QString f = family.toLower();
    if (f.startsWith(u"arial") || f.startsWith(u"helvetica") || f.startsWith(u"verdana") ||
        f.startsWith(u"tahoma") || f.contains(u"sans"))
        return "\\fswiss";
    if (f.startsWith(u"times") || f.contains(u"serif") || f.startsWith(u"georgia"))
        return "\\froman";
    if (f.startsWith(u"courier") || f.contains(u"mono"))
        return "\\fmodern";
    return "\\fnil";
}

void appendNumber(QByteArray& out, const char* word, qint64 value)
{
    out += word;
    out += QByteArray::number(value);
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

QByteArray escapeText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028:
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        default:
            break;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            continue;
        }
        if (unwanted(c))
            continue;
        const char b = cp1250::encodeChar(c);
        if (b != 0) {
            out += "\\'";
            out += QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
            continue;
        }
        char16_t unit = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendNumber(out, "\\u", qint16(c));
            out += '?';
            unit = text[++i].unicode();
        } else if (QChar::isSurrogate(c)) {
            unit = 0xFFFD;
        }
        appendNumber(out, "\\u", qint16(unit));
        out += '?';
    }
    return out;
}

QByteArray write(const QTextDocument& document)
{
    const QFont fallback = document.defaultFont();
    const double fallbackPoints = fallback.pointSizeF() > 0 ? fallback.pointSizeF() : 12.0;

    QStringList fonts{QStringLiteral("Arial")};
    QList<QRgb> colours;
    auto fontIndex = [&](const QString& family) {
        for (qsizetype i = 0; i < fonts.size(); ++i)
            if (fonts[i].compare(family, Qt::CaseInsensitive) == 0)
                return int(i);
        fonts.append(family);
        return int(fonts.size() - 1);
    };
    auto colourIndex = [&](QRgb rgb) {
        const qsizetype i = colours.indexOf(rgb);
        if (i >= 0)
            return int(i + 1);
        colours.append(rgb);
        return int(colours.size());
    };
    auto formatOf = [&](const QTextCharFormat& f) {
        RunFormat r;
        r.font = fontIndex(familyOf(f, fallback));
        const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallbackPoints;
        r.halfPoints = clampInt(qRound(points * 2), kMinHalfPoints, kMaxHalfPoints);
        r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : fallback.bold();
        r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : fallback.italic();
        r.underline =
            f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                ? f.fontUnderline()
                : fallback.underline();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            r.colour = colourIndex(f.foreground().color().rgb());
        return r;
    };

    // The body first: it decides which fonts and colours the tables hold.
    QByteArray body;
    RunFormat state;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        QByteArray controls = "\\pard";
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            controls += "\\qc";
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            controls += "\\qr";
        else if (align & Qt::AlignJustify)
            controls += "\\qj";
        auto twips = [](double px) { return clampInt(qRound64(px * kTwipsPerPixel), -kMaxTwips, kMaxTwips); };
        if (const int v = twips(bf.leftMargin()))
            appendNumber(controls, "\\li", v);
        if (const int v = twips(bf.rightMargin()))
            appendNumber(controls, "\\ri", v);
        if (const int v = twips(bf.textIndent()))
            appendNumber(controls, "\\fi", v);
        if (const int v = std::max(0, twips(bf.topMargin())))
            appendNumber(controls, "\\sb", v);
        if (const int v = std::max(0, twips(bf.bottomMargin())))
            appendNumber(controls, "\\sa", v);

        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QByteArray text = escapeText(fragment.text());
            if (text.isEmpty())
                continue;
            const RunFormat r = formatOf(fragment.charFormat());
            if (r.font != state.font)
                appendNumber(controls, "\\f", r.font);
            if (r.halfPoints != state.halfPoints)
                appendNumber(controls, "\\fs", r.halfPoints);
            if (r.bold != state.bold)
                controls += r.bold ? "\\b" : "\\b0";
            if (r.italic != state.italic)
                controls += r.italic ? "\\i" : "\\i0";
            if (r.underline != state.underline)
                controls += r.underline ? "\\ul" : "\\ulnone";
            if (r.colour != state.colour)
                appendNumber(controls, "\\cf", r.colour);
            state = r;
            if (!controls.isEmpty()) {
                body += controls;
                body += ' ';
                controls.clear();
            }
            body += text;
        }
        body += controls;
        body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        appendNumber(out, "{\\f", i);
        out += fontClass(fonts[i]);
        out += "\\fcharset238 ";
        // A semicolon would end the entry, and a font name has no tabs or line breaks.
        QString name = fonts[i];
        for (QChar& c : name) {
            if (c == u';' || c.unicode() < 0x20)
                c = u' ';
        }
        out += escapeText(name);
        out += ";}";
    }
    out += "}\n";
    if (!colours.isEmpty()) {
        out += "{\\colortbl;";
        for (QRgb c : colours) {
            appendNumber(out, "\\red", qRed(c));
            appendNumber(out, "\\green", qGreen(c));
            appendNumber(out, "\\blue", qBlue(c));
            out += ';';
        }
        out += "}\n";
    }
    out += body;
    out += "}\n";
    return out;
}

} // namespace rtf
