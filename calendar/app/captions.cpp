// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/captions.h"

#include <array>
#include <cstring>

namespace core
{

namespace
{

constexpr std::array<CaptionRow, 65> kSlovak{{
    {MenuItem::mnuSubor, u"Súbor"},
    {MenuItem::mnuSuborImportPoznamok, u"Importovať poznámky"},
    {MenuItem::mnuSuborExportPoznamok, u"Exportovať poznámky"},
    {MenuItem::mnuSuborZmazatPoznamky, u"Zmazať poznámky"},
    {MenuItem::mnuSuborExportovatMena, u"Exportovať meniny (podľa písmena)"},
    {MenuItem::mnuSuborExportMesiac, u"Exportovať mesiac"},
    {MenuItem::mnuSuborExportRok, u"Exportovať rok"},
    {MenuItem::mnuSuborExportIcs, u"Exportovať do iCalendar (.ics)"},
    {MenuItem::mnuSuborSynchronizacia, u"Synchronizácia s kalendárom na serveri..."},
    {MenuItem::mnuMoznostiCeskeMena, u"České mená"},
    {MenuItem::mnuMoznostiSlovenskeMena, u"Slovenské mená"},
    {MenuItem::mnuMoznostiCislovatTyzdne, u"Číslovať týždne"},
    {MenuItem::mnuMoznostiVypisatDnesnyDen, u"Vypísať dnešný deň"},
    {MenuItem::mnuMoznostiZakruzkovatDnesnyDen, u"Zakrúžkovať dnešný deň"},
    {MenuItem::mnuMoznostiSviatkyPodlaZakona, u"Sviatky podľa zákona platného v danom roku"},
    {MenuItem::mnuMoznostiCeskaVP, u"Česká verzia programu"},
    {MenuItem::mnuMoznostiSlovenskaVP, u"Slovenská verzia programu"},
    {MenuItem::mnuSuborZmenaSysCasu, u"Zmena systémového času..."},
    {MenuItem::mnuSuborFarby, u"Nastavenie farieb"},
    {MenuItem::mnuSuborKoniec, u"Koniec"},
    {MenuItem::mnuIne, u"Iné"},
    {MenuItem::mnuIneHladajMeno, u"Hľadať meno"},
    {MenuItem::mnuIneHladajZnamenie, u"Hľadať znamenie a povolanie"},
    {MenuItem::mnuIneVypisMesiac, u"Vypísať mená podľa mesiaca"},
    {MenuItem::mnuIneVypisPismeno, u"Vypísať mená podľa písmena"},
    {MenuItem::mnuIneVypisZnamenia, u"Vypísať znamenia"},
    {MenuItem::mnuIneKlasickeZnamenia, u"Klasického (západného) zverokruhu"},
    {MenuItem::mnuIneCinskeZnamenia, u"Čínskeho zverokruhu"},
    {MenuItem::mnuIneStatneSviatkySR, u"Štátne sviatky SR"},
    {MenuItem::mnuInePamatneDniSR, u"Pamätné dni SR"},
    {MenuItem::mnuIneStatneSviatkyCR, u"Štátne sviatky ČR"},
    {MenuItem::mnuIneVyznamneDniCR, u"Významné dni ČR"},
    {MenuItem::mnuIneVelkonocne, u"Veľkonočné sviatky"},
    {MenuItem::mnuRozsirene, u"Rozšírené"},
    {MenuItem::mnuRozsireneVelkyRezim, u"Prepnúť do iného režimu zobrazenia"},
    {MenuItem::mnuStatistickePocetDni, u"Počet dní medzi dvomi dátumami"},
    {MenuItem::mnuStatistickePocetPracovnuchDni, u"Počet pracovných dní medzi dvomi dátumami"},
    {MenuItem::mnuRozsireneVypocet, u"Výpočet n-tého dňa od zadaného dátumu"},
    {MenuItem::mnuRozsirenePrepocet, u"Prepočet dní na roky, týždne a dni"},
    {MenuItem::mnuRozsireneFazy, u"Fázy mesiaca"},
    {MenuItem::mnuRozsireneInfoODni, u"Informácie o vybranom dni"},
    {MenuItem::mnuRozsireneIVStavovomR, u"Informácie v stavovom riadku"},
    {MenuItem::mnuSluzbyPriSpusteni, u"Pri spustení počítača ukázať meniny"},
    {MenuItem::mnuSluzbyUpozornit, u"Upozorňovať na udalosti"},
    {MenuItem::mnuRozsireneZaujimavosti, u"Zaujímavosti a informácie"},
    {MenuItem::mnuRozsireneInfoCasoveP, u"Informácie o časových pásmach"},
    {MenuItem::mnuRozsireneInfoMesiac, u"Informácie o mesiaci"},
    {MenuItem::mnuRozsireneInfoZorvanik, u"Informácie o kalendári"},
    {MenuItem::mnuRozsireneInfoFazy, u"Fázy a pohyb mesiaca"},
    {MenuItem::mnuRozsireneZaujimavostiZnovu, u"Kedy použiť starý kalendár znova"},
    {MenuItem::mnuRozsireneZaujimavostiOriginalne, u"Originálne názvy mesiacov"},
    {MenuItem::mnuRozsireneZmenaCasu, u"Zmena času"},
    {MenuItem::mnuRozsireneVyznamMien, u"Význam mien (slovensky)"},
    {MenuItem::mnuRozsireneVelkaNoc, u"Veľká noc"},
    {MenuItem::mnuRozsireneDobaVianocna, u"Doba vianočná"},
    {MenuItem::mnuPomoc, u"Pomoc"},
    {MenuItem::mnuPomocPomoc, u"Pomoc"},
    {MenuItem::mnuPomocOAutorovi, u"O autorovi"},
    {MenuItem::mnuPomocOPrograme, u"O programe"},
    {MenuItem::mnuPomocNaInternete, u"Na internete"},
    {MenuItem::pmiPNaInyRok, u"Prejsť na iný rok"},
    {MenuItem::pmiPNaDnesnyDen, u"Prejsť na dnešný deň"},
    {MenuItem::pmiPNaVelkuNoc, u"Prejsť na veľkú noc"},
    {MenuItem::pmiPNaVianoce, u"Prejsť na vianoce"},
    {MenuItem::pmiPNaSilvester, u"Prejsť na silvester"},
}};

constexpr std::array<CaptionRow, 65> kCzech{{
    {MenuItem::mnuSubor, u"Soubor"},
    {MenuItem::mnuSuborImportPoznamok, u"Importovat poznámky"},
    {MenuItem::mnuSuborExportPoznamok, u"Exportovat poznámky"},
    {MenuItem::mnuSuborZmazatPoznamky, u"Smazat poznámky"},
    {MenuItem::mnuSuborExportovatMena, u"Exportovat jmeniny (podle písmena)"},
    {MenuItem::mnuSuborExportMesiac, u"Exportovat měsíc"},
    {MenuItem::mnuSuborExportRok, u"Exportovat rok"},
    {MenuItem::mnuSuborExportIcs, u"Exportovat do iCalendar (.ics)"},
    {MenuItem::mnuSuborSynchronizacia, u"Synchronizace s kalendářem na serveru..."},
    {MenuItem::mnuMoznostiCeskeMena, u"Česká jména"},
    {MenuItem::mnuMoznostiSlovenskeMena, u"Slovenská jména"},
    {MenuItem::mnuMoznostiCislovatTyzdne, u"Číslovat týdny"},
    {MenuItem::mnuMoznostiVypisatDnesnyDen, u"Vypsat dnešní den"},
    {MenuItem::mnuMoznostiZakruzkovatDnesnyDen, u"Zakroužkovat dnešní den"},
    {MenuItem::mnuMoznostiSviatkyPodlaZakona, u"Svátky podle zákona platného v daném roce"},
    {MenuItem::mnuMoznostiCeskaVP, u"Česká verze programu"},
    {MenuItem::mnuMoznostiSlovenskaVP, u"Slovenská verze programu"},
    {MenuItem::mnuSuborZmenaSysCasu, u"Změna systémovýho času..."},
    {MenuItem::mnuSuborFarby, u"Nastavení barev"},
    {MenuItem::mnuSuborKoniec, u"Konec"},
    {MenuItem::mnuIne, u"Jiné"},
    {MenuItem::mnuIneHladajMeno, u"Hledat jméno"},
    {MenuItem::mnuIneHladajZnamenie, u"Hledat znamení a povolání"},
    {MenuItem::mnuIneVypisMesiac, u"Vypsat jména podle měsíce"},
    {MenuItem::mnuIneVypisPismeno, u"Vypsat jména podle písmena"},
    {MenuItem::mnuIneVypisZnamenia, u"Vypsat znamení"},
    {MenuItem::mnuIneKlasickeZnamenia, u"Klasického (západního) zvěrokruhu"},
    {MenuItem::mnuIneCinskeZnamenia, u"Čínského zvěrokruhu"},
    {MenuItem::mnuIneStatneSviatkySR, u"Státní svátky SR"},
    {MenuItem::mnuInePamatneDniSR, u"Památné dny SR"},
    {MenuItem::mnuIneStatneSviatkyCR, u"Státní svátky ČR"},
    {MenuItem::mnuIneVyznamneDniCR, u"Významné dny ČR"},
    {MenuItem::mnuIneVelkonocne, u"Velikonoční svátky"},
    {MenuItem::mnuRozsirene, u"Rozšířené"},
    {MenuItem::mnuRozsireneVelkyRezim, u"Přepnout do jiného režimu zobrazení"},
    {MenuItem::mnuStatistickePocetDni, u"Počet dnů mezi dvěma daty"},
    {MenuItem::mnuStatistickePocetPracovnuchDni, u"Počet pracovních dnů mezi dvěma daty"},
    {MenuItem::mnuRozsireneVypocet, u"Výpočet n-tého dne od zadanýho data"},
    {MenuItem::mnuRozsirenePrepocet, u"Přepočet dnů na roky, týdny a dny"},
    {MenuItem::mnuRozsireneFazy, u"Fáze měsíce"},
    {MenuItem::mnuRozsireneInfoODni, u"Informace o vybraném dni"},
    {MenuItem::mnuRozsireneIVStavovomR, u"Informace ve stavovém řádku"},
    {MenuItem::mnuSluzbyPriSpusteni, u"Při spuštění počítače ukázat jmeniny"},
    {MenuItem::mnuSluzbyUpozornit, u"Upozorňovat na události"},
    {MenuItem::mnuRozsireneZaujimavosti, u"Zajímavosti a informace"},
    {MenuItem::mnuRozsireneInfoCasoveP, u"Informace o časových pásmech"},
    {MenuItem::mnuRozsireneInfoMesiac, u"Informace o měsíci"},
    {MenuItem::mnuRozsireneInfoZorvanik, u"Informace o kalendáři"},
    {MenuItem::mnuRozsireneInfoFazy, u"Fáze a pohyb měsíce"},
    {MenuItem::mnuRozsireneZaujimavostiZnovu, u"Kdy použít starý kalendář znovu"},
    {MenuItem::mnuRozsireneZaujimavostiOriginalne, u"Originální názvy měsíců"},
    {MenuItem::mnuRozsireneZmenaCasu, u"Změna času"},
    {MenuItem::mnuRozsireneVyznamMien, u"Význam jmen (slovensky)"},
    {MenuItem::mnuRozsireneVelkaNoc, u"Veliká noc"},
    {MenuItem::mnuRozsireneDobaVianocna, u"Doba vánoční"},
    {MenuItem::mnuPomoc, u"Pomoc"},
    {MenuItem::mnuPomocPomoc, u"Nápověda"},
    {MenuItem::mnuPomocOAutorovi, u"O autorovi"},
    {MenuItem::mnuPomocOPrograme, u"O programu"},
    {MenuItem::mnuPomocNaInternete, u"Na internetu"},
    {MenuItem::pmiPNaInyRok, u"Přejít na jiný rok"},
    {MenuItem::pmiPNaDnesnyDen, u"Přejít na dnešní den"},
    {MenuItem::pmiPNaVelkuNoc, u"Přejít na Velikonoce"},
    {MenuItem::pmiPNaVianoce, u"Přejít na Vánoce"},
    {MenuItem::pmiPNaSilvester, u"Přejít na Silvestra"},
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

QString caption(Language language, MenuItem item)
{
    for (const CaptionRow& row : captionTable(language)) {
        if (row.item == item)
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

QString greeterEntryErrorText(Language language)
{
    return language == Language::Slovak
               ? QStringLiteral("Nastala chyba - uistite sa, že ste nemenili\nsúbor zorvanik.ini")
               : QStringLiteral("Nastala chyba - ujištěte se, že jste neměnili\nsoubor zorvanik.ini");
}

QString windowText(Language language, WindowText text)
{
    struct Row {
        const char16_t* slovak;
        const char16_t* czech;
    };
    static constexpr Row kRows[] = {
        {u"Posun v kalendári", u"Posun v kalendáři"},
        {u"Kalendár", u"Kalendář"},
        {u"Stavový riadok", u"Stavový řádek"},
        {u"Kalendár mien", u"Kalendář jmen"},
        {u"Prejsť na", u"Přejít na"},
        {u"Pomocníka sa nepodarilo otvoriť.", u"Nápovědu se nepodařilo otevřít."},
    };
    static_assert(std::size(kRows) == std::size_t(WindowText::HelpNotOpened) + 1);
    const Row& row = kRows[std::size_t(text)];
    return QString::fromUtf16(language == Language::Slovak ? row.slovak : row.czech);
}

QString nameCalendarMark(NameCalendar calendar)
{
    return calendar == NameCalendar::Slovak ? QStringLiteral("SK") : QStringLiteral("CZ");
}

} // namespace core
