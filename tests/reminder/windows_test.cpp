// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's windows driven as a user would: adding, changing and removing alerts in each language,
// the editor's round trip of every rule (unchanged records stay the same byte for byte, odd ones too),
// the pop-up's paging and plain text, the guarded closings, the start-up entry at closing, the saves
// and their failures, the tray and its absence, the catch-up of a late timer, one instance per user.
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

namespace
{

QString fixturePath(const char* name) { return QStringLiteral(REMINDER_FIXTURES "/") + QLatin1String(name); }

template<class T> T* child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs `action` on the modal window that the next exec() opens.
void onNextModal(std::function<void(QWidget*)> action)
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
void chooseEntry(TfrmEvent* editor, const char* listName, int position)
{
    auto* list = child<QComboBox>(editor, listName);
    list->setCurrentIndex(position);
    emit list->activated(position);
}

void typeMessage(TfrmEvent* editor, const QString& text)
{
    auto* edit = child<QLineEdit>(editor, "ediMsg");
    edit->selectAll();
    // Key by key, as typed (also letters outside ASCII, which keyClicks cannot send).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void setTimeByUser(TfrmEvent* editor, const QTime& time) { child<QTimeEdit>(editor, "dtpTime")->setTime(time); }

struct LanguageRow {
    const char* name;
    Language language;
    const char* weekday;   // DayText of Wednesday
    const char* dayOfMonth; // DayText of the 31st
    const char* atTime;    // TimeText of 7:30
};

const LanguageRow kLanguages[] = {
    {"Slovak", Language::Slovak, "Každý streda", "31. deň v mesiaci", "O 07:30"},
    {"Czech", Language::Czech, "Každé (-ou) středa", "31. den v měsíci", "Ve 07:30"},
    {"English", Language::English, "Every wedneday", "31. day of month", "At 07:30"},
};

TEST_F(ReminderWindow, AddChangeAndRemoveInEachLanguage)
{
    for (const LanguageRow& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        QFile::remove(dataPath);
        open(Language::Slovak);
        if (lang.language != Language::Slovak)
            window->lngChange(int(lang.language));
        EXPECT_EQ(list()->headerItem()->text(0), CaptionsOf(lang.language).columnDay);

        edit("btnPridat", [&](TfrmEvent* editor) {
            EXPECT_EQ(editor->windowTitle(), CaptionsOf(lang.language).addTitle);
            EXPECT_EQ(child<QLineEdit>(editor, "ediMsg")->text(), QStringLiteral("<text upozornenia>"));
            EXPECT_EQ(child<QComboBox>(editor, "cbWeek")->itemText(0), DayNames(lang.language).first());
            EXPECT_EQ(child<QDateEdit>(editor, "dtpDate")->calendarWidget()->locale().name(),
                      CaptionsOf(lang.language).localeName);
            chooseEntry(editor, "cbWeek", 2);
            setTimeByUser(editor, QTime(7, 30));
            typeMessage(editor, QString::fromUtf8("Zaplatiť nájom"));
        });
        ASSERT_EQ(list()->topLevelItemCount(), 1);
        EXPECT_EQ(row(0), (QStringList{QString::fromUtf8(lang.weekday), QString::fromUtf8(lang.atTime),
                                       QString::fromUtf8("Zaplatiť nájom")}));
        QByteArray bytes = readFile(dataPath);
        ASSERT_EQ(bytes.size(), 282) << "written at the change";
        EXPECT_EQ(bytes[16], 3);  // Day: Wednesday
        EXPECT_EQ(bytes[24], 0);  // dkWeek
        EXPECT_EQ(bytes[25], 3);  // tkTime
        EXPECT_EQ(bytes[22], 7);
        EXPECT_EQ(bytes[23], 30);

        select(0);
        edit("btnUpravit", [&](TfrmEvent* editor) {
            EXPECT_EQ(editor->windowTitle(), CaptionsOf(lang.language).modifyTitle);
            EXPECT_TRUE(child<QRadioButton>(editor, "radWeek")->isChecked());
            EXPECT_EQ(child<QComboBox>(editor, "cbWeek")->currentIndex(), 2);
            chooseEntry(editor, "cbMonth", 30);
        });
        EXPECT_EQ(row(0).at(0), QString::fromUtf8(lang.dayOfMonth));
        bytes = readFile(dataPath);
        EXPECT_EQ(bytes[16], 31);
        EXPECT_EQ(bytes[24], 1); // dkMonth
        EXPECT_EQ(row(0).at(2), QString::fromUtf8("Zaplatiť nájom")) << "the message the user did not touch";

        select(0);
        QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
        EXPECT_EQ(list()->topLevelItemCount(), 0);
        EXPECT_EQ(readFile(dataPath).size(), 0);
        EXPECT_TRUE(shown.empty());
        closeWindow();
        EXPECT_FALSE(QFileInfo::exists(dataPath)) << "an empty list leaves no file";
    }
}

TEST_F(ReminderWindow, RemovingOrModifyingWithoutASelectionWarns)
{
    useFixture("odd-length.dat");
    open(Language::Czech);
    list()->clearSelection();
    list()->setCurrentItem(nullptr);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnUpravit"), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].text, QString::fromUtf8("Nebyla vybraná žádná položka"));
    EXPECT_EQ(window->reminder().Count(), 2);
}

TEST_F(ReminderWindow, RemovingSelectsTheRowThatTookItsPlace)
{
    TReminder three;
    for (const char* m : {"a", "b", "c"}) {
        TEvent E;
        E.DayKind = dkGroup;
        SetEventDay(E, 1, kRuleMonth, kRuleYear);
        E.TimeKind = tkHalfDay;
        E.Message.setText(QString::fromLatin1(m));
        three.AddEvent(E);
    }
    three.SaveToFile(dataPath);
    open();
    window->RedrawListView();
    select(1);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
    EXPECT_EQ(row(selected()).at(2), QStringLiteral("c")) << "the middle row: the next one takes its place";
    select(1);
    QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
    EXPECT_EQ(selected(), 0) << "the last row: the new last one";
    QTest::mouseClick(child<QPushButton>(window.get(), "btnOdobrat"), Qt::LeftButton);
    EXPECT_EQ(selected(), -1) << "the only row: nothing";
    EXPECT_EQ(window->reminder().Count(), 0);
}

// Every rule, and the odd records of damaged files, confirmed without a change: the same bytes.
TEST_F(ReminderWindow, ModifyingWithoutAChangeKeepsEveryRecordByteForByte)
{
    TReminder rules;
    for (uint8_t dayKind = 0; dayKind <= 5; ++dayKind) {
        for (uint8_t timeKind = 0; timeKind <= 3; ++timeKind) {
            TEvent E;
            E.DayKind = dayKind;
            if (dayKind == dkDate)
                SetEventDate(E, QDate(2025, 12, 24));
            else
                SetEventDay(E, dayKind == dkEvenOdd ? 2 : 3, kRuleMonth, kRuleYear);
            E.TimeKind = timeKind;
            if (timeKind == tkTime)
                SetEventTime(E, 23, 59);
            else if (timeKind == tkMinute)
                SetEventTime(E, 0, 12);
            E.Message.setText(QString::fromUtf8("Pravidlo č. %1/%2").arg(dayKind).arg(timeKind));
            rules.AddEvent(E);
        }
    }
    QTemporaryDir dir;
    const QString rulesFile = dir.filePath(QStringLiteral("rules.dat"));
    rules.SaveToFile(rulesFile);

    for (const char* fixture : {"rules", "monday-0730-porada.dat", "odd-kinds.dat", "stale-message-tail.dat",
                                "full-message.dat", "signalling-nan-date.dat", "huge-length-byte.dat"}) {
        SCOPED_TRACE(fixture);
        QDir().mkpath(QFileInfo(dataPath).absolutePath());
        const QByteArray original = std::string_view(fixture) == "rules" ? readFile(rulesFile) : readFile(fixturePath(fixture));
        writeFile(dataPath, original);
        open();
        const int count = window->reminder().Count();
        ASSERT_GT(count, 0);
        for (int r = 0; r < count; ++r) {
            window->RedrawListView();
            select(r);
            edit("btnUpravit", [](TfrmEvent*) {});
        }
        EXPECT_EQ(readFile(dataPath), original.left(count * 282));
        EXPECT_TRUE(shown.empty());
        window.reset();
    }
}

TEST_F(ReminderWindow, InvalidStoredTimeIsKeptWhenOnlyTheMessageChanges)
{
    TEvent E;
    E.DayKind = dkGroup;
    SetEventDay(E, 1, kRuleMonth, kRuleYear);
    E.TimeKind = tkTime;
    E.Hour = 25;
    E.Minute = 61;
    E.Time = 0.25;
    E.Message.setText(QStringLiteral("old"));
    TReminder one;
    one.AddEvent(E);
    one.SaveToFile(dataPath);
    clock.set(QDate(2024, 3, 4), QTime(14, 47));
    open();
    select(0);
    edit("btnUpravit", [](TfrmEvent* editor) { typeMessage(editor, QStringLiteral("new")); });
    const TEvent after = window->reminder().GetEvent(0);
    EXPECT_EQ(after.Hour, 25);
    EXPECT_EQ(after.Minute, 61);
    EXPECT_EQ(after.Time, 0.25);
    EXPECT_EQ(after.Message.text(), QStringLiteral("new"));
}

struct BuildRow {
    const char* name;
    const char* radio;
    const char* list; // nullptr for a rule without a list
    int position;
    uint8_t dayKind, timeKind; // expected; 255 = the day or time part is not this row's
    uint16_t day;
    uint8_t minute;
};

const BuildRow kBuild[] = {
    {"WorkingDays", "radGroup", "cbGroup", 1, dkGroup, 255, 2, 0},
    {"Sunday", "radWeek", "cbWeek", 6, dkWeek, 255, 7, 0},
    {"ThirtyFirst", "radMonth", "cbMonth", 30, dkMonth, 255, 31, 0},
    {"LastDay", "radFirstLast", "cbFirstLast", 1, dkFirstLast, 255, 2, 0},
    {"EvenIsTwo", "radEvenOdd", "cbEvenOdd", 0, dkEvenOdd, 255, 2, 0},
    {"OddIsOne", "radEvenOdd", "cbEvenOdd", 1, dkEvenOdd, 255, 1, 0},
    {"AtStart", "radPCStart", nullptr, 0, 255, tkPCStart, 0, 0},
    {"SixtyMinutes", "radMinute", "cbMinute", 11, 255, tkMinute, 0, 12},
    {"HalfDay", "radHalfDay", nullptr, 0, 255, tkHalfDay, 0, 0},
};

TEST_F(ReminderWindow, EditorBuildsEachRuleFromItsControls)
{
    open();
    TfrmEvent* editor = window->editor();
    for (const BuildRow& r : kBuild) {
        SCOPED_TRACE(r.name);
        editor->PrepareNewEvent();
        child<QRadioButton>(editor, r.radio)->click();
        if (r.list)
            chooseEntry(editor, r.list, r.position);
        const TEvent E = editor->BuildEvent(TEvent{});
        if (r.dayKind != 255) {
            EXPECT_EQ(E.DayKind, r.dayKind);
            EXPECT_EQ(E.Day, r.day);
            EXPECT_EQ(E.Month, 1);
            EXPECT_EQ(E.Year, 2222);
        }
        if (r.timeKind != 255) {
            EXPECT_EQ(E.TimeKind, r.timeKind);
            if (r.timeKind == tkMinute) {
                EXPECT_EQ(E.Minute, r.minute);
                EXPECT_EQ(E.Hour, 0);
            }
        }
    }
    // The pickers: a date and a time the user sets select their rule.
    editor->PrepareNewEvent();
    child<QDateEdit>(editor, "dtpDate")->setDate(QDate(2030, 2, 28));
    child<QTimeEdit>(editor, "dtpTime")->setTime(QTime(6, 5));
    EXPECT_TRUE(child<QRadioButton>(editor, "radDate")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(editor, "radTime")->isChecked());
    const TEvent E = editor->BuildEvent(TEvent{});
    EXPECT_EQ(E.DayKind, dkDate);
    EXPECT_EQ(std::tuple(E.Day, E.Month, E.Year), std::tuple(uint16_t(28), uint16_t(2), uint16_t(2030)));
    EXPECT_EQ(std::tuple(E.Hour, E.Minute), std::tuple(uint8_t(6), uint8_t(5)));
    // A message of 300 characters is stored as its first 255 bytes.
    typeMessage(editor, QString(300, u'x'));
    EXPECT_EQ(editor->BuildEvent(TEvent{}).Message.length, 255);
}

TEST_F(ReminderWindow, AddingTwiceKeepsTheRulesOfTheFirstAdd)
{
    open();
    edit("btnPridat", [](TfrmEvent* editor) {
        chooseEntry(editor, "cbFirstLast", 1);
        child<QRadioButton>(editor, "radHalfDay")->click();
    });
    edit("btnPridat", [](TfrmEvent* editor) {
        EXPECT_TRUE(child<QRadioButton>(editor, "radFirstLast")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(editor, "radHalfDay")->isChecked());
        EXPECT_EQ(child<QComboBox>(editor, "cbFirstLast")->currentIndex(), 0) << "lists start at the first entry";
    });
    EXPECT_EQ(row(1).at(0), QString::fromUtf8("Prvý deň v mesiaci"));
    EXPECT_EQ(row(0).at(0), QString::fromUtf8("Posledný deň v mesiaci"));
}

TEST_F(ReminderWindow, CancellingAModificationKeepsTheAlertAndItsFiredState)
{
    useFixture("monday-0730-porada.dat");
    clock.set(QDate(2024, 3, 4), QTime(7, 30));
    open();
    onNextModal([](QWidget* modal) { QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton); });
    window->tmrMainTimer();
    ASSERT_TRUE(window->firedFlags().isFired(0));
    const QByteArray before = readFile(dataPath);
    select(0);
    edit("btnUpravit", [](TfrmEvent* editor) { chooseEntry(editor, "cbWeek", 4); }, false);
    EXPECT_TRUE(window->firedFlags().isFired(0));
    EXPECT_EQ(readFile(dataPath), before);
    EXPECT_EQ(selected(), 0);
}

TEST_F(ReminderWindow, EditorClosesOnlyByItsButtonsAndEscapeCancels)
{
    open();
    TfrmEvent* editor = window->editor();
    bool refused = false;
    onNextModal([&](QWidget* modal) {
        modal->close(); // the window manager's close
        refused = modal->isVisible();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    editor->PrepareNewEvent();
    EXPECT_EQ(editor->exec(), QDialog::Rejected);
    EXPECT_TRUE(refused);
}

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

TEST_F(ReminderWindow, FailedSaveIsToldOncePerChangeAndNothingElseWrites)
{
    open();
    writeFile(home.filePath(QStringLiteral("data")), "a file where the folder would be");
    auto later = [](TfrmEvent* editor) { setTimeByUser(editor, QTime(23, 0)); }; // not due in the start pass
    edit("btnPridat", later);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    // Activations, redraws and a language change do not write, so they tell nothing again.
    for (int i = 0; i < 3; ++i)
        window->FormActivate();
    window->lngChange(2);
    window->lngChange(0);
    EXPECT_EQ(shown.size(), 1u);
    // The next change tries again, and tells again.
    edit("btnPridat", later);
    EXPECT_EQ(shown.size(), 2u);
    // Closing tries once more.
    closeWindow();
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(ReminderWindow, LanguageChangeAndActivationLeaveTheFileAlone)
{
    useFixture("stale-message-tail.dat");
    const QDateTime written = QFileInfo(dataPath).lastModified();
    open();
    window->FormActivate();
    window->lngChange(1);
    window->lngChange(2);
    closeWindow();
    EXPECT_EQ(readFile(dataPath), readFile(fixturePath("stale-message-tail.dat")));
    EXPECT_EQ(QFileInfo(dataPath).lastModified(), written);
}

TEST_F(ReminderWindow, StartupEntryIsWrittenMarkedAndDeletedAtClosing)
{
    open();
    window->FormActivate();
    auto* box = child<QCheckBox>(window.get(), "chkPCStart");
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    closeWindow();
    const StartupEntry entry = readStartupEntry(linkPath);
    EXPECT_TRUE(entry.isOn());
    EXPECT_EQ(entry.exec, QStringList{programPath});
    EXPECT_TRUE(readFile(linkPath).contains("Exec=\"/opt/Zorvanik Pro/bin/reminder\"\n"));
    EXPECT_TRUE(readFile(linkPath).contains("Path=/opt/Zorvanik Pro/bin\n"));

    open();
    window->FormActivate();
    EXPECT_TRUE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked());
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(false);
    closeWindow();
    EXPECT_FALSE(QFileInfo::exists(linkPath));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReminderWindow, AnotherProgramsEntryIsNotTickedNorChangedNorDeleted)
{
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Reminder\nExec=/usr/bin/other-reminder\n";
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    writeFile(linkPath, foreign);
    open();
    window->FormActivate();
    auto* box = child<QCheckBox>(window.get(), "chkPCStart");
    EXPECT_FALSE(box->isChecked());
    closeWindow();
    EXPECT_EQ(readFile(linkPath), foreign) << "unticked: left alone";
    EXPECT_TRUE(shown.empty());

    // Ticked: not overwritten, and the box says why in the interface language, to its last word.
    const struct {
        Language language;
        QString reason;
    } rows[] = {
        {Language::English, QStringLiteral("%1: another program's start-up entry has this name; it is left as it is")
                                .arg(linkPath)},
        {Language::Slovak, QStringLiteral("Súbor %1 sa nepodarilo uložiť: položka spúšťania s týmto názvom patrí "
                                          "inému programu, ponechaná je bez zmeny.")
                               .arg(linkPath)},
        {Language::Czech, QStringLiteral("Soubor %1 se nepodařilo uložit: položka spouštění s tímto názvem patří "
                                         "jinému programu, ponechána je beze změny.")
                              .arg(linkPath)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.language));
        shown.clear();
        open(r.language);
        window->FormActivate();
        child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
        closeWindow();
        EXPECT_EQ(readFile(linkPath), foreign) << "ticked: not overwritten";
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.toStdString(),
                  (CaptionsOf(r.language).startupEntryNotWritten + u'\n' + r.reason).toStdString());
    }
}

TEST_F(ReminderWindow, SwitchedOffEntryIsNotTickedAndTickingIsForgottenOnActivation)
{
    open();
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    writeFile(linkPath, readFile(linkPath) + "X-GNOME-Autostart-enabled=false\n");
    open();
    window->FormActivate();
    EXPECT_FALSE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked());
    QFile::remove(linkPath);
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    window->FormActivate();
    EXPECT_FALSE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked()) << "each activation reads the entry";
}

TEST_F(ReminderWindow, EntryThatCannotBeWrittenIsTold)
{
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    writeFile(QFileInfo(linkPath).absolutePath(), "a file where the autostart folder would be");
    open(Language::Czech);
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[0].text.startsWith(CaptionsOf(Language::Czech).startupEntryNotWritten));
}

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

TEST_F(ReminderWindow, VersionMessageOnTheBottomPanel)
{
    programPath = home.filePath(QStringLiteral("no-version"));
    open();
    window->pnlMainDblClick();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(shown[0].text, QStringLiteral("Verzia  build 0"));
}

} // namespace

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

// The start-up box tells the entry as it is while the start pass's pop-up stands over the window.
TEST_F(ReminderWindow, StartupBoxIsTickedWhileTheStartPassPopupIsOpen)
{
    open();
    window->FormActivate();
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    ASSERT_TRUE(readStartupEntry(linkPath).isOn());

    TEvent E;
    E.DayKind = dkGroup;
    SetEventDay(E, 1, kRuleMonth, kRuleYear); // every day
    E.TimeKind = tkPCStart;
    E.Message.setText(QStringLiteral("ranná káva"));
    TReminder one;
    one.AddEvent(E);
    one.SaveToFile(dataPath);
    open();
    bool ticked = false;
    bool popupSeen = false;
    onNextModal([&](QWidget* modal) {
        popupSeen = qobject_cast<TfrmUdalosti*>(modal) != nullptr;
        ticked = child<QCheckBox>(window.get(), "chkPCStart")->isChecked();
        QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    window->FormActivate();
    EXPECT_TRUE(popupSeen);
    EXPECT_TRUE(ticked);
}
