// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's document items, used as a user would: each shows its document in the result
// window, in the interface language.
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/documents/frminfo.h"
#include "calendar/documents/programdocuments.h"
#include "platform/clock.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace
{

// The first line the result window shows when the item is chosen, or "" when no window came up.
QString headingShownBy(TfrmMain& w, MenuItem item)
{
    QString heading;
    QTimer::singleShot(0, [&] {
        auto* info = qobject_cast<TfrmInfo*>(QApplication::activeModalWidget());
        if (info == nullptr)
            return;
        heading = info->memMain->document()->firstBlock().text();
        info->accept();
    });
    w.mainMenu()->action(item)->trigger();
    return heading;
}

// The menu items that show documents name documents the program carries; only the two sign lists have
// a single version.
TEST(DocumentMenu, ItemsNameCarriedDocuments)
{
    std::set<MenuItem> items;
    for (const MenuDocument& d : menuDocuments()) {
        SCOPED_TRACE(menuitems::objectName(d.item));
        EXPECT_TRUE(items.insert(d.item).second);
        EXPECT_TRUE(docs::findProgramDocument(QString::fromLatin1(d.slovak)).has_value());
        const bool signList = std::string_view(d.slovak).find("ZNAMENIA") != std::string_view::npos;
        EXPECT_EQ(std::string_view(d.czech).empty(), signList);
        if (!signList)
            EXPECT_TRUE(docs::findProgramDocument(QString::fromLatin1(d.czech)).has_value());
    }
    EXPECT_EQ(items.size(), 10u);
}

TEST(DocumentMenu, EachItemShowsItsDocumentInTheInterfaceLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeClock clock(QDate(2024, 11, 13));
    TfrmMain w(clock,
               {dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("inf.dat"))});
    w.show();

    const struct {
        MenuItem item;
        const char* slovak;
        const char* czech;
    } cases[] = {
        {MenuItem::mnuRozsireneInfoMesiac, "Mesiac – nebeské teleso aj časť roka",
         "Měsíc – nebeské těleso i část roku"},
        {MenuItem::mnuRozsireneInfoZorvanik, "Kalendár – sústava počítania dní",
         "Kalendář – soustava počítání dnů"},
        {MenuItem::mnuRozsireneInfoCasoveP, "Časové pásma", "Časová pásma"},
        {MenuItem::mnuRozsireneInfoFazy, "Fázy a pohyb Mesiaca", "Fáze a pohyb Měsíce"},
        {MenuItem::mnuRozsireneZaujimavostiZnovu, "Kedy možno použiť starý kalendár znova",
         "Kdy lze starý kalendář použít znovu"},
        {MenuItem::mnuRozsireneZaujimavostiOriginalne, "Pôvod názvov mesiacov", "Původ názvů měsíců"},
        {MenuItem::mnuRozsireneVelkaNoc, "Veľká noc", "Velikonoce"},
        {MenuItem::mnuRozsireneDobaVianocna, "Vianočné obdobie", "Vánoční období"},
        // One version for both languages.
        {MenuItem::mnuIneKlasickeZnamenia, "Znamenia klasického (západného) zverokruhu",
         "Znamenia klasického (západného) zverokruhu"},
        {MenuItem::mnuIneCinskeZnamenia, "Znamenia čínskeho zverokruhu", "Znamenia čínskeho zverokruhu"},
    };
    for (const bool slovak : {true, false}) {
        w.mainMenu()
            ->action(slovak ? MenuItem::mnuMoznostiSlovenskaVP : MenuItem::mnuMoznostiCeskaVP)
            ->trigger();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(menuitems::objectName(c.item)) + (slovak ? " sk" : " cz"));
            EXPECT_TRUE(w.mainMenu()->action(c.item)->isEnabled());
            EXPECT_EQ(headingShownBy(w, c.item), QString::fromUtf8(slovak ? c.slovak : c.czech));
        }
    }
}

} // namespace
