#include "captions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

std::set<std::string> keys(Language language)
{
    std::set<std::string> result;
    for (const core::CaptionRow& row : core::captionTable(language))
        EXPECT_TRUE(result.insert(row.key).second) << "twice: " << row.key;
    return result;
}

TEST(Captions, BothTablesHoldTheSame62Keys)
{
    const auto slovak = keys(Language::Slovak);
    EXPECT_EQ(slovak.size(), 62u);
    EXPECT_EQ(slovak, keys(Language::Czech));
    // The two items with one caption for both languages are in neither table.
    EXPECT_FALSE(slovak.contains("mnuSluzbyKondiciogram"));
    EXPECT_FALSE(slovak.contains("mnuRozsireneDruhyCasu"));
}

TEST(Captions, NoCaptionIsEmptyOrCarriesAnAcceleratorMark)
{
    for (Language language : {Language::Slovak, Language::Czech}) {
        for (const core::CaptionRow& row : core::captionTable(language)) {
            const QString text = QString::fromUtf16(row.text);
            EXPECT_FALSE(text.isEmpty()) << row.key;
            EXPECT_FALSE(text.contains(u'&')) << row.key;
        }
    }
}

TEST(Captions, TellingRows)
{
    struct Row {
        const char* key;
        const char16_t* slovak;
        const char16_t* czech;
    };
    const Row rows[] = {
        {"mnuSuborFarby", u"Nastavenie farieb", u"Nastavení barev"},
        {"mnuIneHladajZnamenie", u"Hľadať znamenie a povolanie", u"Hledat znamení a povolání"},
        {"mnuRozsireneVelkyRezim", u"Prepnúť do iného režimu zobrazenia",
         u"Přepnout do jiného režimu zobrazení"},
        {"mnuRozsireneVypocet", u"Výpočet n-tého dňa od zadaného dátumu",
         u"Výpočet n-tého dne od zadanýho data"},
        {"mnuRozsireneIVStavovomR", u"Informácie v stavovom riadku", u"Informace ve stavovém řádku"},
        {"mnuSubor", u"Súbor", u"Soubor"},
        {"mnuMoznostiSlovenskaVP", u"Slovenská verzia programu", u"Slovenská verze programu"},
        {"mnuSuborExportovatMena", u"Exportovať meniny (podľa písmena)",
         u"Exportovat jmeniny (podle písmena)"},
        {"mnuSuborZmenaSysCasu", u"Zmena systémového času...", u"Změna systémovýho času..."},
        {"pmiPNaDnesnyDen", u"Prejsť na dnešný deň", u"Přejít na dnešní den"},
        {"pmiPNaVelkuNoc", u"Prejsť na veľkú noc", u"Přejít na Velikonoce"},
        {"mnuRozsireneVelkaNoc", u"Veľká noc", u"Veliká noc"},
        {"mnuRozsireneDobaVianocna", u"Doba vianočná", u"Doba vánoční"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(core::caption(Language::Slovak, row.key), QString::fromUtf16(row.slovak)) << row.key;
        EXPECT_EQ(core::caption(Language::Czech, row.key), QString::fromUtf16(row.czech)) << row.key;
    }
    EXPECT_TRUE(core::caption(Language::Slovak, "noSuchItem").isEmpty());
}

} // namespace
