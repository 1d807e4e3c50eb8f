// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view built when it is first needed: before that its commands are enabled and work from the
// main window (each once), and built at a switch of views it shows what the main window shows. A start
// in the large view makes the main window's calendar when that window is first shown.
#include "tests/calendar/app/bigform_fixture.h"

#include "calendar/app/largeview.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/notes/notesdialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

namespace
{

class LargeViewTest : public BigTest
{
public:
    LargeView& start(bool shown = true)
    {
        window = std::make_unique<TfrmMain>(clock, paths());
        large = std::make_unique<LargeView>(*window, clock, notesFile());
        if (shown) {
            window->show();
            QCoreApplication::processEvents();
        }
        return *large;
    }
    void TearDown() override
    {
        large.reset();
        BigTest::TearDown();
    }

    // How many times the command opened a modal dialog of that type (each one closed as it opened),
    // and over which window the last one stood.
    template <class Dialog> int dialogsOpenedBy(QAction* command, QWidget** over = nullptr)
    {
        int opened = 0;
        QPointer<Dialog> counted;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            ++opened;
            if (over)
                *over = dialog->parentWidget();
            dialog->reject();
        });
        poll.start();
        command->trigger();
        return opened;
    }

    std::unique_ptr<LargeView> large;
};

} // namespace

TEST_F(LargeViewTest, BeforeTheViewIsBuiltItsCommandsAreEnabledAndTheSwitchButtonToo)
{
    LargeView& view = start(false);
    EXPECT_EQ(view.built(), nullptr);
    for (MenuItem command : {MenuItem::mnuSuborImportPoznamok, MenuItem::mnuSuborExportPoznamok,
                             MenuItem::mnuSuborZmazatPoznamky, MenuItem::mnuRozsireneVelkyRezim})
        EXPECT_TRUE(item(command)->isEnabled()) << int(command);
    EXPECT_TRUE(window->ToolButton1->isEnabled());
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.built(), nullptr) << "showing the main window builds no large view";
}

TEST_F(LargeViewTest, ANotesCommandFromTheMainWindowBuildsTheViewHiddenAndRunsOnce)
{
    const struct {
        const char* name;
        MenuItem command;
        std::function<int(LargeViewTest&, QAction*, QWidget**)> opened;
    } rows[] = {
        {"import", MenuItem::mnuSuborImportPoznamok,
         [](LargeViewTest& t, QAction* a, QWidget** over) { return t.dialogsOpenedBy<TfrmImpNotes>(a, over); }},
        {"export", MenuItem::mnuSuborExportPoznamok,
         [](LargeViewTest& t, QAction* a, QWidget** over) { return t.dialogsOpenedBy<TfrmExpNotes>(a, over); }},
        {"delete", MenuItem::mnuSuborZmazatPoznamky,
         [](LargeViewTest& t, QAction* a, QWidget** over) { return t.dialogsOpenedBy<TfrmDelNotes>(a, over); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        LargeView& view = start();
        int built = 0;
        view.whenBuilt([&](TfrmBig&) { ++built; });
        QWidget* over = nullptr;
        EXPECT_EQ(r.opened(*this, item(r.command), &over), 1);
        ASSERT_NE(view.built(), nullptr);
        EXPECT_EQ(built, 1);
        EXPECT_FALSE(view.built()->isVisible());
        EXPECT_EQ(over, window.get()) << "the dialog stands over the main window, which the user sees";
        // The view's own command from now on, still once.
        EXPECT_EQ(r.opened(*this, item(r.command), nullptr), 1);
        EXPECT_EQ(built, 1);
        large.reset();
    }
}

TEST_F(LargeViewTest, BuiltAtTheSwitchOfViewsItShowsTheMainWindowsDayNotesAndStatusText)
{
    writeNotes({{day(2024, 3, 5), notes::kPrivate, QStringLiteral("piaty marec")}});
    LargeView& view = start();
    window->setSelectedDate({2024, 3, 5});
    ASSERT_FALSE(window->statusText().isEmpty());
    window->ToolButton1->click();
    ASSERT_NE(view.built(), nullptr);
    TfrmBig& b = *view.built();
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->largeMode());
    EXPECT_EQ(b.CurrentDate(), QDate(2024, 3, 5));
    EXPECT_EQ(b.memSukromna->toPlainText(), QStringLiteral("piaty marec"));
    // The status text the main window showed before the view was built.
    EXPECT_EQ(b.sbMainBigPanel1->toolTip(), window->statusText());
    EXPECT_EQ(b.sbMainBigPanel0->text(), window->sbMainPanel0->text());
    // And back: one switch, not two.
    item(MenuItem::mnuRozsireneVelkyRezim)->trigger();
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->largeMode());
}

// A start in the large view makes the main window's month calendar only when the main window is first
// shown: the large view's first frame does not wait for it. Shown at the switch of views, the window is
// the one a start in the small view makes with the same settings, on the day the large view moved to.
TEST_F(LargeViewTest, AStartInTheLargeViewMakesTheMonthCalendarWhenTheMainWindowIsFirstShown)
{
    const struct {
        const char* name;
        QByteArray settings;
    } rows[] = {
        {"Slovak, the defaults", "[Design]\nFormType=1\n"},
        {"Czech, week numbers, no today line, own colours",
         "[Design]\nFormType=1\n[Moznosti]\nPSlovencina=0\nSlovencina=0\nCislovatTyzdne=1\nVypisatDnesnyDen=0\n"
         "ZakruzkovatDnesnyDen=0\n[Colors]\nBack=65280\nTitleBack=255\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeSettings(row.settings);
        window = std::make_unique<TfrmMain>(clock, paths());
        large = std::make_unique<LargeView>(*window, clock, notesFile());
        TfrmBig& b = large->view();
        b.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->mcMain, nullptr);
        window->setSelectedDate({2024, 3, 5});
        const QDate today = clock.today();
        item(MenuItem::mnuRozsireneVelkyRezim)->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->isVisible());
        ASSERT_NE(window->mcMain, nullptr);
        TMonthCalendar& shown = *window->mcMain;
        const QSize size = window->size();
        const QString status = window->sbMainPanel1->text();

        // The same settings, started in the small view.
        QByteArray small = row.settings;
        small.replace("FormType=1", "FormType=0");
        writeSettings(small);
        TfrmMain direct(clock, paths());
        direct.show();
        QCoreApplication::processEvents();
        direct.setSelectedDate({2024, 3, 5});
        ASSERT_NE(direct.mcMain, nullptr);
        EXPECT_EQ(shown.selectedDate(), QDate(2024, 3, 5));
        EXPECT_EQ(shown.monthShown(), 3);
        EXPECT_EQ(shown.today(), today);
        EXPECT_EQ(shown.today(), direct.mcMain->today());
        EXPECT_EQ(shown.weekNumbers(), direct.mcMain->weekNumbers());
        EXPECT_EQ(shown.todayLine(), direct.mcMain->todayLine());
        EXPECT_EQ(shown.todayCircle(), direct.mcMain->todayCircle());
        EXPECT_EQ(shown.colours(), direct.mcMain->colours());
        EXPECT_EQ(shown.locale(), direct.mcMain->locale());
        EXPECT_EQ(shown.accessibleName(), direct.mcMain->accessibleName());
        EXPECT_EQ(size, direct.size());
        EXPECT_EQ(status, direct.sbMainPanel1->text()) << "the status text is cut to the panel shown";
        large.reset();
        window.reset();
    }
}
