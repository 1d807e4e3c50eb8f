#include "mainmenu.h"

#include "captions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

TMainMenu::TMainMenu(QObject* parent) : QObject(parent)
{
    auto top = [this](const char* name) {
        QMenu* m = addMenu(nullptr, name);
        m_mainMenus.append(m);
        return m;
    };

    QMenu* subor = top("mnuSubor");
    add(subor, "mnuSuborImportPoznamok");
    add(subor, "mnuSuborExportPoznamok");
    add(subor, "mnuSuborZmazatPoznamky");
    subor->addSeparator();
    add(subor, "mnuSuborExportovatMena", Qt::Key_F10);
    add(subor, "mnuSuborExportMesiac", Qt::Key_F11);
    add(subor, "mnuSuborExportRok", Qt::Key_F12);
    subor->addSeparator();
    QAction* ceskeMena = add(subor, "mnuMoznostiCeskeMena", Qt::Key_F5);
    QAction* slovenskeMena = add(subor, "mnuMoznostiSlovenskeMena", Qt::Key_F6);
    subor->addSeparator();
    add(subor, "mnuMoznostiCislovatTyzdne")->setCheckable(true);
    add(subor, "mnuMoznostiVypisatDnesnyDen")->setCheckable(true);
    add(subor, "mnuMoznostiZakruzkovatDnesnyDen")->setCheckable(true);
    subor->addSeparator();
    QAction* ceskaVP = add(subor, "mnuMoznostiCeskaVP", QKeySequence(Qt::CTRL | Qt::Key_F5));
    QAction* slovenskaVP = add(subor, "mnuMoznostiSlovenskaVP", QKeySequence(Qt::CTRL | Qt::Key_F6));
    subor->addSeparator();
    add(subor, "mnuSuborZmenaSysCasu");
    add(subor, "mnuSuborFarby");
    add(subor, "mnuSuborKoniec");

    QMenu* ine = top("mnuIne");
    add(ine, "mnuIneHladajMeno", QKeySequence(Qt::CTRL | Qt::Key_F));
    add(ine, "mnuIneHladajZnamenie");
    ine->addSeparator();
    add(ine, "mnuIneVypisMesiac", QKeySequence(Qt::CTRL | Qt::Key_M));
    add(ine, "mnuIneVypisPismeno", QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu* znamenia = addMenu(ine, "mnuIneVypisZnamenia");
    add(znamenia, "mnuIneKlasickeZnamenia");
    add(znamenia, "mnuIneCinskeZnamenia");
    ine->addSeparator();
    add(ine, "mnuIneStatneSviatkySR");
    add(ine, "mnuInePamatneDniSR");
    add(ine, "mnuIneStatneSviatkyCR");
    add(ine, "mnuIneVyznamneDniCR");
    add(ine, "mnuIneVelkonocne");

    QMenu* rozsirene = top("mnuRozsirene");
    add(rozsirene, "mnuRozsireneVelkyRezim", QKeySequence(Qt::CTRL | Qt::Key_F1));
    rozsirene->addSeparator();
    add(rozsirene, "mnuStatistickePocetDni", QKeySequence(Qt::CTRL | Qt::Key_D));
    add(rozsirene, "mnuStatistickePocetPracovnuchDni", QKeySequence(Qt::CTRL | Qt::Key_E));
    add(rozsirene, "mnuRozsireneVypocet");
    add(rozsirene, "mnuRozsirenePrepocet");
    rozsirene->addSeparator();
    add(rozsirene, "mnuRozsireneFazy");
    add(rozsirene, "mnuRozsireneInfoODni", QKeySequence(Qt::CTRL | Qt::Key_I));
    add(rozsirene, "mnuSluzbyKondiciogram")->setText(QString::fromUtf16(core::kKondiciogramCaption));
    rozsirene->addSeparator();
    add(rozsirene, "mnuRozsireneIVStavovomR");
    add(rozsirene, "mnuSluzbyPriSpusteni")->setCheckable(true);
    add(rozsirene, "mnuSluzbyUpozornit");
    rozsirene->addSeparator();
    QMenu* zaujimavosti = addMenu(rozsirene, "mnuRozsireneZaujimavosti");
    add(zaujimavosti, "mnuRozsireneInfoCasoveP");
    add(zaujimavosti, "mnuRozsireneInfoMesiac");
    add(zaujimavosti, "mnuRozsireneInfoZorvanik");
    add(zaujimavosti, "mnuRozsireneInfoFazy");
    zaujimavosti->addSeparator();
    add(zaujimavosti, "mnuRozsireneZaujimavostiZnovu");
    add(zaujimavosti, "mnuRozsireneZaujimavostiOriginalne");
    add(zaujimavosti, "mnuRozsireneZmenaCasu")->setVisible(false);
    add(zaujimavosti, "mnuRozsireneVyznamMien")->setVisible(false);
    zaujimavosti->addSeparator();
    QAction* druhyCasu = add(zaujimavosti, "mnuRozsireneDruhyCasu");
    druhyCasu->setText(QString::fromUtf16(core::kDruhyCasuCaption));
    druhyCasu->setVisible(false);
    zaujimavosti->addSeparator()->setVisible(false);
    add(zaujimavosti, "mnuRozsireneVelkaNoc");
    add(zaujimavosti, "mnuRozsireneDobaVianocna");

    QMenu* pomoc = top("mnuPomoc");
    add(pomoc, "mnuPomocPomoc", Qt::Key_F1);
    pomoc->addSeparator();
    add(pomoc, "mnuPomocOAutorovi");
    add(pomoc, "mnuPomocOPrograme");
    pomoc->addSeparator();
    add(pomoc, "mnuPomocNaInternete");

    m_popup = new QMenu;
    m_popup->setObjectName(QStringLiteral("pmMain"));
    m_ownedMenus.append(m_popup);
    add(m_popup, "pmiPNaInyRok");
    add(m_popup, "pmiPNaDnesnyDen");
    add(m_popup, "pmiPNaVelkuNoc");
    add(m_popup, "pmiPNaVianoce");
    add(m_popup, "pmiPNaSilvester");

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

    applyCaptions(Language::Slovak);
}

TMainMenu::~TMainMenu()
{
    qDeleteAll(m_ownedMenus);
}

QMenu* TMainMenu::addMenu(QMenu* parentMenu, const char* name)
{
    auto* m = new QMenu;
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    if (parentMenu)
        parentMenu->addMenu(m);
    m_ownedMenus.append(m);
    m_menus.insert(QByteArray(name), m);
    m_actions.insert(QByteArray(name), m->menuAction());
    return m;
}

QAction* TMainMenu::add(QMenu* menu, const char* name, const QKeySequence& shortcut)
{
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The shortcuts work in every window that shows these menus.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    menu->addAction(a);
    m_actions.insert(QByteArray(name), a);
    return a;
}

QAction* TMainMenu::action(const char* name) const
{
    return m_actions.value(QByteArray(name));
}

QMenu* TMainMenu::menu(const char* name) const
{
    return m_menus.value(QByteArray(name));
}

void TMainMenu::populate(QMenuBar* bar) const
{
    for (QMenu* m : m_mainMenus)
        bar->addMenu(m);
}

void TMainMenu::applyCaptions(Language language)
{
    for (const core::CaptionRow& row : core::captionTable(language)) {
        if (QAction* a = action(row.key)) {
            a->setText(QString::fromUtf16(row.text));
            if (QMenu* m = menu(row.key))
                m->setTitle(a->text());
        }
    }
}

QList<QAction*> TMainMenu::allActions() const
{
    QList<QAction*> list;
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        list.append(it.value());
    return list;
}
