// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedays/collation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace namedays
{
namespace
{

// Primary weights: below kDigit the other characters by code, then the ten digits, then the Latin
// letters at kLetter + 4 * their place (room for the letters of their own place after a base letter),
// then everything else by code.
constexpr char32_t kDigit = 0x1000;
constexpr char32_t kLetter = 0x2000;
constexpr char32_t kOther = 0x3000;

enum : char32_t {
    kAfterFirst = 1,  // ä after a, č after c, ô after o, ř after r, š after s, ž after z
    kAfterH = 2,      // ch after h
};

char32_t latin(char16_t lower, char32_t step = 0)
{
    return kLetter + 4 * char32_t(lower - u'a') + step;
}

struct Weight {
    char32_t primary;
    char32_t secondary; // 0 for the plain letter
};

// The base letter of a Latin letter with diacritics, lower case; 0 when it is none.
char16_t baseLetter(QChar c)
{
    const QChar lower = c.toLower();
    if (lower.unicode() >= u'a' && lower.unicode() <= u'z')
        return lower.unicode();
    const QString decomposed = lower.decomposition();
    if (!decomposed.isEmpty()) {
        const char16_t base = decomposed.at(0).toLower().unicode();
        if (base >= u'a' && base <= u'z')
            return base;
    }
    return 0;
}

Weight weigh(QChar c, Language language)
{
    const char16_t lower = c.toLower().unicode();
    switch (lower) {
    case u'č': return {latin(u'c', kAfterFirst), 0};
    case u'ř': return {latin(u'r', kAfterFirst), 0};
    case u'š': return {latin(u's', kAfterFirst), 0};
    case u'ž': return {latin(u'z', kAfterFirst), 0};
    case u'ä':
        if (language == Language::Slovak)
            return {latin(u'a', kAfterFirst), 0};
        break;
    case u'ô':
        if (language == Language::Slovak)
            return {latin(u'o', kAfterFirst), 0};
        break;
    default: break;
    }
    if (const char16_t base = baseLetter(c))
        return {latin(base), base == lower ? 0 : char32_t(lower)};
    if (c.isDigit())
        return {kDigit + char32_t(c.digitValue()), 0};
    if (c.isLetter())
        return {kOther + char32_t(lower), 0};
    return {char32_t(c.unicode()) % kDigit, 0};
}

} // namespace

std::u32string Collator::key(QStringView text) const
{
    std::u32string primary;
    std::u32string secondary;
    primary.reserve(text.size() + 1);
    secondary.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'c' || c == u'C') && i + 1 < text.size() && (text[i + 1] == u'h' || text[i + 1] == u'H')) {
            primary += latin(u'h', kAfterH);
            secondary += char32_t(0);
            ++i;
            continue;
        }
        const Weight w = weigh(c, m_language);
        primary += w.primary;
        secondary += w.secondary;
    }
    // 0 ends the primary level: a text that is the start of another sorts first.
    primary += char32_t(0);
    return primary + secondary;
}

int Collator::compare(QStringView a, QStringView b) const
{
    return key(a).compare(key(b));
}

void Collator::sort(QStringList& texts) const
{
    std::vector<std::u32string> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(key(text));
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype x, qsizetype y) { return keys[size_t(x)] < keys[size_t(y)]; });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (qsizetype i : order)
        sorted.append(texts[i]);
    texts = std::move(sorted);
}

} // namespace namedays
