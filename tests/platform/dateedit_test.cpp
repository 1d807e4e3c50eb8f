// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dateedit.h"
#include "platform/datevalue.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Types the text into the field from its first section, as a user who clicked the day would (a
// section the format lacks keeps the field's day, the 15th).
QDate typed(DateEdit& field, const QString& text)
{
    field.setFocus();
    field.setCurrentSection(field.sectionAt(0));
    field.setSelectedSection(field.sectionAt(0));
    QTest::keyClicks(&field, text);
    return field.date();
}

} // namespace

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
        EXPECT_EQ(typed(field, QString::fromLatin1(row.keys)), row.expected);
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
