// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of the main menu and of the calendar's pop-up menu, by name. The compiler checks every name:
// a window asks the menu for MenuItem::mnuSuborFarby, never for the string "mnuSuborFarby".
//
// A window that shows or handles an item:
//     connect(menu->action(MenuItem::mnuSuborFarby), &QAction::triggered, this, &TfrmX::handler);
//     menu->action(MenuItem::mnuSuborFarby)->setEnabled(true);
// A new item: add its name to the list below (the name is also its object name, for accessibility and
// tests), create it in TMainMenu's constructor with add(menu, MenuItem::name), and give it a row in
// both caption tables of captions.cpp. Submenus are items too: TMainMenu::menu() gives their QMenu.
#include <cstddef>

#define ZORVANIK_MENU_ITEMS(X)                                                                               \
    X(mnuSubor)                                                                                              \
    X(mnuSuborImportPoznamok)                                                                                \
    X(mnuSuborExportPoznamok)                                                                                \
    X(mnuSuborZmazatPoznamky)                                                                                \
    X(mnuSuborExportovatMena)                                                                                \
    X(mnuSuborExportMesiac)                                                                                  \
    X(mnuSuborExportRok)                                                                                     \
    X(mnuSuborExportIcs)                                                                                     \
    X(mnuSuborSynchronizacia)                                                                                \
    X(mnuMoznostiCeskeMena)                                                                                  \
    X(mnuMoznostiSlovenskeMena)                                                                              \
    X(mnuMoznostiCislovatTyzdne)                                                                             \
    X(mnuMoznostiVypisatDnesnyDen)                                                                           \
    X(mnuMoznostiZakruzkovatDnesnyDen)                                                                       \
    X(mnuMoznostiSviatkyPodlaZakona)                                                                         \
    X(mnuMoznostiCeskaVP)                                                                                    \
    X(mnuMoznostiSlovenskaVP)                                                                                \
    X(mnuSuborZmenaSysCasu)                                                                                  \
    X(mnuSuborFarby)                                                                                         \
    X(mnuSuborKoniec)                                                                                        \
    X(mnuIne)                                                                                                \
    X(mnuIneHladajMeno)                                                                                      \
    X(mnuIneHladajZnamenie)                                                                                  \
    X(mnuIneVypisMesiac)                                                                                     \
    X(mnuIneVypisPismeno)                                                                                    \
    X(mnuIneVypisZnamenia)                                                                                   \
    X(mnuIneKlasickeZnamenia)                                                                                \
    X(mnuIneCinskeZnamenia)                                                                                  \
    X(mnuIneStatneSviatkySR)                                                                                 \
    X(mnuInePamatneDniSR)                                                                                    \
    X(mnuIneStatneSviatkyCR)                                                                                 \
    X(mnuIneVyznamneDniCR)                                                                                   \
    X(mnuIneVelkonocne)                                                                                      \
    X(mnuRozsirene)                                                                                          \
    X(mnuRozsireneVelkyRezim)                                                                                \
    X(mnuStatistickePocetDni)                                                                                \
    X(mnuStatistickePocetPracovnuchDni)                                                                      \
    X(mnuRozsireneVypocet)                                                                                   \
    X(mnuRozsirenePrepocet)                                                                                  \
    X(mnuRozsireneFazy)                                                                                      \
    X(mnuRozsireneInfoODni)                                                                                  \
    X(mnuSluzbyKondiciogram)                                                                                 \
    X(mnuRozsireneIVStavovomR)                                                                               \
    X(mnuSluzbyPriSpusteni)                                                                                  \
    X(mnuSluzbyUpozornit)                                                                                    \
    X(mnuRozsireneZaujimavosti)                                                                              \
    X(mnuRozsireneInfoCasoveP)                                                                               \
    X(mnuRozsireneInfoMesiac)                                                                                \
    X(mnuRozsireneInfoZorvanik)                                                                              \
    X(mnuRozsireneInfoFazy)                                                                                  \
    X(mnuRozsireneZaujimavostiZnovu)                                                                         \
    X(mnuRozsireneZaujimavostiOriginalne)                                                                    \
    X(mnuRozsireneZmenaCasu)                                                                                 \
    X(mnuRozsireneVyznamMien)                                                                                \
    X(mnuRozsireneDruhyCasu)                                                                                 \
    X(mnuRozsireneVelkaNoc)                                                                                  \
    X(mnuRozsireneDobaVianocna)                                                                              \
    X(mnuPomoc)                                                                                              \
    X(mnuPomocPomoc)                                                                                         \
    X(mnuPomocOAutorovi)                                                                                     \
    X(mnuPomocOPrograme)                                                                                     \
    X(mnuPomocNaInternete)                                                                                   \
    X(pmiPNaInyRok)                                                                                          \
    X(pmiPNaDnesnyDen)                                                                                       \
    X(pmiPNaVelkuNoc)                                                                                        \
    X(pmiPNaVianoce)                                                                                         \
    X(pmiPNaSilvester)

enum class MenuItem {
#define ZORVANIK_MENU_ENUMERATOR(name) name,
    ZORVANIK_MENU_ITEMS(ZORVANIK_MENU_ENUMERATOR)
#undef ZORVANIK_MENU_ENUMERATOR
};

namespace menuitems
{

inline constexpr const char* kObjectNames[] = {
#define ZORVANIK_MENU_OBJECT_NAME(name) #name,
    ZORVANIK_MENU_ITEMS(ZORVANIK_MENU_OBJECT_NAME)
#undef ZORVANIK_MENU_OBJECT_NAME
};

inline constexpr std::size_t kCount = sizeof kObjectNames / sizeof kObjectNames[0];

// Every item, in the order of the list.
inline constexpr MenuItem item(std::size_t index)
{
    return static_cast<MenuItem>(index);
}

// The item's object name: "mnuSuborFarby".
inline constexpr const char* objectName(MenuItem item)
{
    return kObjectNames[static_cast<std::size_t>(item)];
}

} // namespace menuitems
