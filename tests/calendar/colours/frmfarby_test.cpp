// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/colours/frmfarby.h"
#include "calendar/dialogs/colourbox.h"
#include "calendar/settings/calendarcolours.h"
#include "calendar/settings/calendarpalette.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

template <typename W> W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs the action as soon as the dialog's own event loop runs.
void whenShown(QDialog& dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        EXPECT_TRUE(dialog.isVisible());
        action();
    });
}

} // namespace

TEST(TfrmFarby, TextsInBothLanguages)
{
    struct Row {
        const char* name;
        const char* slovak;
        const char* czech;
    };
    const Row rows[] = {
        {"gbZorvanik", "Štandardný kalendár:", "Standardní kalendář:"},
        {"gbRozsireny", "Rozšírený kalendár:", "Rozšířený kalendář:"},
        {"lblPozadie", "Pozadie:", "Pozadí:"},
        {"lblText", "Text:", "Text:"},
        {"lblPozadieNadpisu", "Pozadie nadpisu:", "Pozadí nadpisu:"},
        {"lblNadpis", "Nadpis:", "Nadpis:"},
        {"lblCislaDni", "Čísla dní iného mesiaca:", "Čísla dnů jiného měsíce:"},
        {"lblPozadieNeparnej", "Pozadie nepárnej:", "Pozadí liché:"},
        {"lblPozadieParnej", "Pozadie párnej:", "Pozadí sudé:"},
        {"lblTextNeparnej", "Text nepárnej:", "Text liché:"},
        {"lblTextParnej", "Text párnej:", "Text sudé:"},
        {"lblTextSviatkov", "Text sviatkov:", "Text svátků:"},
        {"btnOK", "&OK", "&OK"},
        {"btnStorno", "&Storno", "&Storno"},
    };
    TfrmFarby dialog;
    // Switching to Czech and back restores every Slovak text.
    for (bool slovak : {true, false, true}) {
        dialog.applyLanguage(slovak);
        EXPECT_EQ(dialog.windowTitle(), slovak ? QStringLiteral("Farby") : QStringLiteral("Barvy"));
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            QWidget* w = child<QWidget>(dialog, row.name);
            QString shown;
            if (auto* g = qobject_cast<QGroupBox*>(w))
                shown = g->title();
            else if (auto* l = qobject_cast<QLabel*>(w))
                shown = l->text();
            else if (auto* b = qobject_cast<QPushButton*>(w))
                shown = b->text();
            EXPECT_EQ(shown, QString::fromUtf8(slovak ? row.slovak : row.czech));
        }
    }
    // Each box is in the group of its label and named after it for screen readers.
    EXPECT_EQ(dialog.colbPozadieNeparnej->parentWidget(), dialog.gbRozsireny);
    EXPECT_EQ(dialog.colbPozadieNeparnej->accessibleName(),
              QStringLiteral("Rozšírený kalendár: Pozadie nepárnej"));
}

TEST(TfrmFarby, EveryBoxOffersTheNamedColours)
{
    TfrmFarby dialog;
    for (ColourBox* box : dialog.findChildren<ColourBox*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->count(), 16 + 4 + 30);
        for (const char16_t* name :
             {u"Čierna", u"Gaštanová", u"Biela", u"Bledozelená", u"Nebeská modrá", u"Krémová",
              u"Stredne sivá", u"Text okna", u"Aktívny nadpis okna", u"Prechod aktívneho nadpisu"})
            EXPECT_GE(box->findText(QString::fromUtf16(name)), 0) << QString::fromUtf16(name).toStdString();
    }
    // The names follow the interface language; what a box holds does not change.
    dialog.colbPozadieNadpisu->setSelected(colours::systemColour(2));
    dialog.applyLanguage(false);
    EXPECT_EQ(dialog.colbPozadieNadpisu->currentText(), QStringLiteral("Aktivní titulek okna"));
    EXPECT_EQ(dialog.colbPozadieNadpisu->selected(), colours::systemColour(2));
    EXPECT_GE(dialog.colbText->findText(QStringLiteral("Černá")), 0);
    EXPECT_GE(dialog.colbText->findText(QStringLiteral("Středně šedá")), 0);
    dialog.applyLanguage(true);
    EXPECT_EQ(dialog.colbPozadieNadpisu->currentText(), QStringLiteral("Aktívny nadpis okna"));
    // A colour of no list keeps its number as its name in either language.
    dialog.colbText->setSelected(0x563412);
    EXPECT_EQ(dialog.colbText->currentText(), QStringLiteral("#123456"));
    dialog.applyLanguage(false);
    EXPECT_EQ(dialog.colbText->currentText(), QStringLiteral("#123456"));
    EXPECT_EQ(dialog.findChildren<ColourBox*>().size(), 10);
    // Without system colours (as the name tools' boxes are).
    ColourBox plain(false);
    EXPECT_EQ(plain.count(), 20);
}

TEST(TfrmFarby, ColoursGoInAndComeOutUnchanged)
{
    TfrmFarby dialog;
    EXPECT_EQ(dialog.colours(), tools::ColourSettings{}); // the defaults of the settings file
    tools::ColourSettings c;
    c.month = {0x0000FF, colours::systemColour(13), 0xF0CAA6, colours::systemColour(8), 0x123456};
    c.list.oddBack = colours::systemColour(27);
    c.list.evenBack = 0xA4A0A0;
    c.list.oddText = 0x00FFFF;
    c.list.evenText = colours::systemColour(5);
    c.list.holidayText = 0x654321; // not in the lists: kept as an entry of its own
    dialog.setColours(c);
    EXPECT_EQ(dialog.colours(), c);
    EXPECT_EQ(dialog.colbTextSviatkov->currentText(), QStringLiteral("#214365"));
}

TEST(TfrmFarby, OkReturnsTheChoiceAndStornoChangesNothing)
{
    TfrmFarby dialog;
    const tools::ColourSettings current{};

    whenShown(dialog, [&] {
        dialog.colbPozadieNeparnej->setCurrentIndex(
            dialog.colbPozadieNeparnej->findText(QStringLiteral("Žltozelená")));
        dialog.btnOK->click();
    });
    const auto chosen = dialog.run(current, true);
    ASSERT_TRUE(chosen.has_value());
    tools::ColourSettings expected = current;
    expected.list.oddBack = 0x00FF00;
    EXPECT_EQ(*chosen, expected);

    whenShown(dialog, [&] {
        dialog.colbPozadie->setCurrentIndex(dialog.colbPozadie->findText(QStringLiteral("Tmavě modrá")));
        ASSERT_NE(dialog.colbPozadie->selected(), current.month.back);
        dialog.btnStorno->click();
    });
    EXPECT_FALSE(dialog.run(current, false).has_value());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Barvy"));

    // The next opening shows the current colours again, not the cancelled choice.
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.colbPozadie->selected(), current.month.back);
        dialog.btnOK->click();
    });
    EXPECT_EQ(dialog.run(current, true), current);
}

TEST(CopyCalendarColours, GivesThePickersCalendarTheFiveColours)
{
    QDateEdit picker;
    tools::MonthColours c;
    c.back = 0x0000FF;                      // red
    c.text = 0xFF0000;                      // blue
    c.titleBack = colours::systemColour(2); // active caption
    c.titleText = 0x000000;                 // black (reads on the caption blue, which is then shown as it is)
    c.trailingText = 0x00FF00;              // lime
    tools::CopyCalendarColours(&picker, c);
    ASSERT_TRUE(picker.calendarPopup());
    QCalendarWidget* calendar = picker.calendarWidget();
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->palette().color(QPalette::Active, QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(view->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(view->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 255, 0));
    auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->palette().color(QPalette::Window), calendar->palette().color(QPalette::Highlight));
    EXPECT_EQ(bar->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    // Weekends in the day colour too, not the calendar's own red.
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(0, 0, 255));
}
