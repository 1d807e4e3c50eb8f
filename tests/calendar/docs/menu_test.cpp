// The main window's document items, used as a user would: each shows its document in the result
// window, in the interface language.
#include "clock.h"
#include "frminfo.h"
#include "mainmenu.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The first line the result window shows when the item is chosen, or "" when no window came up.
QString headingShownBy(TfrmMain& w, const char* item)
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

TEST(DocumentMenu, EachItemShowsItsDocumentInTheInterfaceLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeClock clock(QDate(2024, 11, 13));
    TfrmMain w(clock,
               {dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("inf.dat"))});
    w.show();

    const struct {
        const char* item;
        const char* slovak;
        const char* czech;
    } cases[] = {
        {"mnuRozsireneInfoMesiac", "Mesiac – nebeské teleso aj časť roka",
         "Měsíc – nebeské těleso i část roku"},
        {"mnuRozsireneInfoZorvanik", "Kalendár – sústava počítania dní", "Kalendář – soustava počítání dnů"},
        {"mnuRozsireneInfoCasoveP", "Časové pásma", "Časová pásma"},
        {"mnuRozsireneInfoFazy", "Fázy a pohyb Mesiaca", "Fáze a pohyb Měsíce"},
        {"mnuRozsireneZaujimavostiZnovu", "Kedy možno použiť starý kalendár znova",
         "Kdy lze starý kalendář použít znovu"},
        {"mnuRozsireneZaujimavostiOriginalne", "Pôvod názvov mesiacov", "Původ názvů měsíců"},
        {"mnuRozsireneVelkaNoc", "Veľká noc", "Velikonoce"},
        {"mnuRozsireneDobaVianocna", "Vianočné obdobie", "Vánoční období"},
        // One version for both languages.
        {"mnuIneKlasickeZnamenia", "Znamenia klasického (západného) zverokruhu",
         "Znamenia klasického (západného) zverokruhu"},
        {"mnuIneCinskeZnamenia", "Znamenia čínskeho zverokruhu", "Znamenia čínskeho zverokruhu"},
    };
    for (const bool slovak : {true, false}) {
        w.mainMenu()->action(slovak ? "mnuMoznostiSlovenskaVP" : "mnuMoznostiCeskaVP")->trigger();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (slovak ? " sk" : " cz"));
            EXPECT_TRUE(w.mainMenu()->action(c.item)->isEnabled());
            EXPECT_EQ(headingShownBy(w, c.item), QString::fromUtf8(slovak ? c.slovak : c.czech));
        }
    }
}

} // namespace
