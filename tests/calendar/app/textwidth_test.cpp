// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The widest of the day lines' texts, measured only where it can be, equals measuring every text.
#include "calendar/app/navigation.h"
#include "calendar/app/textwidth.h"
#include "tests/support/guiapp.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(WidestText, EqualsMeasuringEveryTextInSeveralFonts)
{
    ASSERT_TRUE(ensureGuiApp());
    QStringList names, next;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        for (NameCalendar calendar : {NameCalendar::Slovak, NameCalendar::Czech}) {
            for (Language language : {Language::Slovak, Language::Czech}) {
                const core::DayTexts texts = core::dayTexts(day, calendar, language);
                names << texts.names;
                next << texts.nextDay;
            }
        }
    }
    struct Row {
        const char* family;
        int pixels;
        bool bold;
    };
    const Row rows[] = {{"Verdana", 13, false}, {"Verdana", 11, false}, {"Serif", 17, true},
                        {"Monospace", 12, false}, {"Sans", 9, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.family) + " " + std::to_string(row.pixels));
        QFont font(QString::fromLatin1(row.family));
        font.setPixelSize(row.pixels);
        font.setBold(row.bold);
        const QFontMetrics metrics(font);
        for (const QStringList* texts : {&names, &next}) {
            int all = 0;
            for (const QString& t : *texts)
                all = std::max(all, metrics.horizontalAdvance(t));
            EXPECT_EQ(core::widestText(metrics, *texts), all);
        }
    }
    // Letters beyond the Latin ones and an empty list.
    const QFontMetrics plain{QFont()};
    EXPECT_EQ(core::widestText(plain, {}), 0);
    const QStringList other{QStringLiteral("Ωmega"), QStringLiteral("ab"), QStringLiteral("Ж")};
    EXPECT_EQ(core::widestText(plain, other), plain.horizontalAdvance(QStringLiteral("Ωmega")));
}

} // namespace
