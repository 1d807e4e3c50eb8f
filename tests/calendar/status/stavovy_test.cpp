// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calendar/app/window_fixture.h"

#include "tests/support/cputime.h"

#include "calendar/app/mainmenu.h"
#include "calendar/settings/settings.h"
#include "calendar/status/informacie.h"
#include "calendar/status/stavovy.h"
#include "platform/datevalue.h"
#include "platform/inifile.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <ctime>

namespace
{

class StavovyTest : public WindowTest
{
protected:
    void withDialog(const std::function<void(TfrmStavovy&)>& step)
    {
        whileModal<TfrmStavovy>(
            [&] { window->mainMenu()->action(MenuItem::mnuRozsireneIVStavovomR)->trigger(); }, step);
    }

    // Clicks the button and answers the warning it raises; returns the warning's text.
    static QString warningOf(QPushButton* button)
    {
        QString text;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return text;
    }

    TInformacie onDisk() const
    {
        TInformacie list;
        list.LoadFromFile(paths().infFile);
        return list;
    }
};

// Every group, list and field has a name of its own for screen readers; a group inside a group is not
// announced with its parent's name.
TEST_F(StavovyTest, EveryGroupListAndFieldHasItsOwnAccessibleName)
{
    open();
    withDialog([](TfrmStavovy& d) {
        auto name = [](QWidget* w) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            return a ? a->text(QAccessible::Name) : QString();
        };
        EXPECT_EQ(name(d.gbDruh), QStringLiteral("Druh dní:"));
        EXPECT_EQ(name(d.gbNova), QStringLiteral("Nová informácia:"));
        QList<QWidget*> controls;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w) ||
                qobject_cast<QAbstractSpinBox*>(w))
                controls.append(w);
        }
        for (QWidget* w : controls) {
            // Qt's own parts (the spin boxes' line edits, the drop-down calendar's views) are not the
            // dialog's controls.
            bool ours = true;
            for (QWidget* up = w; up && up != &d; up = up->parentWidget())
                ours = ours && !up->objectName().startsWith(QLatin1String("qt_")) && !up->objectName().isEmpty();
            if (!ours)
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_FALSE(name(w).isEmpty());
            for (QWidget* up = w->parentWidget(); up && up != &d; up = up->parentWidget()) {
                if (qobject_cast<QGroupBox*>(up))
                    EXPECT_NE(name(w), name(up)) << "named as its group " << up->objectName().toStdString();
            }
        }
    });
}

TEST_F(StavovyTest, CaptionsInBothLanguages)
{
    open();
    withDialog([](TfrmStavovy& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informácie v stavovom riadku"));
        EXPECT_EQ(d.gbInformacie->title(), QStringLiteral("Informácie:"));
        EXPECT_EQ(d.gbNova->title(), QStringLiteral("Nová informácia:"));
        EXPECT_EQ(d.gbNastavenia->title(), QStringLiteral("Nastavenia:"));
        EXPECT_EQ(d.lblText->text(), QStringLiteral("Text informácie:"));
        EXPECT_EQ(d.lblStriedat->text(), QStringLiteral("Striedať každých"));
        EXPECT_EQ(d.lblSekund->text(), QStringLiteral("sekúnd"));
        EXPECT_EQ(d.chkUkazovat->text(), QStringLiteral("Ukazovať spolu s meninami"));
        EXPECT_EQ(d.radVelkaNoc->text(), QStringLiteral("Najbližší veľkonočný piatok"));
        EXPECT_EQ(d.radVianoce->text(), QStringLiteral("Najbližšie vianoce (24.12)"));
        EXPECT_EQ(d.radIny->text(), QStringLiteral("Iný deň:"));
        EXPECT_EQ(d.btnOdobrat->text(), QStringLiteral("Odobrať o&značenú"));
        EXPECT_EQ(d.btnPridat->text(), QStringLiteral("&Pridať novú"));
        EXPECT_EQ(d.gbDruh->title(), QStringLiteral("Druh dní:"));
        EXPECT_EQ(d.radVsetky->text(), QStringLiteral("Všetky dni"));
        EXPECT_EQ(d.radPracovne->text(), QStringLiteral("Iba pracovné"));
        EXPECT_EQ(d.gbMoznosti->title(), QStringLiteral("Možnosti:"));
        EXPECT_EQ(d.btnOK->text(), QStringLiteral("&OK"));
        EXPECT_EQ(d.btnStorno->text(), QStringLiteral("&Storno"));
        EXPECT_TRUE(d.btnOK->isDefault());
        EXPECT_TRUE(d.radIny->isChecked());
        EXPECT_TRUE(d.radVsetky->isChecked());
        EXPECT_EQ(d.dtpIny->date(), QDate(2024, 11, 13));
        EXPECT_EQ(d.seSekund->value(), 5);
        EXPECT_TRUE(d.chkUkazovat->isChecked());
    });
    window->mainMenu()->action(MenuItem::mnuMoznostiCeskaVP)->trigger();
    withDialog([](TfrmStavovy& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informace ve stavovém řádku"));
        EXPECT_EQ(d.radIny->text(), QStringLiteral("Jinej deň:"));
        EXPECT_EQ(d.btnPridat->text(), QStringLiteral("&Přidat novou"));
        EXPECT_EQ(d.chkUkazovat->text(), QStringLiteral("Ukazovat spolu s jmeninami"));
        EXPECT_EQ(d.gbDruh->title(), QStringLiteral("Druh dnů:"));
    });
}

TEST_F(StavovyTest, AddingWritesNothingBeforeOk)
{
    open();
    withDialog([](TfrmStavovy& d) {
        QTest::mouseClick(d.radVianoce, Qt::LeftButton);
        EXPECT_EQ(d.dtpIny->date(), QDate(2024, 12, 24));
        EXPECT_EQ(d.lblediText->text(), QStringLiteral("Vianoc"));
        QTest::mouseClick(d.btnPridat, Qt::LeftButton);
        QTest::mouseClick(d.radVelkaNoc, Qt::LeftButton);
        EXPECT_EQ(d.dtpIny->date(), QDate(2025, 4, 18));
        EXPECT_EQ(d.lblediText->text(), QStringLiteral("Veľkej noci"));
        QTest::mouseClick(d.radPracovne, Qt::LeftButton);
        QTest::mouseClick(d.btnPridat, Qt::LeftButton);
        ASSERT_EQ(d.rowCount(), 2);
        EXPECT_EQ(d.rowText(0), QStringLiteral("Vianoce : Vianoc - Všetky dni"));
        EXPECT_EQ(d.rowText(1), QStringLiteral("Veľká noc : Veľkej noci - Iba pracovné"));
        QTest::mouseClick(d.btnStorno, Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(paths().infFile));

    withDialog([](TfrmStavovy& d) {
        EXPECT_EQ(d.rowCount(), 0);
        // The dialog is kept: its choices stay as the user left them.
        EXPECT_TRUE(d.radPracovne->isChecked());
        d.radVsetky->setChecked(true);
        d.radIny->setChecked(true);
        d.dtpIny->setDate(QDate(2024, 11, 20));
        d.lblediText->setText(QStringLiteral("skúšky"));
        QTest::mouseClick(d.btnPridat, Qt::LeftButton);
        d.seSekund->setValue(3);
        d.chkUkazovat->setChecked(false);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    const TInformacie list = onDisk();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0).EventKind, 3);
    EXPECT_EQ(list.Item(0).DayKind, 0);
    EXPECT_EQ(datevalue::toDate(list.Item(0).Date), QDate(2024, 11, 20));
    EXPECT_EQ(list.Item(0).Text, QStringLiteral("skúšky"));
    const IniFile settings(paths().settingsFile);
    EXPECT_EQ(settings.readString("Stavovy", "Sekundy"), QStringLiteral("3"));
    EXPECT_EQ(settings.readString("Stavovy", "Meniny"), QStringLiteral("0"));
    // The main window rotates the new list at the new period.
    EXPECT_EQ(window->tmrStavovy->interval(), 3000);
    window->tmrStavovyTimer();
    window->tmrStavovyTimer();
    EXPECT_EQ(window->statusText(), QStringLiteral("7 dní do skúšky"));
}

TEST_F(StavovyTest, WarningsChangeNothing)
{
    open();
    withDialog([](TfrmStavovy& d) {
        d.lblediText->clear();
        EXPECT_EQ(warningOf(d.btnPridat), QStringLiteral("Nezadali ste text informácie"));
        EXPECT_EQ(d.rowCount(), 0);
        EXPECT_EQ(warningOf(d.btnOdobrat), QStringLiteral("Nebola vybratá žiadna položka"));
        EXPECT_TRUE(d.isVisible());
    });
}

TEST_F(StavovyTest, RemovingEveryInformationDeletesTheFile)
{
    TInformacie list;
    list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 12, 1)), QStringLiteral("a")});
    list.AddItem({3, 1, datevalue::fromDate(QDate(2024, 12, 2)), QStringLiteral("b")});
    list.AddItem({2, 0, datevalue::fromDate(QDate(2024, 12, 31)), QStringLiteral("c")});
    list.SaveToFile(paths().infFile);
    open();
    withDialog([](TfrmStavovy& d) {
        ASSERT_EQ(d.rowCount(), 3);
        d.setCurrentRow(2);
        QTest::mouseClick(d.btnOdobrat, Qt::LeftButton);
        EXPECT_EQ(d.currentRow(), 1); // the new last line
        d.setCurrentRow(0);
        QTest::mouseClick(d.btnOdobrat, Qt::LeftButton);
        EXPECT_EQ(d.currentRow(), 0);
        EXPECT_EQ(d.rowText(0), QStringLiteral("2.12.2024 : b - Iba pracovné"));
        QTest::mouseClick(d.btnOdobrat, Qt::LeftButton);
        EXPECT_EQ(d.rowCount(), 0);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(paths().infFile));
    EXPECT_EQ(window->statusText(), QStringLiteral("318.deň / do konca roka 48 dní"));
}

TEST_F(StavovyTest, BrokenFileIsReportedAndCanBeMendedWithoutLosingIt)
{
    TInformacie list;
    list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 11, 20)), QStringLiteral("skúšky")});
    list.SaveToFile(paths().infFile);
    QByteArray broken = readFile(paths().infFile);
    broken += "tail";
    writeFile(paths().infFile, broken);
    open();
    errors.clear();
    withDialog([](TfrmStavovy& d) {
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(d.rowText(0), QStringLiteral("20.11.2024 : skúšky - Všetky dni"));
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    // The read error in the interface language, then where the damaged file was kept.
    ASSERT_EQ(errors.size(), 2);
    const QString file = QDir::toNativeSeparators(paths().infFile);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Súbor ") + file + QStringLiteral(" je poškodený")))
        << errors[0].toStdString();
    EXPECT_EQ(errors[1], QStringLiteral("Poškodený súbor ") + file + QStringLiteral(" bol odložený ako ") + file +
                             QStringLiteral(".damaged."));
    EXPECT_EQ(readFile(paths().infFile + QStringLiteral(".damaged")), broken);
    EXPECT_EQ(onDisk().Items(), list.Items());
}

} // namespace

namespace
{


// A 50 MB inf.dat (700,000 informations) took seconds to open the dialog and hundreds of megabytes, one
// widget item a line; the lines now come through a model as the view shows them.
TEST_F(StavovyTest, AFiftyMegabyteListOpensTheDialogQuickly)
{
    TInformacie one;
    one.AddItem({3, 0, datevalue::fromDate(QDate(2024, 11, 20)), QStringLiteral("skúšky")});
    one.SaveToFile(paths().infFile);
    constexpr int kLines = 700000;
    writeFile(paths().infFile, readFile(paths().infFile).repeated(kLines));
    ASSERT_GE(QFileInfo(paths().infFile).size(), 50'000'000);

    core::SettingsStore settings(paths().settingsFile);
    TfrmStavovy dialog(paths().infFile, settings, QDate(2024, 11, 13));
    const double start = threadMilliseconds();
    dialog.prepare(Language::Slovak, tools::MonthColours{}, QDate(2024, 11, 13));
    dialog.show();
    QCoreApplication::processEvents();
    const double ms = threadMilliseconds() - start;
    EXPECT_LT(ms, kSanitizedBuild ? 30000 : 2500);
    ASSERT_EQ(dialog.rowCount(), kLines);
    EXPECT_EQ(dialog.rowText(kLines - 1), QStringLiteral("20.11.2024 : skúšky - Všetky dni"));
    // The last line can be chosen and removed as any other.
    dialog.setCurrentRow(kLines - 1);
    QTest::mouseClick(dialog.btnOdobrat, Qt::LeftButton);
    EXPECT_EQ(dialog.rowCount(), kLines - 1);
    EXPECT_EQ(dialog.currentRow(), kLines - 2);
}

} // namespace
