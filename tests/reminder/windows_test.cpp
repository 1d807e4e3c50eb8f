// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's windows driven as a user would: adding, changing and removing alerts in each language,
// the editor's round trip of every rule (unchanged records stay the same byte for byte, odd ones too),
// the saves and their failures, the version message.
#include "tests/reminder/windows_fixture.h"
#include "tests/support/typeddate.h"

#include <QLibraryInfo>

namespace
{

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
        EXPECT_EQ(list()->accessibleName(), CaptionsOf(lang.language).gbUpozornenia) << "a screen reader's name";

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

// A date typed into the exact-date picker as people write it is the alert's date (Qt's own picker
// made 25.12.2026 into 25.12.1220, an alert that never fires).
TEST_F(ReminderWindow, ATypedExactDateIsTheAlertsDate)
{
    open();
    TfrmEvent* editor = window->editor();
    struct Row {
        const char* keys;
        QDate day;
    };
    const Row rows[] = {{"25.12.2026", QDate(2026, 12, 25)}, {"1.2.2027", QDate(2027, 2, 1)},
                        {"01.02.2027", QDate(2027, 2, 1)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        editor->PrepareNewEvent();
        typeDate(*child<QDateEdit>(editor, "dtpDate"), QString::fromLatin1(row.keys));
        EXPECT_TRUE(child<QRadioButton>(editor, "radDate")->isChecked());
        const TEvent E = editor->BuildEvent(TEvent{});
        EXPECT_EQ(E.DayKind, dkDate);
        EXPECT_EQ(QDate(E.Year, E.Month, E.Day), row.day);
    }
}

// The exact time as a user types it: a click on the hour, then 7:30 (the hour stayed as it was).
TEST_F(ReminderWindow, ATimeTypedAfterAClickOnTheHourIsTheAlertsTime)
{
    open();
    TfrmEvent* editor = window->editor();
    editor->PrepareNewEvent();
    auto* time = child<QTimeEdit>(editor, "dtpTime");
    time->setTime(QTime(5, 40));
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    auto* text = time->findChild<QLineEdit*>();
    text->setCursorPosition(1);
    const QPoint hour = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QTest::mouseClick(text, Qt::LeftButton, {}, hour);
    QCoreApplication::processEvents();
    QTest::keyClicks(time, QStringLiteral("7:30"));
    const TEvent E = editor->BuildEvent(TEvent{});
    EXPECT_EQ(E.TimeKind, tkTime);
    EXPECT_EQ(std::tuple(E.Hour, E.Minute), std::tuple(uint8_t(7), uint8_t(30)));
    editor->hide();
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

// Qt's own texts (the text fields' and the help window's context menus, the buttons of its boxes)
// change with the language chosen in the window, not only with the one the reminder started in.
TEST_F(ReminderWindow, QtsOwnTextsFollowTheLanguageChosenInTheWindow)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_sk.qm")) || !QFile::exists(folder + QStringLiteral("/qtbase_cs.qm")))
        GTEST_SKIP() << "Qt's translations are not installed";
    open();
    const struct {
        Language language;
        const char* cancel;
        const char* copy; // a text field's context menu
    } rows[] = {
        {Language::Czech, "Zrušit", "&Kopírovat"},
        {Language::English, "Cancel", "&Copy"},
        {Language::Slovak, "Zrušiť", "&Kopírovať"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(CaptionsOf(r.language).localeName.toStdString());
        window->lngChange(int(r.language));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(r.cancel));
        EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QString::fromUtf8(r.copy));
    }
}

// The help button where the help pages are not installed (the test program's folder has none): a
// message in the interface language, not nothing.
TEST_F(ReminderWindow, HelpThatIsNotThereIsToldInTheLanguage)
{
    open();
    const struct {
        Language language;
        const char* text;
    } rows[] = {
        {Language::Slovak, "Pomocníka sa nepodarilo otvoriť."},
        {Language::Czech, "Nápovědu se nepodařilo otevřít."},
        {Language::English, "The help could not be opened."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        window->lngChange(int(r.language));
        shown.clear();
        window->CaptionButton1Click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(r.text));
    }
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
