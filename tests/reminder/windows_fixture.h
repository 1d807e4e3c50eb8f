// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's main window over a fresh home folder, with a clock the test sets and the message boxes
// recorded, and the user's actions on the editor's controls.
#include "desktop/desktopentry.h"
#include "desktop/shortcut.h"
#include "reminder/alerts/captions.h"
#include "reminder/frmevent.h"
#include "reminder/frmmain.h"
#include "reminder/frmudalosti.h"
#include "reminder/trayicon.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace reminder;

inline QString fixturePath(const char* name) { return QStringLiteral(REMINDER_FIXTURES "/") + QLatin1String(name); }

template<class T> T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs `action` on the modal window that the next exec() opens.
inline void onNextModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

struct Shown {
    QMessageBox::Icon icon;
    QString text;
};

// A main window over a fresh home folder, with a clock the test sets and the message boxes recorded.
class ReminderWindow : public ::testing::Test
{
protected:
    QTemporaryDir home;
    ScopedEnv homeVariable{"HOME", home.path().toUtf8()};
    ScopedEnv config{"XDG_CONFIG_HOME", std::nullopt};
    FakeClock clock{QDate(2024, 3, 4), QTime(9, 0)}; // a Monday
    QString dataPath = home.filePath(QStringLiteral("data/reminder.dat"));
    QString linkPath = startupEntryPath(QStringLiteral("reminder"));
    QString programPath = QStringLiteral("/opt/Zorvanik Pro/bin/reminder");
    std::vector<Shown> shown;
    std::unique_ptr<TfrmMain> window;

    void open(Language language = Language::Slovak)
    {
        window = std::make_unique<TfrmMain>(clock, TfrmMain::Paths{dataPath, linkPath, programPath}, language);
        window->setMessageSink([this](QMessageBox::Icon icon, const QString& text) { shown.push_back({icon, text}); });
        window->trayIcon()->setAvailability([] { return true; });
        window->timer()->stop(); // the tests run the steps themselves
        QCoreApplication::processEvents();
    }
    void useFixture(const char* name)
    {
        QDir().mkpath(QFileInfo(dataPath).absolutePath());
        writeFile(dataPath, readFile(fixturePath(name)));
    }
    void closeWindow()
    {
        window->close();
        QCoreApplication::processEvents();
    }

    QTreeWidget* list() { return child<QTreeWidget>(window.get(), "lstvMain"); }
    QStringList row(int r)
    {
        QTreeWidgetItem* item = list()->topLevelItem(r);
        return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
    }
    int selected()
    {
        const auto items = list()->selectedItems();
        return items.isEmpty() ? -1 : list()->indexOfTopLevelItem(items.first());
    }
    void select(int r) { list()->setCurrentItem(list()->topLevelItem(r)); }

    // Opens the editor with a button, lets `fill` set it, and presses OK (or Storno).
    void edit(const char* button, std::function<void(TfrmEvent*)> fill, bool ok = true)
    {
        onNextModal([fill, ok](QWidget* modal) {
            auto* editor = qobject_cast<TfrmEvent*>(modal);
            ASSERT_NE(editor, nullptr);
            fill(editor);
            QTest::mouseClick(child<QPushButton>(editor, ok ? "btnOK" : "btnCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window.get(), button), Qt::LeftButton);
    }
};

// User actions on the editor's controls, as a mouse and keyboard would make them.
inline void chooseEntry(TfrmEvent* editor, const char* listName, int position)
{
    auto* list = child<QComboBox>(editor, listName);
    list->setCurrentIndex(position);
    emit list->activated(position);
}

inline void typeMessage(TfrmEvent* editor, const QString& text)
{
    auto* edit = child<QLineEdit>(editor, "ediMsg");
    edit->selectAll();
    // Key by key, as typed (also letters outside ASCII, which keyClicks cannot send).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

inline void setTimeByUser(TfrmEvent* editor, const QTime& time) { child<QTimeEdit>(editor, "dtpTime")->setTime(time); }
