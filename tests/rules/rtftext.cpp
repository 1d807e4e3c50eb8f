#include "rtftext.h"

#include "cp1250.h"

#include <QStack>
#include <cctype>

namespace
{

struct State {
    int halfPoints = 24;
    bool bold = false;
    bool skip = false; // inside a destination such as the font table
};

} // namespace

QList<RtfParagraph> rtfParagraphs(const QByteArray& rtf)
{
    QList<RtfParagraph> paragraphs;
    QStack<State> stack;
    State state;
    RtfParagraph current;
    bool started = false;
    QByteArray pending; // code page 1250 bytes of the current text run
    auto flushText = [&] {
        if (pending.isEmpty())
            return;
        if (!started) {
            current.halfPoints = state.halfPoints;
            current.bold = state.bold;
            started = true;
        }
        current.text += cp1250::decode(pending);
        pending.clear();
    };
    auto addText = [&](char byte) {
        if (state.skip)
            return;
        if (!started && pending.isEmpty()) {
            current.halfPoints = state.halfPoints;
            current.bold = state.bold;
            started = true;
        }
        pending += byte;
    };

    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            flushText();
            stack.push(state);
        } else if (c == '}') {
            flushText();
            if (!stack.isEmpty())
                state = stack.pop();
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                addText(next);
                ++i;
            } else if (next == '\'' && i + 3 < rtf.size()) {
                addText(char(rtf.mid(i + 2, 2).toInt(nullptr, 16)));
                i += 3;
            } else {
                qsizetype j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < rtf.size() && rtf[k] == '-')
                    ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
                const bool hasNumber = k > j;
                const int number = rtf.mid(j, k - j).toInt();
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                i = k - 1;
                flushText();
                if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info")
                    state.skip = true;
                else if (word == "par" && !state.skip) {
                    paragraphs.append(current);
                    current = RtfParagraph{};
                    started = false;
                } else if (word == "plain") {
                    state.halfPoints = 24;
                    state.bold = false;
                } else if (word == "fs")
                    state.halfPoints = number;
                else if (word == "b")
                    state.bold = !hasNumber || number != 0;
                else if (word == "tab")
                    addText('\t');
            }
        } else if (c != '\n' && c != '\r') {
            addText(c);
        }
    }
    flushText();
    if (started)
        paragraphs.append(current);
    return paragraphs;
}
