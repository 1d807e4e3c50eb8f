// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slovak and Czech alphabetical order, the same on every machine (the machine's locale plays no part).
// Letters compare without regard to case; accents count only between texts that are otherwise equal
// (Ábel after Abel, before Abigail). Letters of their own place in the alphabet:
//   Slovak: a ä b c č d ... h ch i ... o ô p ... r ř s š t ... z ž
//   Czech:  a b c č d ... h ch i ... r ř s š t ... z ž
// "ch" in any case is one letter after "h". Blanks and punctuation come before digits, digits before
// letters; letters of other scripts after the Latin ones.
#include "namedays/calendarkinds.h"

#include <QStringList>
#include <QStringView>
#include <string>

namespace namedays
{

class Collator
{
public:
    explicit Collator(Language language) : m_language(language) {}

    // A key whose plain comparison orders the texts: compare(a, b) == key(a) <=> key(b).
    std::u32string key(QStringView text) const;
    // Negative, zero or positive as a sorts before, with or after b.
    int compare(QStringView a, QStringView b) const;

    // Sorts in this order; texts that compare equal keep their order.
    void sort(QStringList& texts) const;

private:
    Language m_language;
};

} // namespace namedays
