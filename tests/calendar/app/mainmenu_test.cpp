// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus: captions in both languages, object names, shortcuts, accessible names, the
// items that show documents or wait for their windows, and the edge every command runs through.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/captions.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "platform/ioerror.h"

#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace
{

// Every text a user or a screen reader meets in the window and its menus.
QMap<QString, QString> captions(TfrmMain& w)
{
    QMap<QString, QString> all;
    for (QAction* a : w.mainMenu()->allActions())
        all.insert(QStringLiteral("action ") + a->objectName(), a->text() + u'|' + a->toolTip());
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty())
            continue;
        all.insert(QStringLiteral("widget ") + child->objectName(),
                   child->accessibleName() + u'|' + child->toolTip());
    }
    all.insert(QStringLiteral("title"), w.windowTitle());
    all.insert(QStringLiteral("day"), w.stMain->text() + u'|' + w.stTomorow->text());
    return all;
}

TEST_F(WindowTest, LanguageSwitchThereAndBackRestoresEveryCaption)
{
    TfrmMain& w = open();
    w.setSelectedDate(QDate(2024, 5, 1));
    const auto slovak = captions(w);

    item(w, MenuItem::mnuMoznostiCeskaVP)->trigger();
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiCeskaVP)->isChecked());
    EXPECT_FALSE(item(w, MenuItem::mnuMoznostiSlovenskaVP)->isChecked());
    const auto czech = captions(w);
    for (const core::CaptionRow& row : core::captionTable(Language::Czech))
        EXPECT_EQ(item(w, row.item)->text(), QString::fromUtf16(row.text)) << menuitems::objectName(row.item);
    EXPECT_EQ(item(w, MenuItem::mnuSluzbyKondiciogram)->text(), QStringLiteral("&Kondiciogram"));
    EXPECT_TRUE(w.stTomorow->text().startsWith(QStringLiteral("Následující den: ")));
    EXPECT_EQ(w.tbPrevYear->toolTip(), QStringLiteral("Předchozí rok"));
    EXPECT_NE(czech, slovak);

    item(w, MenuItem::mnuMoznostiSlovenskaVP)->trigger();
    EXPECT_TRUE(item(w, MenuItem::mnuMoznostiSlovenskaVP)->isChecked());
    EXPECT_FALSE(item(w, MenuItem::mnuMoznostiCeskaVP)->isChecked());
    EXPECT_EQ(captions(w), slovak);
    for (const core::CaptionRow& row : core::captionTable(Language::Slovak))
        EXPECT_EQ(item(w, row.item)->text(), QString::fromUtf16(row.text)) << menuitems::objectName(row.item);
    EXPECT_EQ(item(w, MenuItem::mnuSluzbyKondiciogram)->text(), QStringLiteral("&Kondiciogram"));
}

TEST_F(WindowTest, MenusAreCreatedOnceAndEveryItemCarriesItsObjectName)
{
    TfrmMain& w = open();
    // Every name of the list is one item of the menus, under that object name (screen readers and
    // tests find it by it).
    QSet<QAction*> seen;
    for (std::size_t i = 0; i < menuitems::kCount; ++i) {
        QAction* a = w.mainMenu()->action(menuitems::item(i));
        ASSERT_NE(a, nullptr) << menuitems::kObjectNames[i];
        EXPECT_EQ(a->objectName(), QLatin1String(menuitems::kObjectNames[i]));
        EXPECT_FALSE(seen.contains(a)) << menuitems::kObjectNames[i];
        seen.insert(a);
    }
    EXPECT_EQ(qsizetype(seen.size()), w.mainMenu()->allActions().size());
    EXPECT_EQ(w.mainMenu()->menu(MenuItem::mnuIneVypisZnamenia)->menuAction(),
              item(w, MenuItem::mnuIneVypisZnamenia));
    EXPECT_EQ(w.mainMenu()->menu(MenuItem::mnuSuborFarby), nullptr);
    // The menu bar shows the menus of the shared menu object.
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0], item(w, MenuItem::mnuSubor));
    EXPECT_EQ(bar[3], item(w, MenuItem::mnuPomoc));

    struct Shortcut {
        MenuItem name;
        QKeySequence keys;
    };
    const Shortcut shortcuts[] = {
        {MenuItem::mnuSuborExportovatMena, QKeySequence(Qt::Key_F10)},
        {MenuItem::mnuSuborExportMesiac, QKeySequence(Qt::Key_F11)},
        {MenuItem::mnuSuborExportRok, QKeySequence(Qt::Key_F12)},
        {MenuItem::mnuMoznostiCeskeMena, QKeySequence(Qt::Key_F5)},
        {MenuItem::mnuMoznostiSlovenskeMena, QKeySequence(Qt::Key_F6)},
        {MenuItem::mnuMoznostiCeskaVP, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {MenuItem::mnuMoznostiSlovenskaVP, QKeySequence(Qt::CTRL | Qt::Key_F6)},
        {MenuItem::mnuIneHladajMeno, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {MenuItem::mnuIneVypisMesiac, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {MenuItem::mnuIneVypisPismeno, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {MenuItem::mnuRozsireneVelkyRezim, QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {MenuItem::mnuStatistickePocetDni, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {MenuItem::mnuStatistickePocetPracovnuchDni, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuItem::mnuRozsireneInfoODni, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {MenuItem::mnuPomocPomoc, QKeySequence(Qt::Key_F1)},
    };
    for (const Shortcut& s : shortcuts)
        EXPECT_EQ(item(w, s.name)->shortcut(), s.keys) << menuitems::objectName(s.name);
}

TEST_F(WindowTest, ShortcutsWorkFromTheKeyboard)
{
    TfrmMain& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(w.language(), Language::Czech);
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Czech);
    EXPECT_EQ(w.sbMainPanel0->text(), QStringLiteral("CZ"));
    QTest::keyClick(&w, Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_EQ(w.language(), Language::Slovak);
    EXPECT_EQ(w.nameCalendar(), NameCalendar::Slovak);
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName)
{
    TfrmMain& w = open();
    for (QToolButton* b : w.tbMain->findChildren<QToolButton*>()) {
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(b->toolTip(), b->accessibleName());
    }
    for (QWidget* c : {static_cast<QWidget*>(w.mcMain), static_cast<QWidget*>(w.sbMain),
                       static_cast<QWidget*>(w.sbMainPanel0), static_cast<QWidget*>(w.sbMainPanel1),
                       static_cast<QWidget*>(w.tbMain)})
        EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
}

TEST_F(WindowTest, CountryDocumentsAreShownAndTheirFileRemoved)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TfrmMain& w = open();
    struct Row {
        MenuItem item;
        const char* expected; // a word the document holds
    };
    const Row rows[] = {
        {MenuItem::mnuIneStatneSviatkySR, "Štátne sviatky Slovenskej republiky"},
        {MenuItem::mnuInePamatneDniSR, "Pamätné dni Slovenskej republiky"},
        {MenuItem::mnuIneStatneSviatkyCR, "Státní svátky České republiky"},
        {MenuItem::mnuIneVyznamneDniCR, "Významné dny České republiky"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(menuitems::objectName(row.item));
        QString shown;
        whileModal<TfrmInfo>([&] { item(w, row.item)->trigger(); },
                             [&](TfrmInfo& d) { shown = d.memMain->toPlainText(); });
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.expected))) << shown.left(200).toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pamstat.rtf"))));
    }
    EXPECT_TRUE(errors.isEmpty());
    QDir::setCurrent(before);
}

TEST_F(WindowTest, ItemsWaitingForTheirWindowsAreDisabled)
{
    TfrmMain& w = open();
    for (MenuItem name :
         {MenuItem::mnuSuborImportPoznamok, MenuItem::mnuRozsireneVelkyRezim})
        EXPECT_FALSE(item(w, name)->isEnabled()) << menuitems::objectName(name);
    EXPECT_FALSE(w.ToolButton1->isEnabled());
    for (MenuItem name :
         {MenuItem::mnuSuborKoniec, MenuItem::mnuMoznostiCeskaVP, MenuItem::mnuRozsireneIVStavovomR,
          MenuItem::mnuPomocPomoc, MenuItem::pmiPNaInyRok, MenuItem::mnuSuborFarby,
          MenuItem::mnuIneStatneSviatkySR, MenuItem::mnuInePamatneDniSR, MenuItem::mnuIneStatneSviatkyCR,
          MenuItem::mnuIneVyznamneDniCR, MenuItem::mnuSluzbyPriSpusteni, MenuItem::mnuSluzbyUpozornit,
          MenuItem::mnuSuborZmenaSysCasu, MenuItem::mnuPomocOPrograme, MenuItem::mnuPomocOAutorovi,
          MenuItem::mnuPomocNaInternete, MenuItem::mnuRozsireneFazy, MenuItem::mnuRozsireneInfoODni,
          MenuItem::mnuSluzbyKondiciogram, MenuItem::mnuIneHladajZnamenie, MenuItem::mnuStatistickePocetDni,
          MenuItem::mnuStatistickePocetPracovnuchDni, MenuItem::mnuRozsirenePrepocet, MenuItem::mnuRozsireneVypocet,
          MenuItem::mnuIneVelkonocne, MenuItem::mnuIneHladajMeno, MenuItem::mnuIneVypisMesiac,
          MenuItem::mnuIneVypisPismeno, MenuItem::mnuSuborExportovatMena, MenuItem::mnuSuborExportMesiac,
          MenuItem::mnuSuborExportRok})
        EXPECT_TRUE(item(w, name)->isEnabled()) << menuitems::objectName(name);
}

// The edge of a command: what it throws is shown over the window in the interface language, and
// nothing escapes into Qt's signal machinery.
TEST_F(WindowTest, CommandHelperShowsTheErrorOverTheWindowInTheInterfaceLanguage)
{
    TfrmMain& w = open();
    const IoError failure(IoError::Write, QStringLiteral("/d/notes.dat"), QStringLiteral("Disk full"),
                          ENOSPC);
    EXPECT_FALSE(core::runCommand(&w, Language::Czech, [&] { throw failure; }));
    EXPECT_FALSE(core::runCommand(w.tbPrevDay, Language::Slovak, [&] { throw failure; }));
    EXPECT_FALSE(core::runCommand(&w, Language::Slovak, [] { throw std::runtime_error("other"); }));
    bool ran = false;
    EXPECT_TRUE(core::runCommand(&w, Language::Slovak, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    ASSERT_EQ(errors.size(), 3);
    // The reason too is in the interface language (the system said it in English).
    EXPECT_EQ(errors[0], QStringLiteral("Soubor /d/notes.dat se nepodařilo uložit: disk je plný."));
    EXPECT_EQ(errors[1], QStringLiteral("Súbor /d/notes.dat sa nepodarilo uložiť: disk je plný."));
    EXPECT_EQ(errors[2], QStringLiteral("other"));
    // Always over the window, also when a control of it ran the command.
    EXPECT_EQ(errorWindows, (QList<QWidget*>{&w, &w, &w}));
}

} // namespace
