// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/mainmenu.h"

#include "calendar/app/captions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

std::span<const MenuDocument> menuDocuments()
{
    static constexpr MenuDocument kItems[] = {
        {MenuItem::mnuRozsireneInfoMesiac, "MESIACSK", "MESIACCZ"},
        {MenuItem::mnuRozsireneInfoZorvanik, "ZORVANIKSK", "ZORVANIKCZ"},
        {MenuItem::mnuRozsireneInfoCasoveP, "CASOVESK", "CASOVECZ"},
        {MenuItem::mnuRozsireneZaujimavostiOriginalne, "NAZVYSK", "NAZVYCZ"},
        {MenuItem::mnuRozsireneZaujimavostiZnovu, "ZNOVUKALSK", "ZNOVUKALCZ"},
        {MenuItem::mnuIneKlasickeZnamenia, "ZNAMENIA", ""},
        {MenuItem::mnuIneCinskeZnamenia, "CZNAMENIA", ""},
        {MenuItem::mnuRozsireneVelkaNoc, "VELKASK", "VELKACZ"},
        {MenuItem::mnuRozsireneDobaVianocna, "VIANOCESK", "VIANOCECZ"},
        {MenuItem::mnuRozsireneInfoFazy, "FAZYSK", "FAZYCZ"},
    };
    return kItems;
}

TMainMenu::TMainMenu(QObject* parent) : QObject(parent)
{
    auto top = [this](MenuItem name) {
        QMenu* m = addMenu(nullptr, name);
        m_mainMenus.append(m);
        return m;
    };

    QMenu* subor = top(MenuItem::mnuSubor);
    add(subor, MenuItem::mnuSuborImportPoznamok);
    add(subor, MenuItem::mnuSuborExportPoznamok);
    add(subor, MenuItem::mnuSuborZmazatPoznamky);
    subor->addSeparator();
    add(subor, MenuItem::mnuSuborExportovatMena, Qt::Key_F10);
    add(subor, MenuItem::mnuSuborExportMesiac, Qt::Key_F11);
    add(subor, MenuItem::mnuSuborExportRok, Qt::Key_F12);
    add(subor, MenuItem::mnuSuborExportIcs);
    add(subor, MenuItem::mnuSuborSynchronizacia);
    subor->addSeparator();
    QAction* ceskeMena = add(subor, MenuItem::mnuMoznostiCeskeMena, Qt::Key_F5);
    QAction* slovenskeMena = add(subor, MenuItem::mnuMoznostiSlovenskeMena, Qt::Key_F6);
    subor->addSeparator();
    add(subor, MenuItem::mnuMoznostiCislovatTyzdne)->setCheckable(true);
    add(subor, MenuItem::mnuMoznostiVypisatDnesnyDen)->setCheckable(true);
    add(subor, MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->setCheckable(true);
    add(subor, MenuItem::mnuMoznostiSviatkyPodlaZakona)->setCheckable(true);
    subor->addSeparator();
    QAction* ceskaVP = add(subor, MenuItem::mnuMoznostiCeskaVP, QKeySequence(Qt::CTRL | Qt::Key_F5));
    QAction* slovenskaVP = add(subor, MenuItem::mnuMoznostiSlovenskaVP, QKeySequence(Qt::CTRL | Qt::Key_F6));
    subor->addSeparator();
    add(subor, MenuItem::mnuSuborZmenaSysCasu);
    add(subor, MenuItem::mnuSuborFarby);
    add(subor, MenuItem::mnuSuborKoniec);

    QMenu* ine = top(MenuItem::mnuIne);
    add(ine, MenuItem::mnuIneHladajMeno, QKeySequence(Qt::CTRL | Qt::Key_F));
    add(ine, MenuItem::mnuIneHladajZnamenie);
    ine->addSeparator();
    add(ine, MenuItem::mnuIneVypisMesiac, QKeySequence(Qt::CTRL | Qt::Key_M));
    add(ine, MenuItem::mnuIneVypisPismeno, QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu* znamenia = addMenu(ine, MenuItem::mnuIneVypisZnamenia);
    add(znamenia, MenuItem::mnuIneKlasickeZnamenia);
    add(znamenia, MenuItem::mnuIneCinskeZnamenia);
    ine->addSeparator();
    add(ine, MenuItem::mnuIneStatneSviatkySR);
    add(ine, MenuItem::mnuInePamatneDniSR);
    add(ine, MenuItem::mnuIneStatneSviatkyCR);
    add(ine, MenuItem::mnuIneVyznamneDniCR);
    add(ine, MenuItem::mnuIneVelkonocne);

    QMenu* rozsirene = top(MenuItem::mnuRozsirene);
    add(rozsirene, MenuItem::mnuRozsireneVelkyRezim, QKeySequence(Qt::CTRL | Qt::Key_F1));
    rozsirene->addSeparator();
    add(rozsirene, MenuItem::mnuStatistickePocetDni, QKeySequence(Qt::CTRL | Qt::Key_D));
    add(rozsirene, MenuItem::mnuStatistickePocetPracovnuchDni, QKeySequence(Qt::CTRL | Qt::Key_E));
    add(rozsirene, MenuItem::mnuRozsireneVypocet);
    add(rozsirene, MenuItem::mnuRozsirenePrepocet);
    rozsirene->addSeparator();
    add(rozsirene, MenuItem::mnuRozsireneFazy);
    add(rozsirene, MenuItem::mnuRozsireneInfoODni, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(rozsirene, MenuItem::mnuSluzbyKondiciogram)->setText(QString::fromUtf16(core::kKondiciogramCaption));
    rozsirene->addSeparator();
    add(rozsirene, MenuItem::mnuRozsireneIVStavovomR);
    add(rozsirene, MenuItem::mnuSluzbyPriSpusteni)->setCheckable(true);
    add(rozsirene, MenuItem::mnuSluzbyUpozornit);
    rozsirene->addSeparator();
    QMenu* zaujimavosti = addMenu(rozsirene, MenuItem::mnuRozsireneZaujimavosti);
    add(zaujimavosti, MenuItem::mnuRozsireneInfoCasoveP);
    add(zaujimavosti, MenuItem::mnuRozsireneInfoMesiac);
    add(zaujimavosti, MenuItem::mnuRozsireneInfoZorvanik);
    add(zaujimavosti, MenuItem::mnuRozsireneInfoFazy);
    zaujimavosti->addSeparator();
    add(zaujimavosti, MenuItem::mnuRozsireneZaujimavostiZnovu);
    add(zaujimavosti, MenuItem::mnuRozsireneZaujimavostiOriginalne);
    add(zaujimavosti, MenuItem::mnuRozsireneZmenaCasu)->setVisible(false);
    add(zaujimavosti, MenuItem::mnuRozsireneVyznamMien)->setVisible(false);
    zaujimavosti->addSeparator();
    QAction* druhyCasu = add(zaujimavosti, MenuItem::mnuRozsireneDruhyCasu);
    druhyCasu->setText(QString::fromUtf16(core::kDruhyCasuCaption));
    druhyCasu->setVisible(false);
    zaujimavosti->addSeparator()->setVisible(false);
    add(zaujimavosti, MenuItem::mnuRozsireneVelkaNoc);
    add(zaujimavosti, MenuItem::mnuRozsireneDobaVianocna);

    QMenu* pomoc = top(MenuItem::mnuPomoc);
    add(pomoc, MenuItem::mnuPomocPomoc, Qt::Key_F1);
    pomoc->addSeparator();
    add(pomoc, MenuItem::mnuPomocOAutorovi);
    add(pomoc, MenuItem::mnuPomocOPrograme);
    pomoc->addSeparator();
    add(pomoc, MenuItem::mnuPomocNaInternete);

    m_popup = new QMenu;
    m_popup->setObjectName(QStringLiteral("pmMain"));
    m_ownedMenus.append(m_popup);
    add(m_popup, MenuItem::pmiPNaInyRok);
    add(m_popup, MenuItem::pmiPNaDnesnyDen);
    add(m_popup, MenuItem::pmiPNaVelkuNoc);
    add(m_popup, MenuItem::pmiPNaVianoce);
    add(m_popup, MenuItem::pmiPNaSilvester);

    m_nameCalendars = new QActionGroup(this);
    m_nameCalendars->setExclusive(true);
    for (QAction* a : {ceskeMena, slovenskeMena}) {
        a->setCheckable(true);
        m_nameCalendars->addAction(a);
    }
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    for (QAction* a : {ceskaVP, slovenskaVP}) {
        a->setCheckable(true);
        m_languages->addAction(a);
    }

    // Every name of the list is an item of these menus.
    for (std::size_t i = 0; i < menuitems::kCount; ++i)
        Q_ASSERT_X(m_actions[i], "TMainMenu", menuitems::kObjectNames[i]);
    applyCaptions(Language::Slovak);
}

TMainMenu::~TMainMenu()
{
    qDeleteAll(m_ownedMenus);
}

QMenu* TMainMenu::addMenu(QMenu* parentMenu, MenuItem item)
{
    auto* m = new QMenu;
    const QString name = QString::fromLatin1(menuitems::objectName(item));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    if (parentMenu)
        parentMenu->addMenu(m);
    m_ownedMenus.append(m);
    m_menus[index(item)] = m;
    m_actions[index(item)] = m->menuAction();
    return m;
}

QAction* TMainMenu::add(QMenu* menu, MenuItem item, const QKeySequence& shortcut)
{
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(menuitems::objectName(item)));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The shortcuts work in every window that shows these menus.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    menu->addAction(a);
    m_actions[index(item)] = a;
    return a;
}

QAction* TMainMenu::action(MenuItem item) const
{
    return m_actions[index(item)];
}

QMenu* TMainMenu::menu(MenuItem item) const
{
    return m_menus[index(item)];
}

void TMainMenu::populate(QMenuBar* bar) const
{
    for (QMenu* m : m_mainMenus)
        bar->addMenu(m);
}

void TMainMenu::applyCaptions(Language language)
{
    for (const core::CaptionRow& row : core::captionTable(language)) {
        QAction* a = action(row.item);
        a->setText(QString::fromUtf16(row.text));
        if (QMenu* m = menu(row.item))
            m->setTitle(a->text());
    }
}

QList<QAction*> TMainMenu::allActions() const
{
    return QList<QAction*>(m_actions.begin(), m_actions.end());
}
