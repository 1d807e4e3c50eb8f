// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over files in a temporary folder, on a fixed day, with the error box replaced by a list
// of the messages the user would have been shown. The temporary folder is also the home folder, so that
// the start-up entries (~/.config/autostart) are the test's own.
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Application::setErrorSink([this](const QString& message, QWidget* over) {
            errors.append(message);
            errorWindows.append(over);
        });
    }
    void TearDown() override
    {
        window.reset();
        Application::setErrorSink({});
    }

    MainPaths paths() const
    {
        return {dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("inf.dat"))};
    }

    void writeSettings(const QByteArray& bytes) { writeFile(paths().settingsFile, bytes); }
    QByteArray settingsBytes() const { return readFile(paths().settingsFile); }

    // The menu item of that name, as the user meets it.
    static QAction* item(TfrmMain& w, MenuItem name) { return w.mainMenu()->action(name); }

    // Creates and shows the window, which runs the activation steps once; an error of the activation
    // is shown once the window is on the screen.
    TfrmMain& open()
    {
        window = std::make_unique<TfrmMain>(clock, paths());
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }

    // Runs the action while a modal dialog of the given type is open: the step sees it, then closes it.
    // The dialog is looked for until it is there (the action may do other work before it opens it).
    template <class Dialog>
    static void whileModal(const std::function<void()>& start, const std::function<void(Dialog&)>& step)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                if (++tries > 2000)
                    poll.stop(); // no such dialog: the expectation below fails
                return;
            }
            poll.stop();
            seen = true;
            step(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        start();
        poll.stop();
        EXPECT_TRUE(seen);
    }

    QTemporaryDir dir;
    ScopedEnv home{"HOME", dir.path().toUtf8()};
    ScopedEnv configHome{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv dataHome{"XDG_DATA_HOME", std::nullopt};
    FakeClock clock{QDate(2024, 11, 13)};
    std::unique_ptr<TfrmMain> window;
    QStringList errors;
    QList<QWidget*> errorWindows; // the window each error box stood over
};
