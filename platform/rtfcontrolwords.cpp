// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each RTF control word and control symbol does to the reader's state.
#include "platform/rtfreader.h"

#include <algorithm>

namespace rtf::reading
{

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

} // namespace rtf::reading
