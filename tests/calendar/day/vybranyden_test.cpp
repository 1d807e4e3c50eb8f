// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/day/vybranyden.h"

#include "calendar/day/dayinfo.h"
#include "calendar/dialogs/tmoon.h"
#include "platform/datevalue.h"
#include "tests/support/modal.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TfrmVybranyDen, ShowsEveryLineOfTheDay)
{
    TfrmVybranyDen window;
    whenModal([&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Informácie o vybranom dni"));
        EXPECT_EQ(window.gbDen->title(), QStringLiteral("Informacie o dni:"));
        EXPECT_EQ(window.btnUkazat->text(), QStringLiteral("&Ukázat v kalendáři"));
        const auto lines = dayinfo::dayLines(QDate(2025, 4, 21), Language::Czech, NameCalendar::Czech);
        EXPECT_EQ(window.lblDruhDna->text(), QStringLiteral("Velikonoce"));
        EXPECT_EQ(window.lblMeninySK->text(), lines.meninySK);
        EXPECT_EQ(window.lblMeninyCZ->text(), lines.meninyCZ);
        EXPECT_EQ(window.lblDenTyzdna->text(), QStringLiteral("Pondelok/Pondelí"));
        EXPECT_EQ(window.lblDenRoka->text(), lines.denRoka);
        EXPECT_EQ(window.lblDenDKRoka->text(), lines.denDKRoka);
        EXPECT_EQ(window.lblZnamenie->text(), lines.znamenie);
        EXPECT_EQ(window.moonFaza->size(), QSize(32, 32));
        EXPECT_EQ(window.dtpDen->accessibleName(), QStringLiteral("Informacie o dni:"));
        EXPECT_EQ(window.moonFaza->accessibleName(), QStringLiteral("Fáze: poslední čtvrť"));
        EXPECT_EQ(window.moonFaza->accessibleDescription(), QStringLiteral("osvětleno 51 %"));
        // As a screen reader meets it: a picture with that name (a plain widget was a filler, passed over).
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(window.moonFaza);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->role(), QAccessible::Graphic);
        EXPECT_EQ(seen->text(QAccessible::Name), QStringLiteral("Fáze: poslední čtvrť"));
        EXPECT_EQ(seen->text(QAccessible::Description), QStringLiteral("osvětleno 51 %"));
        EXPECT_EQ(window.moonFaza->Date(), datevalue::fromYmd(2025, 4, 21));
        EXPECT_EQ(window.focusWidget(), window.btnOK);
        // Another day refills every line.
        window.dtpDen->setDate(QDate(2024, 1, 1));
        EXPECT_EQ(window.lblMeninySK->text(), QStringLiteral("SR: "));
        EXPECT_EQ(window.lblDenRoka->text(), QStringLiteral("1. den v roce"));
        EXPECT_EQ(window.moonFaza->Date(), datevalue::fromYmd(2024, 1, 1));
        window.btnOK->click();
    });
    EXPECT_EQ(window.open(QDate(2025, 4, 21), Language::Czech, NameCalendar::Czech, {}), std::nullopt);
}

// The main calendar reaches from year 1 to 9999: the picker must keep every such day, or the show
// button would move the user's day to the picker's own limit.
TEST(TfrmVybranyDen, ShowButtonGivesThePickedDayOverTheWholeRange)
{
    TfrmVybranyDen window;
    for (const QDate& day : {QDate(1, 1, 1), QDate(1500, 5, 5), QDate(1752, 9, 13), QDate(9999, 12, 31)}) {
        whenModal([&](QWidget*) {
            EXPECT_EQ(window.dtpDen->date(), day);
            EXPECT_EQ(window.lblDenRoka->text(),
                      QString::number(day.dayOfYear()) + QStringLiteral(". deň v roku"));
            window.btnUkazat->click();
        });
        EXPECT_EQ(window.open(day, Language::Slovak, NameCalendar::Slovak, {}), day);
    }
    whenModal([&](QWidget*) {
        window.dtpDen->setDate(QDate(2000, 2, 29));
        window.btnUkazat->click();
    });
    EXPECT_EQ(window.open(QDate(2025, 1, 1), Language::Slovak, NameCalendar::Slovak, {}), QDate(2000, 2, 29));
}
