// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/textwidth.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace core
{

int widestText(const QFontMetrics& metrics, const QStringList& texts)
{
    // Advances of the letters met so far; the Latin letters of Slovak and Czech lie below U+0250.
    std::array<int, 0x250> latin;
    latin.fill(-1);
    QHash<char16_t, int> other;
    auto advance = [&](QChar c) {
        const char16_t u = c.unicode();
        if (u < latin.size()) {
            if (latin[u] < 0)
                latin[u] = metrics.horizontalAdvance(c);
            return latin[u];
        }
        auto it = other.find(u);
        if (it == other.end())
            it = other.insert(u, metrics.horizontalAdvance(c));
        return it.value();
    };

    std::vector<int> estimates;
    estimates.reserve(size_t(texts.size()));
    int top = 0;
    for (const QString& text : texts) {
        int sum = 0;
        for (QChar c : text)
            sum += advance(c);
        estimates.push_back(sum);
        top = std::max(top, sum);
    }
    // A tenth and a few pixels below the widest estimate, nothing can become the widest text.
    const int floor = top - top / 10 - 4;
    int widest = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (estimates[size_t(i)] >= floor)
            widest = std::max(widest, metrics.horizontalAdvance(texts[i]));
    }
    return widest;
}

} // namespace core
