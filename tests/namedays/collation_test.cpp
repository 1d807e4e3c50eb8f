// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Slovak and Czech alphabetical order, whatever the machine's locale.
#include "namedays/collation.h"

#include <gtest/gtest.h>
#include <clocale>

namespace
{

QStringList sorted(QStringList list, Language language)
{
    namedays::Collator(language).sort(list);
    return list;
}

} // namespace

TEST(Collation, OrderOfTheAlphabets)
{
    struct Row {
        const char* name;
        Language language;
        QStringList input;
        QStringList expected;
    };
    const Row rows[] = {
        {"ch after h, c and č before it", Language::Slovak,
         {QStringLiteral("Ida"), QStringLiteral("Chrudoš"), QStringLiteral("hugo"), QStringLiteral("Hana"), QStringLiteral("Čestmír"), QStringLiteral("Cyril"), QStringLiteral("Ctibor")},
         {QStringLiteral("Ctibor"), QStringLiteral("Cyril"), QStringLiteral("Čestmír"), QStringLiteral("Hana"), QStringLiteral("hugo"), QStringLiteral("Chrudoš"), QStringLiteral("Ida")}},
        {"the same in Czech", Language::Czech,
         {QStringLiteral("Ida"), QStringLiteral("CHRUDOŠ"), QStringLiteral("Hynek"), QStringLiteral("Čeněk"), QStringLiteral("Cyril")},
         {QStringLiteral("Cyril"), QStringLiteral("Čeněk"), QStringLiteral("Hynek"), QStringLiteral("CHRUDOŠ"), QStringLiteral("Ida")}},
        {"accents count only between otherwise equal texts", Language::Slovak,
         {QStringLiteral("Mário"), QStringLiteral("Marián"), QStringLiteral("Mária"), QStringLiteral("Marek"), QStringLiteral("Monika"), QStringLiteral("Maria")},
         {QStringLiteral("Marek"), QStringLiteral("Maria"), QStringLiteral("Mária"), QStringLiteral("Marián"), QStringLiteral("Mário"), QStringLiteral("Monika")}},
        {"ř, š, ž are letters after r, s, z", Language::Czech,
         {QStringLiteral("Žofie"), QStringLiteral("Zuzana"), QStringLiteral("Šimon"), QStringLiteral("Svatopluk"), QStringLiteral("Řehoř"), QStringLiteral("Rut"), QStringLiteral("Tadeáš")},
         {QStringLiteral("Rut"), QStringLiteral("Řehoř"), QStringLiteral("Svatopluk"), QStringLiteral("Šimon"), QStringLiteral("Tadeáš"), QStringLiteral("Zuzana"), QStringLiteral("Žofie")}},
        {"Slovak ä after a and ô after o; in Czech they are accents", Language::Slovak,
         {QStringLiteral("äa"), QStringLiteral("ba"), QStringLiteral("az"), QStringLiteral("ôa"), QStringLiteral("oz"), QStringLiteral("pa")},
         {QStringLiteral("az"), QStringLiteral("äa"), QStringLiteral("ba"), QStringLiteral("oz"), QStringLiteral("ôa"), QStringLiteral("pa")}},
        {"", Language::Czech,
         {QStringLiteral("az"), QStringLiteral("äa"), QStringLiteral("oz"), QStringLiteral("ôa")},
         {QStringLiteral("äa"), QStringLiteral("az"), QStringLiteral("ôa"), QStringLiteral("oz")}},
        {"digits before letters, a shorter name first, blanks before letters", Language::Slovak,
         {QStringLiteral("Ema  \t1.1"), QStringLiteral("Emanuel\t2.1"), QStringLiteral("Ema\t3.1"), QStringLiteral("Em1")},
         {QStringLiteral("Em1"), QStringLiteral("Ema\t3.1"), QStringLiteral("Ema  \t1.1"), QStringLiteral("Emanuel\t2.1")}},
        {"case does not count: equal texts keep their order", Language::Slovak,
         {QStringLiteral("hugo"), QStringLiteral("Hugo"), QStringLiteral("HUGO"), QStringLiteral("Anna")},
         {QStringLiteral("Anna"), QStringLiteral("hugo"), QStringLiteral("Hugo"), QStringLiteral("HUGO")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(sorted(row.input, row.language), row.expected);
    }
}

TEST(Collation, MachineLocaleDoesNotMatter)
{
    const QStringList input{QStringLiteral("Chrudoš"), QStringLiteral("Ida"), QStringLiteral("Hana"), QStringLiteral("Čestmír"), QStringLiteral("Dana")};
    const QStringList expected = sorted(input, Language::Slovak);
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "sk_SK.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::setlocale(LC_ALL, locale);
        EXPECT_EQ(sorted(input, Language::Slovak), expected);
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_LT(namedays::Collator(Language::Czech).compare(u"Hynek", u"chata"), 0);
    EXPECT_EQ(namedays::Collator(Language::Czech).compare(u"ANNA", u"anna"), 0);
}
