// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's window to the tray and back, the tray menu's items, and a desktop without a tray.
#include "tests/reminder/windows_fixture.h"

namespace
{

TEST_F(ReminderWindow, ToTrayAndBackAndWithoutATrayMinimised)
{
    open();
    window->show();
    TTrayIcon* tray = window->trayIcon();
    QTest::mouseClick(child<QPushButton>(window.get(), "btnZacat"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tray->isShown());
    EXPECT_EQ(tray->image(), 0);
    EXPECT_FALSE(tray->isCycling());
    emit tray->leftClicked();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(tray->isShown());
    // Enter in the list presses the default button "Začať...".
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(tray->isShown());
    window->pmiHlavneOknoClick();

    tray->setAvailability([] { return false; });
    QTest::mouseClick(child<QToolButton>(window.get(), "cbTray"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible()) << "no tray: the window stays reachable";
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(tray->isShown());
}

TEST_F(ReminderWindow, AddingFromTheTrayMenuLeavesTheWindowHidden)
{
    open();
    window->show();
    window->btnZacatClick();
    ASSERT_FALSE(window->isVisible());
    onNextModal([](QWidget* modal) {
        typeMessage(qobject_cast<TfrmEvent*>(modal), QStringLiteral("z ponuky"));
        QTest::mouseClick(child<QPushButton>(modal, "btnOK"), Qt::LeftButton);
    });
    window->pmiPridatUdalostClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->reminder().Count(), 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReminderWindow, QuitFromTheTrayMenuClosesAndSaves)
{
    open();
    window->show();
    edit("btnPridat", [](TfrmEvent*) {});
    window->btnZacatClick();
    QSignalSpy closed(window.get(), &TfrmMain::closed);
    window->pmiKoniecClick();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->trayIcon()->isShown());
    EXPECT_EQ(readFile(dataPath).size(), 282);
}

} // namespace
