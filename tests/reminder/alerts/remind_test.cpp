// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ioerror.h"
#include "reminder/alerts/remind.h"
#include "reminder/alerts/rules.h"
#include "reminder/alerts/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/refusedremoval.h"
#include "tests/support/testfiles.h"

using namespace reminder;

namespace
{

QString fixturePath(const char* name)
{
    return QStringLiteral(REMINDER_FIXTURES "/") + QLatin1String(name);
}

// A copy of a fixture as reminder.dat in a fresh folder, as the program would find it.
struct DataFolder {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("reminder.dat"));

    explicit DataFolder(const char* fixture = nullptr)
    {
        if (fixture)
            writeFile(path, readFile(fixturePath(fixture)));
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

qsizetype wholeRecords(qsizetype size)
{
    return size - size % TEvent::RecordSize;
}

} // namespace

TEST(ReminderFile, WorkedExampleLoadsAsOneMondayAlert)
{
    TReminder list;
    list.LoadFromFile(fixturePath("monday-0730-porada.dat"));
    ASSERT_EQ(list.Count(), 1);
    const TEvent E = list.GetEvent(0);
    EXPECT_EQ(DayText(E, Language::Slovak), QStringLiteral("Každý pondelok"));
    EXPECT_EQ(TimeText(E, Language::Slovak), QStringLiteral("O 07:30"));
    EXPECT_EQ(E.Message.text(), QStringLiteral("Porada"));
    EXPECT_FALSE(list.loadWasIncomplete());
}

struct RoundTripRow {
    const char* fixture;
    int alerts;
};

// Loading and saving an unchanged list rewrites every whole record exactly: odd field values, bytes past
// a message's length and any bit pattern in the two doubles included.
TEST(ReminderFile, UnchangedListIsSavedByteForByte)
{
    const RoundTripRow rows[] = {
        {"monday-0730-porada.dat", 1},
        {"full-message.dat", 1},
        {"huge-length-byte.dat", 2},
        {"stale-message-tail.dat", 1},
        {"odd-kinds.dat", 6},
        {"signalling-nan-date.dat", 1},
        {"garbage.dat", 3},
        {"odd-length.dat", 2},
        {"truncated-record.dat", 1},
        {"empty.dat", 0},
        {"short-fragment.dat", 0},
    };
    for (const RoundTripRow& row : rows) {
        SCOPED_TRACE(row.fixture);
        const QByteArray original = readFile(fixturePath(row.fixture));
        ASSERT_TRUE(QFileInfo::exists(fixturePath(row.fixture)));
        DataFolder folder(row.fixture);
        TReminder list;
        list.LoadFromFile(folder.path);
        EXPECT_EQ(list.Count(), row.alerts);
        list.SaveToFile(folder.path);
        EXPECT_EQ(readFile(folder.path).toHex(' '), original.left(wholeRecords(original.size())).toHex(' '));
    }
}

struct DamageRow {
    const char* fixture;
    int alerts;
    bool damaged;
};

// A file that was not read whole is kept beside the new one before the first save replaces it.
TEST(ReminderFile, FileNotReadWholeIsKeptBeforeTheFirstSave)
{
    const DamageRow rows[] = {
        {"truncated-record.dat", 1, true}, {"odd-length.dat", 2, true}, {"short-fragment.dat", 0, true},
        {"garbage.dat", 3, true},          {"empty.dat", 0, false},     {"monday-0730-porada.dat", 1, false},
    };
    for (const DamageRow& row : rows) {
        SCOPED_TRACE(row.fixture);
        const QByteArray original = readFile(fixturePath(row.fixture));
        DataFolder folder(row.fixture);
        TReminder list;
        list.LoadFromFile(folder.path);
        EXPECT_EQ(list.Count(), row.alerts);
        EXPECT_EQ(list.loadWasIncomplete(), row.damaged);

        list.SaveToFile(folder.path); // the redraw right after loading
        list.SaveToFile(folder.path); // and every later one
        if (row.damaged) {
            EXPECT_EQ(folder.files(),
                      (QStringList{QStringLiteral("reminder.dat"), QStringLiteral("reminder.dat.damaged")}));
            EXPECT_EQ(list.damagedCopy(), folder.path + QStringLiteral(".damaged"));
            EXPECT_EQ(readFile(folder.path + QStringLiteral(".damaged")), original);
        } else {
            EXPECT_EQ(folder.files(), QStringList{QStringLiteral("reminder.dat")});
            EXPECT_TRUE(list.damagedCopy().isEmpty());
        }
        EXPECT_FALSE(list.loadWasIncomplete());

        // The saved file is whole, so the next start reads it completely and keeps no further copy.
        TReminder next;
        next.LoadFromFile(folder.path);
        EXPECT_EQ(next.Count(), row.alerts);
        EXPECT_FALSE(next.loadWasIncomplete());
    }
}

TEST(ReminderFile, EarlierDamagedCopyIsNeverReplaced)
{
    DataFolder folder("truncated-record.dat");
    writeFile(folder.path + QStringLiteral(".damaged"), "from an earlier start");
    TReminder list;
    list.LoadFromFile(folder.path);
    list.SaveToFile(folder.path);
    EXPECT_EQ(readFile(folder.path + QStringLiteral(".damaged")), QByteArray("from an earlier start"));
    EXPECT_EQ(readFile(folder.path + QStringLiteral(".damaged.2")),
              readFile(fixturePath("truncated-record.dat")));
}

TEST(ReminderFile, SavingElsewhereKeepsNoCopyAndLeavesTheDamagedFileAlone)
{
    DataFolder folder("odd-length.dat");
    TReminder list;
    list.LoadFromFile(folder.path);
    const QString other = folder.dir.filePath(QStringLiteral("other.dat"));
    list.SaveToFile(other);
    EXPECT_EQ(QFileInfo(other).size(), 2 * TEvent::RecordSize);
    EXPECT_TRUE(list.loadWasIncomplete());
    EXPECT_EQ(readFile(folder.path).size(), 565);
}

TEST(ReminderFile, UnreadableFileRaisesAnErrorAndIsNeverOverwritten)
{
    // A folder where the file should be: it exists but cannot be read (this holds even for root).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    ASSERT_TRUE(QDir().mkpath(path));
    TReminder list;
    list.AddEvent(TEvent{});
    EXPECT_THROW(list.LoadFromFile(path), IoError);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.loadWasIncomplete());
    EXPECT_THROW(list.SaveToFile(path), IoError);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(list.loadWasIncomplete()); // still protected at the next save
}

TEST(ReminderFile, FileWithoutReadPermissionIsKeptWhole)
{
    DataFolder folder("monday-0730-porada.dat");
    QFile::setPermissions(folder.path, QFile::WriteOwner);
    if (QFile(folder.path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as a user that may read anything";
    TReminder list;
    EXPECT_THROW(list.LoadFromFile(folder.path), IoError);
    EXPECT_THROW(list.SaveToFile(folder.path), IoError);
    QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(folder.path), readFile(fixturePath("monday-0730-porada.dat")));
}

TEST(ReminderFile, FailedSaveLeavesFileAndAlertsAsTheyWere)
{
    DataFolder folder("odd-length.dat");
    TReminder list;
    list.LoadFromFile(folder.path);
    list.DeleteEvent(0);
    // The folder now cannot take the new file: a save into a folder where a plain file stands.
    const QString blocked = folder.dir.filePath(QStringLiteral("not-a-folder/reminder.dat"));
    writeFile(folder.dir.filePath(QStringLiteral("not-a-folder")), "x");
    EXPECT_THROW(list.SaveToFile(blocked), IoError);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(readFile(folder.path).size(), 565);
}

TEST(ReminderFile, MissingFileGivesAnEmptyListAndAnEmptyFileThatCloseRemoves)
{
    QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("zorvanik/reminder.dat")); // the folder does not exist yet
    TReminder list;
    list.AddEvent(TEvent{});
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.loadWasIncomplete());
    list.SaveToFile(path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    TReminder::RemoveFileIfEmpty(path);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ReminderFile, FileWithAlertsIsNotRemovedAtClose)
{
    DataFolder folder("monday-0730-porada.dat");
    TReminder::RemoveFileIfEmpty(folder.path);
    EXPECT_TRUE(QFileInfo::exists(folder.path));
}

TEST(ReminderFile, EmptyFileThatCannotBeRemovedIsToldWithTheReasonInTheInterfaceLanguage)
{
    // The empty file reached through /proc/self/fd: the name cannot be unlinked, by any user.
    DataFolder folder;
    writeFile(folder.path, "");
    QFile open(folder.path);
    ASSERT_TRUE(open.open(QIODevice::ReadOnly));
    const QString name = descriptorName(open);
    try {
        TReminder::RemoveFileIfEmpty(name);
        ADD_FAILURE() << "a file that stays is an error";
    } catch (const IoError& e) {
        expectRefusalToldInTheInterfaceLanguage(e);
    }
    EXPECT_TRUE(QFileInfo::exists(folder.path));
}

TEST(ReminderFile, LengthByteOverAShortMessageReadsTheWholeFieldAndNoFurther)
{
    TReminder list;
    list.LoadFromFile(fixturePath("huge-length-byte.dat"));
    ASSERT_EQ(list.Count(), 2);
    const QString first = list.GetEvent(0).Message.text();
    EXPECT_EQ(first.size(), 255);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Ahoj")));
    const TEvent second = list.GetEvent(1);
    EXPECT_EQ(second.Message.text(), QStringLiteral("Obed s babkou"));
    EXPECT_EQ(DayText(second, Language::Slovak), QStringLiteral("5. deň v mesiaci"));
}

TEST(ReminderFile, MessageOf255BytesFillsTheRecord)
{
    TReminder list;
    list.LoadFromFile(fixturePath("full-message.dat"));
    ASSERT_EQ(list.Count(), 1);
    const QString text = list.GetEvent(0).Message.text();
    EXPECT_EQ(text.size(), 255);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ťažká úloha č. ")));
    EXPECT_TRUE(text.endsWith(u'!'));
}

TEST(ReminderFile, OddKindsAndDatesNeverFireAndHaveSafeTexts)
{
    TReminder list;
    list.LoadFromFile(fixturePath("odd-kinds.dat"));
    ASSERT_EQ(list.Count(), 6);
    FiredFlags flags;
    flags.reset(list.Count());
    // Every minute of a year's worth of sample days, in start and timer passes alike.
    for (QDate d(2023, 1, 1); d.year() == 2023; d = d.addDays(13)) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const WallTime now{d, QTime(minute / 60, minute % 60)};
            ASSERT_TRUE(EvaluateAlerts(list, flags, now, minute == 0).isEmpty())
                << d.toString().toStdString();
        }
    }
    for (int i = 0; i < list.Count(); ++i) {
        for (Language language : {Language::Slovak, Language::Czech, Language::English}) {
            DayText(list.GetEvent(i), language);
            TimeText(list.GetEvent(i), language);
        }
    }
    EXPECT_EQ(DayText(list.GetEvent(0), Language::Slovak), QString());  // day kind 6
    EXPECT_EQ(TimeText(list.GetEvent(1), Language::Slovak), QString()); // time kind 4
    EXPECT_EQ(DayText(list.GetEvent(4), Language::Slovak), QString());  // NaN date
    EXPECT_EQ(TimeText(list.GetEvent(4), Language::English), QStringLiteral("At 25:61"));
}

TEST(ReminderFile, GarbageNeverCrashesAndAnyCutKeepsTheWholeRecordsBeforeIt)
{
    const QByteArray garbage = readFile(fixturePath("garbage.dat"));
    ASSERT_EQ(garbage.size(), 3 * 282 + 17);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    TReminder whole;
    whole.LoadFromFile(fixturePath("garbage.dat"));
    for (qsizetype cut = 0; cut <= garbage.size(); ++cut) {
        writeFile(path, garbage.left(cut));
        TReminder list;
        list.LoadFromFile(path);
        ASSERT_EQ(list.Count(), cut / 282) << cut;
        ASSERT_EQ(list.loadWasIncomplete(), cut % 282 != 0) << cut;
        for (int i = 0; i < list.Count(); ++i)
            ASSERT_EQ(encodeEvent(list.GetEvent(i)), encodeEvent(whole.GetEvent(i))) << cut;
    }
}

TEST(ReminderList, KeepsOrderAndIgnoresPositionsOutsideIt)
{
    auto withMessage = [](const char* text) {
        TEvent E;
        E.Message.setText(QString::fromUtf8(text));
        return E;
    };
    auto messages = [](const TReminder& list) {
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i)
            texts.append(list.GetEvent(i).Message.text());
        return texts;
    };
    TReminder list;
    for (const char* text : {"a", "b", "c", "d"})
        list.AddEvent(withMessage(text));
    list.DeleteEvent(1);
    list.ReplaceEvent(2, withMessage("D"));
    list.ReplaceEvent(3, withMessage("x"));
    list.ReplaceEvent(-1, withMessage("x"));
    list.DeleteEvent(3);
    list.DeleteEvent(-1);
    EXPECT_EQ(messages(list), (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("D")}));
    EXPECT_EQ(encodeEvent(list.GetEvent(3)), QByteArray(282, '\0'));

    // Loading replaces the list; saving keeps its order.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reminder.dat"));
    list.SaveToFile(path);
    TReminder other;
    other.AddEvent(withMessage("old"));
    other.LoadFromFile(path);
    EXPECT_EQ(messages(other), messages(list));
}
