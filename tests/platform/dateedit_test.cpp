// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dateedit.h"
#include "platform/datevalue.h"
#include "tests/support/typeddate.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// A date typed as people write it gives that date, with or without leading zeros and blanks.
TEST(DateEdit, TypedDatesAsPeopleWriteThem)
{
    struct Row {
        const char* name;
        const char* format;
        const char* keys;
        QDate expected;
    };
    const Row rows[] = {
        {"two-digit day, then a dot", "d.M.yyyy", "25.12.2026", QDate(2026, 12, 25)},
        {"one-digit day and month", "d.M.yyyy", "1.2.2027", QDate(2027, 2, 1)},
        {"leading zeros", "d.M.yyyy", "01.02.2027", QDate(2027, 2, 1)},
        {"last day of a month", "d.M.yyyy", "31.1.2027", QDate(2027, 1, 31)},
        {"two-digit month only", "d.M.yyyy", "1.12.2026", QDate(2026, 12, 1)},
        {"blank after each dot", "d.M.yyyy", "5. 3. 2024", QDate(2024, 3, 5)},
        {"digits only", "d.M.yyyy", "25122026", QDate(2026, 12, 25)},
        {"first year of the range", "d.M.yyyy", "1.1.0001", QDate(1, 1, 1)},
        {"month and year, two-digit month", "M / yyyy", "12/2026", QDate(2026, 12, 15)},
        {"month and year, one-digit month", "M / yyyy", "3/2027", QDate(2027, 3, 15)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DateEdit field;
        field.setDisplayFormat(QString::fromLatin1(row.format));
        field.setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        field.setDate(QDate(2024, 6, 15));
        field.show();
        EXPECT_EQ(typeDate(field, QString::fromLatin1(row.keys)), row.expected);
    }
}

// A date reads the same in a date field and in every list and text of the suite.
TEST(DateEdit, ShowsADateAsTheTextsWriteIt)
{
    for (const QDate& day : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(2024, 3, 5), QDate(9999, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        DateEdit field;
        field.setDisplayFormat(QStringLiteral("d.M.yyyy"));
        field.setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        field.setDate(day);
        EXPECT_EQ(field.text(), datevalue::formatShort(day));
        EXPECT_EQ(datevalue::parseShort(datevalue::formatShort(day)), day);
    }
}

// A click into the text selects the section under the mouse, so that the keys typed then replace it:
// with the caret between the day's two digits no digit was taken, and the date stayed as it was.
TEST(DateEdit, AClickIntoASectionAndTheKeysTypedThenReplaceIt)
{
    struct Row {
        const char* name;
        int position; // of the caret the click puts into 26.12.2026
        int clicks;
        const char* keys;
        QDate expected;
    };
    const Row rows[] = {
        {"between the day's digits", 1, 1, "25.12.2026", QDate(2026, 12, 25)},
        {"before the day", 0, 1, "1.2.2027", QDate(2027, 2, 1)},
        {"into the month", 4, 1, "3", QDate(2026, 3, 26)},
        {"into the year", 8, 1, "2027", QDate(2027, 12, 26)},
        {"twice into the day", 1, 2, "01.02.2027", QDate(2027, 2, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DateEdit field;
        field.setDisplayFormat(QStringLiteral("d.M.yyyy"));
        field.setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        field.setDate(QDate(2026, 12, 26));
        // In a window that is active already, as the user's is (its activation selects the first section).
        field.show();
        field.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
        auto* text = field.findChild<QLineEdit*>();
        text->setCursorPosition(row.position);
        const QPoint at = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        text->setCursorPosition(0);
        for (int i = 0; i < row.clicks; ++i) {
            QTest::mouseClick(text, Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
        }
        QTest::keyClicks(&field, QString::fromLatin1(row.keys));
        EXPECT_EQ(field.date(), row.expected);
    }
}

// The time field alike: clicked on its hour or into its minutes, the keys typed then replace them (the
// alert editor's 5:40, clicked on the hour and typed 7:30, became 5:30).
TEST(TimeEdit, AClickIntoASectionAndTheKeysTypedThenReplaceIt)
{
    struct Row {
        const char* name;
        int position; // of the caret the click puts into 5:40
        const char* keys;
        QTime expected;
    };
    const Row rows[] = {
        {"after the hour", 1, "7:30", QTime(7, 30)},
        {"before the hour", 0, "12:05", QTime(12, 5)},
        {"between the minutes' digits", 3, "15", QTime(5, 15)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TimeEdit field;
        field.setDisplayFormat(QStringLiteral("H:mm"));
        field.setTime(QTime(5, 40));
        field.show();
        field.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
        auto* text = field.findChild<QLineEdit*>();
        text->setCursorPosition(row.position);
        const QPoint at = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        text->setCursorPosition(text->text().size());
        QTest::mouseClick(text, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::keyClicks(&field, QString::fromLatin1(row.keys));
        EXPECT_EQ(field.time(), row.expected);
    }
}
