// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every date picker of the main program's dialogs, opened from its menu item: a date typed as people
// write it gives that date (a picker of Qt's own moved on after a two-digit day by itself, then once
// more at the typed dot, and 25.12.2026 became 25.12.1220).
#include "tests/calendar/app/bigform_fixture.h"
#include "tests/support/typeddate.h"

#include "calendar/dialogs/menuitems.h"

#include <QDateEdit>

TEST_F(BigTest, EveryDatePickerTakesADateTypedAsPeopleWriteIt)
{
    make();
    window->show();
    QCoreApplication::processEvents();
    struct Row {
        MenuItem item;
        QStringList pickers; // the dialog's date pickers the user can type into
    };
    const Row rows[] = {
        {MenuItem::mnuStatistickePocetDni, {"dtpOd", "dtpDo"}},
        {MenuItem::mnuStatistickePocetPracovnuchDni, {"dtpOd", "dtpDo"}},
        {MenuItem::mnuRozsireneVypocet, {"dtpPrvy", "dtpDruhy"}},
        {MenuItem::mnuRozsireneFazy, {"dtpDna", "dtpFazy"}},
        {MenuItem::mnuRozsireneInfoODni, {"dtpDen"}},
        {MenuItem::mnuSluzbyKondiciogram, {"dtpNarodenie", "dtpZobraz"}},
        {MenuItem::mnuIneHladajZnamenie, {"dtpDatum"}},
        {MenuItem::mnuRozsireneIVStavovomR, {"dtpIny"}},
        {MenuItem::mnuSuborExportPoznamok, {"dtpDateFrom", "dtpDateTo"}},
        {MenuItem::mnuSuborZmazatPoznamky, {"dtpDateFrom", "dtpDateTo"}},
    };
    struct Typed {
        const char* keys;
        QDate day;
    };
    const Typed days[] = {{"25.12.2026", QDate(2026, 12, 25)},
                          {"1.2.2027", QDate(2027, 2, 1)},
                          {"01.02.2027", QDate(2027, 2, 1)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(menuitems::objectName(row.item));
        QStringList found;
        whileModal<QDialog>(
            [&] { item(row.item)->trigger(); },
            [&](QDialog& d) {
                for (QDateEdit* picker : d.findChildren<QDateEdit*>()) {
                    if (!picker->isEnabled() || picker->isReadOnly())
                        continue;
                    found << picker->objectName();
                    SCOPED_TRACE(picker->objectName().toStdString());
                    // The chart's month-and-year picker ("M / yyyy"): its month and year, as "12/2026".
                    const bool monthOnly = !picker->displayFormat().contains(u'd');
                    for (const Typed& typed : days) {
                        SCOPED_TRACE(typed.keys);
                        const QString keys = QString::fromLatin1(typed.keys);
                        const QDate got = typeDate(
                            *picker, monthOnly ? keys.mid(keys.indexOf(u'.') + 1).replace(u'.', u'/') : keys);
                        if (monthOnly)
                            EXPECT_EQ(QDate(got.year(), got.month(), 1),
                                      QDate(typed.day.year(), typed.day.month(), 1));
                        else
                            EXPECT_EQ(got, typed.day);
                    }
                }
            });
        found.sort();
        QStringList expected = row.pickers;
        expected.sort();
        EXPECT_EQ(found, expected) << "a picker of the dialog is missing from the table, or gone";
    }
}
