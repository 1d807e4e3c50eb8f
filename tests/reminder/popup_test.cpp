// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's pop-up: its paging and plain text, its keys, and the catch-up of a late timer.
#include "tests/reminder/windows_fixture.h"

namespace
{

TEST_F(ReminderWindow, PopupPagesThroughTheMessagesAndBlinksUntilContinue)
{
    open(Language::Czech);
    TfrmUdalosti* popup = window->popup();
    TTrayIcon* tray = window->trayIcon();
    const QString markup = QStringLiteral("<img src=\"/etc/x.png\"> <b>tučně</b>");
    popup->setMessages({QStringLiteral("jedna"), markup, QStringLiteral("tři")});
    bool checked = false;
    onNextModal([&](QWidget* modal) {
        auto* prev = child<QPushButton>(modal, "btnPrev");
        auto* next = child<QPushButton>(modal, "btnNext");
        auto* group = child<QGroupBox>(modal, "gbMain");
        auto* memo = child<QPlainTextEdit>(modal, "memMain");
        EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("Upozornění:"));
        EXPECT_TRUE(modal->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(group->title(), QString::fromUtf8("Zpráva (1 ze 3):"));
        EXPECT_FALSE(prev->isEnabled());
        EXPECT_TRUE(next->isEnabled());
        EXPECT_TRUE(tray->isCycling());
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(memo->toPlainText(), markup) << "a message is plain text";
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(group->title(), QString::fromUtf8("Zpráva (3 ze 3):"));
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(prev->isEnabled());
        // Escape and the window manager's close do nothing.
        QTest::keyClick(modal, Qt::Key_Escape);
        modal->close();
        EXPECT_TRUE(modal->isVisible());
        // Coming back to the window starts at the first message again.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(modal, &activate);
        EXPECT_EQ(group->title(), QString::fromUtf8("Zpráva (1 ze 3):"));
        checked = true;
        QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    EXPECT_EQ(popup->exec(), QDialog::Accepted);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(tray->isCycling());
    EXPECT_EQ(tray->image(), 0);
}

TEST_F(ReminderWindow, OneMessageDisablesBothArrows)
{
    open();
    TfrmUdalosti* popup = window->popup();
    popup->setMessages({QStringLiteral("len jedna")});
    onNextModal([](QWidget* modal) {
        EXPECT_FALSE(child<QPushButton>(modal, "btnPrev")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(modal, "btnNext")->isEnabled());
        EXPECT_EQ(child<QGroupBox>(modal, "gbMain")->title(), QString::fromUtf8("Správa (1 z 1):"));
        QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    popup->exec();
}

TEST_F(ReminderWindow, LateTimerBringsUpTheAlertsOfTheMinutesItMissed)
{
    TEvent E;
    E.DayKind = dkGroup;
    SetEventDay(E, 1, kRuleMonth, kRuleYear);
    E.TimeKind = tkTime;
    SetEventTime(E, 10, 2);
    E.Message.setText(QStringLiteral("desiata dva"));
    TReminder one;
    one.AddEvent(E);
    one.SaveToFile(dataPath);
    clock.set(QDate(2024, 3, 4), QTime(10, 0, 30));
    open();
    window->tmrMainTimer();
    clock.set(QDate(2024, 3, 4), QTime(10, 7, 1)); // the timer was held up for minutes
    QStringList seen;
    onNextModal([&](QWidget* modal) {
        seen = qobject_cast<TfrmUdalosti*>(modal)->messages();
        QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    window->tmrMainTimer();
    EXPECT_EQ(seen, QStringList{QStringLiteral("desiata dva")});
    EXPECT_TRUE(window->timer()->isActive()) << "the timer runs again after the pop-up";
}

// Enter presses "Pokračovať..." also while the message has the focus (a read-only text would keep it).
TEST_F(ReminderWindow, EnterInThePopupContinues)
{
    open();
    TfrmUdalosti* popup = window->popup();
    popup->setMessages({QStringLiteral("obed")});
    bool stillOpen = false;
    onNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal->focusWidget(), child<QPushButton>(modal, "btnPokracovat"));
        auto* memo = child<QPlainTextEdit>(modal, "memMain");
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        stillOpen = modal->isVisible();
        if (stillOpen)
            QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    EXPECT_EQ(popup->exec(), QDialog::Accepted);
    EXPECT_FALSE(stillOpen);
}

} // namespace
