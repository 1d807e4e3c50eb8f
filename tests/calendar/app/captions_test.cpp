// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/captions.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

std::set<MenuItem> keys(Language language)
{
    std::set<MenuItem> result;
    for (const core::CaptionRow& row : core::captionTable(language))
        EXPECT_TRUE(result.insert(row.item).second) << "twice: " << menuitems::objectName(row.item);
    return result;
}

TEST(Captions, BothTablesHoldTheSame65Keys)
{
    const auto slovak = keys(Language::Slovak);
    EXPECT_EQ(slovak.size(), 65u);
    EXPECT_EQ(slovak, keys(Language::Czech));
    // The two items with one caption for both languages are in neither table.
    EXPECT_FALSE(slovak.contains(MenuItem::mnuSluzbyKondiciogram));
    EXPECT_FALSE(slovak.contains(MenuItem::mnuRozsireneDruhyCasu));
}

TEST(Captions, NoCaptionIsEmptyOrCarriesAnAcceleratorMark)
{
    for (Language language : {Language::Slovak, Language::Czech}) {
        for (const core::CaptionRow& row : core::captionTable(language)) {
            const QString text = QString::fromUtf16(row.text);
            EXPECT_FALSE(text.isEmpty()) << menuitems::objectName(row.item);
            EXPECT_FALSE(text.contains(u'&')) << menuitems::objectName(row.item);
        }
    }
}

TEST(Captions, TellingRows)
{
    struct Row {
        MenuItem item;
        const char16_t* slovak;
        const char16_t* czech;
    };
    const Row rows[] = {
        {MenuItem::mnuSuborFarby, u"Nastavenie farieb", u"Nastavení barev"},
        {MenuItem::mnuIneHladajZnamenie, u"Hľadať znamenie a povolanie", u"Hledat znamení a povolání"},
        {MenuItem::mnuRozsireneVelkyRezim, u"Prepnúť do iného režimu zobrazenia",
         u"Přepnout do jiného režimu zobrazení"},
        {MenuItem::mnuRozsireneVypocet, u"Výpočet n-tého dňa od zadaného dátumu",
         u"Výpočet n-tého dne od zadanýho data"},
        {MenuItem::mnuRozsireneIVStavovomR, u"Informácie v stavovom riadku", u"Informace ve stavovém řádku"},
        {MenuItem::mnuSubor, u"Súbor", u"Soubor"},
        {MenuItem::mnuMoznostiSlovenskaVP, u"Slovenská verzia programu", u"Slovenská verze programu"},
        {MenuItem::mnuSuborExportovatMena, u"Exportovať meniny (podľa písmena)",
         u"Exportovat jmeniny (podle písmena)"},
        {MenuItem::mnuSuborZmenaSysCasu, u"Zmena systémového času...", u"Změna systémovýho času..."},
        {MenuItem::pmiPNaDnesnyDen, u"Prejsť na dnešný deň", u"Přejít na dnešní den"},
        {MenuItem::pmiPNaVelkuNoc, u"Prejsť na veľkú noc", u"Přejít na Velikonoce"},
        {MenuItem::mnuRozsireneVelkaNoc, u"Veľká noc", u"Veliká noc"},
        {MenuItem::mnuRozsireneDobaVianocna, u"Doba vianočná", u"Doba vánoční"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(core::caption(Language::Slovak, row.item), QString::fromUtf16(row.slovak))
            << menuitems::objectName(row.item);
        EXPECT_EQ(core::caption(Language::Czech, row.item), QString::fromUtf16(row.czech))
            << menuitems::objectName(row.item);
    }
    EXPECT_TRUE(core::caption(Language::Slovak, MenuItem::mnuSluzbyKondiciogram).isEmpty());
}

} // namespace
