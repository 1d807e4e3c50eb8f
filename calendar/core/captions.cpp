#include "captions.h"

#include <array>
#include <cstring>

namespace core
{

namespace
{

constexpr std::array<CaptionRow, 62> kSlovak{{
    {"mnuSubor", u"Súbor"},
    {"mnuSuborImportPoznamok", u"Importovať poznámky"},
    {"mnuSuborExportPoznamok", u"Exportovať poznámky"},
    {"mnuSuborZmazatPoznamky", u"Zmazať poznámky"},
    {"mnuSuborExportovatMena", u"Exportovať meniny (podľa písmena)"},
    {"mnuSuborExportMesiac", u"Exportovať mesiac"},
    {"mnuSuborExportRok", u"Exportovať rok"},
    {"mnuMoznostiCeskeMena", u"České mená"},
    {"mnuMoznostiSlovenskeMena", u"Slovenské mená"},
    {"mnuMoznostiCislovatTyzdne", u"Číslovať týždne"},
    {"mnuMoznostiVypisatDnesnyDen", u"Vypísať dnešný deň"},
    {"mnuMoznostiZakruzkovatDnesnyDen", u"Zakrúžkovať dnešný deň"},
    {"mnuMoznostiCeskaVP", u"Česká verzia programu"},
    {"mnuMoznostiSlovenskaVP", u"Slovenská verzia programu"},
    {"mnuSuborZmenaSysCasu", u"Zmena systémového času..."},
    {"mnuSuborFarby", u"Nastavenie farieb"},
    {"mnuSuborKoniec", u"Koniec"},
    {"mnuIne", u"Iné"},
    {"mnuIneHladajMeno", u"Hľadať meno"},
    {"mnuIneHladajZnamenie", u"Hľadať znamenie a povolanie"},
    {"mnuIneVypisMesiac", u"Vypísať mená podľa mesiaca"},
    {"mnuIneVypisPismeno", u"Vypísať mená podľa písmena"},
    {"mnuIneVypisZnamenia", u"Vypísať znamenia"},
    {"mnuIneKlasickeZnamenia", u"Klasického (západného) zverokruhu"},
    {"mnuIneCinskeZnamenia", u"Čínskeho zverokruhu"},
    {"mnuIneStatneSviatkySR", u"Štátne sviatky SR"},
    {"mnuInePamatneDniSR", u"Pamätné dni SR"},
    {"mnuIneStatneSviatkyCR", u"Štátne sviatky ČR"},
    {"mnuIneVyznamneDniCR", u"Významné dni ČR"},
    {"mnuIneVelkonocne", u"Veľkonočné sviatky"},
    {"mnuRozsirene", u"Rozšírené"},
    {"mnuRozsireneVelkyRezim", u"Prepnúť do iného režimu zobrazenia"},
    {"mnuStatistickePocetDni", u"Počet dní medzi dvomi dátumami"},
    {"mnuStatistickePocetPracovnuchDni", u"Počet pracovných dní medzi dvomi dátumami"},
    {"mnuRozsireneVypocet", u"Výpočet n-tého dňa od zadaného dátumu"},
    {"mnuRozsirenePrepocet", u"Prepočet dní na roky, týždne a dni"},
    {"mnuRozsireneFazy", u"Fázy mesiaca"},
    {"mnuRozsireneInfoODni", u"Informácie o vybranom dni"},
    {"mnuRozsireneIVStavovomR", u"Informácie v stavovom riadku"},
    {"mnuSluzbyPriSpusteni", u"Pri spustení počítača ukázať meniny"},
    {"mnuSluzbyUpozornit", u"Upozorňovať na udalosti"},
    {"mnuRozsireneZaujimavosti", u"Zaujímavosti a informácie"},
    {"mnuRozsireneInfoCasoveP", u"Informácie o časových pásmach"},
    {"mnuRozsireneInfoMesiac", u"Informácie o mesiaci"},
    {"mnuRozsireneInfoZorvanik", u"Informácie o kalendári"},
    {"mnuRozsireneInfoFazy", u"Fázy a pohyb mesiaca"},
    {"mnuRozsireneZaujimavostiZnovu", u"Kedy použiť starý kalendár znova"},
    {"mnuRozsireneZaujimavostiOriginalne", u"Originálne názvy mesiacov"},
    {"mnuRozsireneZmenaCasu", u"Zmena času"},
    {"mnuRozsireneVyznamMien", u"Význam mien (slovensky)"},
    {"mnuRozsireneVelkaNoc", u"Veľká noc"},
    {"mnuRozsireneDobaVianocna", u"Doba vianočná"},
    {"mnuPomoc", u"Pomoc"},
    {"mnuPomocPomoc", u"Pomoc"},
    {"mnuPomocOAutorovi", u"O autorovi"},
    {"mnuPomocOPrograme", u"O programe"},
    {"mnuPomocNaInternete", u"Na internete"},
    {"pmiPNaInyRok", u"Prejsť na iný rok"},
    {"pmiPNaDnesnyDen", u"Prejsť na dnešný deň"},
    {"pmiPNaVelkuNoc", u"Prejsť na veľkú noc"},
    {"pmiPNaVianoce", u"Prejsť na vianoce"},
    {"pmiPNaSilvester", u"Prejsť na silvester"},
}};

constexpr std::array<CaptionRow, 62> kCzech{{
    {"mnuSubor", u"Soubor"},
    {"mnuSuborImportPoznamok", u"Importovat poznámky"},
    {"mnuSuborExportPoznamok", u"Exportovat poznámky"},
    {"mnuSuborZmazatPoznamky", u"Smazat poznámky"},
    {"mnuSuborExportovatMena", u"Exportovat jmeniny (podle písmena)"},
    {"mnuSuborExportMesiac", u"Exportovat měsíc"},
    {"mnuSuborExportRok", u"Exportovat rok"},
    {"mnuMoznostiCeskeMena", u"Česká jména"},
    {"mnuMoznostiSlovenskeMena", u"Slovenská jména"},
    {"mnuMoznostiCislovatTyzdne", u"Číslovat týdny"},
    {"mnuMoznostiVypisatDnesnyDen", u"Vypsat dnešní den"},
    {"mnuMoznostiZakruzkovatDnesnyDen", u"Zakroužkovat dnešní den"},
    {"mnuMoznostiCeskaVP", u"Česká verze programu"},
    {"mnuMoznostiSlovenskaVP", u"Slovenská verze programu"},
    {"mnuSuborZmenaSysCasu", u"Změna systémovýho času..."},
    {"mnuSuborFarby", u"Nastavení barev"},
    {"mnuSuborKoniec", u"Konec"},
    {"mnuIne", u"Jiné"},
    {"mnuIneHladajMeno", u"Hledat jméno"},
    {"mnuIneHladajZnamenie", u"Hledat znamení a povolání"},
    {"mnuIneVypisMesiac", u"Vypsat jména podle měsíce"},
    {"mnuIneVypisPismeno", u"Vypsat jména podle písmena"},
    {"mnuIneVypisZnamenia", u"Vypsat znamení"},
    {"mnuIneKlasickeZnamenia", u"Klasického (západního) zvěrokruhu"},
    {"mnuIneCinskeZnamenia", u"Čínského zvěrokruhu"},
    {"mnuIneStatneSviatkySR", u"Státní svátky SR"},
    {"mnuInePamatneDniSR", u"Památné dny SR"},
    {"mnuIneStatneSviatkyCR", u"Státní svátky ČR"},
    {"mnuIneVyznamneDniCR", u"Významné dny ČR"},
    {"mnuIneVelkonocne", u"Velikonoční svátky"},
    {"mnuRozsirene", u"Rozšířené"},
    {"mnuRozsireneVelkyRezim", u"Přepnout do jiného režimu zobrazení"},
    {"mnuStatistickePocetDni", u"Počet dnů mezi dvěma daty"},
    {"mnuStatistickePocetPracovnuchDni", u"Počet pracovních dnů mezi dvěma daty"},
    {"mnuRozsireneVypocet", u"Výpočet n-tého dne od zadanýho data"},
    {"mnuRozsirenePrepocet", u"Přepočet dnů na roky, týdny a dny"},
    {"mnuRozsireneFazy", u"Fáze měsíce"},
    {"mnuRozsireneInfoODni", u"Informace o vybraném dni"},
    {"mnuRozsireneIVStavovomR", u"Informace ve stavovém řádku"},
    {"mnuSluzbyPriSpusteni", u"Při spuštění počítače ukázat jmeniny"},
    {"mnuSluzbyUpozornit", u"Upozorňovat na události"},
    {"mnuRozsireneZaujimavosti", u"Zajímavosti a informace"},
    {"mnuRozsireneInfoCasoveP", u"Informace o časových pásmech"},
    {"mnuRozsireneInfoMesiac", u"Informace o měsíci"},
    {"mnuRozsireneInfoZorvanik", u"Informace o kalendáři"},
    {"mnuRozsireneInfoFazy", u"Fáze a pohyb měsíce"},
    {"mnuRozsireneZaujimavostiZnovu", u"Kdy použít starý kalendář znovu"},
    {"mnuRozsireneZaujimavostiOriginalne", u"Originální názvy měsíců"},
    {"mnuRozsireneZmenaCasu", u"Změna času"},
    {"mnuRozsireneVyznamMien", u"Význam jmen (slovensky)"},
    {"mnuRozsireneVelkaNoc", u"Veliká noc"},
    {"mnuRozsireneDobaVianocna", u"Doba vánoční"},
    {"mnuPomoc", u"Pomoc"},
    {"mnuPomocPomoc", u"Nápověda"},
    {"mnuPomocOAutorovi", u"O autorovi"},
    {"mnuPomocOPrograme", u"O programu"},
    {"mnuPomocNaInternete", u"Na internetu"},
    {"pmiPNaInyRok", u"Přejít na jiný rok"},
    {"pmiPNaDnesnyDen", u"Přejít na dnešní den"},
    {"pmiPNaVelkuNoc", u"Přejít na Velikonoce"},
    {"pmiPNaVianoce", u"Přejít na Vánoce"},
    {"pmiPNaSilvester", u"Přejít na Silvestra"},
}};

struct ButtonRow {
    const char* button;
    const char16_t* slovak;
    const char16_t* czech;
};

constexpr std::array<ButtonRow, 11> kButtons{{
    {"tbPrevYear", u"Predchádzajúci rok", u"Předchozí rok"},
    {"tbPrevMonth", u"Predchádzajúci mesiac", u"Předchozí měsíc"},
    {"tbPrevWeek", u"Predchádzajúci týždeň", u"Předchozí týden"},
    {"tbPrevDay", u"Predchádzajúci deň", u"Předchozí den"},
    {"tbDnes", u"Dnešný deň", u"Dnešní den"},
    {"tbNextDay", u"Nasledujúci deň", u"Následující den"},
    {"tbNextWeek", u"Nasledujúci týždeň", u"Následující týden"},
    {"tbNextMonth", u"Nasledujúci mesiac", u"Následující měsíc"},
    {"tbNextYear", u"Nasledujúci rok", u"Následující rok"},
    {"ToolButton1", u"Prepnúť do veľkého režimu", u"Přepnout do velkého režimu"},
    // The toolbar's own button for the buttons that do not fit.
    {"qt_toolbar_ext_button", u"Ďalšie tlačidlá", u"Další tlačítka"},
}};

} // namespace

std::span<const CaptionRow> captionTable(Language language)
{
    return language == Language::Slovak ? std::span<const CaptionRow>(kSlovak)
                                        : std::span<const CaptionRow>(kCzech);
}

QString caption(Language language, const char* key)
{
    for (const CaptionRow& row : captionTable(language)) {
        if (std::strcmp(row.key, key) == 0)
            return QString::fromUtf16(row.text);
    }
    return {};
}

QString toolButtonText(Language language, const char* button)
{
    for (const ButtonRow& row : kButtons) {
        if (std::strcmp(row.button, button) == 0)
            return QString::fromUtf16(language == Language::Slovak ? row.slovak : row.czech);
    }
    return {};
}

QString nameCalendarMark(NameCalendar calendar)
{
    return calendar == NameCalendar::Slovak ? QStringLiteral("SK") : QStringLiteral("CZ");
}

} // namespace core
