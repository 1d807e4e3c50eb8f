// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window and the large view over files in a temporary folder on a fixed day; notes.dat is where
// the program keeps it.
#include "tests/calendar/app/window_fixture.h"

#include "calendar/app/bigform.h"
#include "calendar/app/mainmenu.h"
#include "calendar/model/poznamky.h"
#include "platform/datevalue.h"

#include <QAction>
#include <QTest>

#include <memory>

class BigTest : public WindowTest
{
protected:
    static double day(int y, int m, int d) { return datevalue::fromYmd(y, m, d); }

    // Where the program keeps it (the home folder is the test's): the suite's own file, which no export
    // may replace.
    QString notesFile() const { return dir.filePath(QStringLiteral(".local/share/zorvanik/notes.dat")); }

    void writeNotes(const QList<Poznamka>& notes)
    {
        Poznamky store;
        for (const Poznamka& n : notes)
            store.SetNote(n);
        store.SaveToFile(notesFile());
    }
    Poznamky fileNotes() const
    {
        Poznamky store;
        store.LoadFromFile(notesFile());
        return store;
    }

    // The main window and the large view as the program makes them; the large view is not shown yet.
    TfrmBig& make()
    {
        window = std::make_unique<TfrmMain>(clock, paths());
        big = std::make_unique<TfrmBig>(*window, clock, notesFile());
        big->placeFromSettings();
        return *big;
    }
    TfrmBig& openBig()
    {
        make();
        big->show();
        QCoreApplication::processEvents();
        return *big;
    }
    void TearDown() override
    {
        big.reset();
        WindowTest::TearDown();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(big->lbCal, Qt::Key(k), mods);
    }
    QAction* item(MenuItem i) { return window->mainMenu()->action(i); }

    std::unique_ptr<TfrmBig> big;
};
