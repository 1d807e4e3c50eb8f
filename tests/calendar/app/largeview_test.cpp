// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view built when it is first needed: before that its commands are enabled and work from the
// main window (each once), and built at a switch of views it shows what the main window shows.
#include "tests/calendar/app/bigform_fixture.h"

#include "calendar/app/largeview.h"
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
