// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows a user meets first, shown one after another in a real session (weston, sway): the main
// window, the large view, a tool dialog ("Prepočet dní") and the greeter, each checked for texts that
// its size cuts and handed to `look` (a screenshot, a session's own checks) while it is on the screen.
#include "calendar/app/bigform.h"
#include "calendar/app/mainwindow.h"
#include "calendar/dialogs/menuitems.h"
#include "calendar/app/mainmenu.h"
#include "greeter/frmmeniny.h"
#include "platform/application.h"
#include "tests/support/session.h"
#include "tests/support/testfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tour
{

// What of a window's text the window cuts: each shown label, button and group title narrower than its
// text in its font, as "name: text (width < needed)".
inline QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&](QWidget* w, const QString& text, int needed, int width) {
        if (width < needed)
            cut << QStringLiteral("%1: %2 (%3 < %4)").arg(w->objectName(), text).arg(width).arg(needed);
    };
    const auto plain = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
                continue;
            const QString text = label->buddy() ? plain(label->text()) : label->text();
            int needed = 0;
            for (const QString& line : text.split(u'\n'))
                needed = std::max(needed, fm.horizontalAdvance(line));
            check(w, text, needed, label->contentsRect().width() - 2 * label->margin());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* button = static_cast<QAbstractButton*>(w);
            if (!button->text().isEmpty())
                check(w, plain(button->text()), button->sizeHint().width(), button->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty()) {
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                check(w, plain(button->text()), fm.horizontalAdvance(plain(button->text())) + icon + 4, button->width());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (!group->title().isEmpty())
                check(w, plain(group->title()), fm.horizontalAdvance(plain(group->title())) + 8, group->width());
        }
    }
    return cut;
}

inline void expectTextsWhole(QWidget* window)
{
    const QStringList cut = cutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << window->windowTitle().toStdString() << ": " << cut.join(QStringLiteral("; ")).toStdString();
}

// Pictures of the screen into ZORVANIK_SHOTS (nothing when it is not set). `take` writes a picture of
// the whole screen to a file. A window is exposed before it has drawn anything: it is asked to paint,
// and the picture is kept once the paint was flushed and two pictures in a row agree.
class Screenshots
{
public:
    explicit Screenshots(std::function<bool(const QString&)> take) : m_take(std::move(take)) {}
    void shoot(QWidget* window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ZORVANIK_SHOTS");
        if (folder.isEmpty())
            return;
        PaintSeen painted;
        window->installEventFilter(&painted);
        window->update();
        TestSession::waitFor([&] { return painted.seen; }, 10000);
        window->removeEventFilter(&painted);
        const QString file = folder + u'/' + name + QStringLiteral(".png");
        QImage previous;
        const bool settled = TestSession::waitFor([&] {
            QCoreApplication::processEvents();
            if (!m_take(file))
                return false;
            const QImage now(file);
            const bool done = !now.isNull() && now == previous;
            previous = now;
            return done;
        }, 15000);
        if (!settled)
            std::cout << name.toStdString() << ": the screen did not settle\n";
    }

private:
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen = true;
            return false;
        }
    };
    std::function<bool(const QString&)> m_take;
};

// Called with each window while it is shown, with a short name ("main", "big", "tool", "greeter").
using Look = std::function<void(QWidget*, const QString&)>;

inline bool exposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, TestSession::kDeadline); }

inline QByteArray settings(bool slovak) { return QByteArray("[Moznosti]\r\nPSlovencina=") + (slovak ? "1" : "0") + "\r\n"; }

// The main window, the large view beside it and the day calculator over it.
inline void calendarWindows(const QTemporaryDir& home, const Clock& clock, bool slovak, const Look& look)
{
    const QString ini = home.filePath(QStringLiteral("zorvanik.ini"));
    writeFile(ini, settings(slovak));
    TfrmMain window(clock, {ini, home.filePath(QStringLiteral("inf.dat")), QString(), QString()});
    window.show();
    ASSERT_TRUE(exposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvanik Pro 2.0"));
    expectTextsWhole(&window);
    look(&window, QStringLiteral("main"));

    bool toolSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        toolSeen = true;
        if (exposed(dialog)) {
            EXPECT_EQ(dialog->windowTitle(), slovak ? QString::fromUtf8("Prepočet dní") : QString::fromUtf8("Přepočet dnů"));
            expectTextsWhole(dialog);
            look(dialog, QStringLiteral("tool"));
        }
        dialog->close();
    });
    window.mainMenu()->action(MenuItem::mnuRozsirenePrepocet)->trigger();
    EXPECT_TRUE(toolSeen) << "the day calculator did not open";

    {
        TfrmBig big(window, clock, home.filePath(QStringLiteral("notes.dat")));
        big.placeFromSettings();
        big.show();
        ASSERT_TRUE(exposed(&big));
        expectTextsWhole(&big);
        look(&big, QStringLiteral("big"));
        big.close();
    }
    window.close();
}

inline void greeter(const QTemporaryDir& home, const Clock& clock, bool slovak, const Look& look)
{
    const QString ini = home.filePath(QStringLiteral("zorvanik.ini"));
    writeFile(ini, settings(slovak));
    TfrmMeniny window(clock, {ini, home.filePath(QStringLiteral("inf.dat"))});
    window.show();
    ASSERT_TRUE(exposed(&window));
    expectTextsWhole(&window);
    look(&window, QStringLiteral("greeter"));
    window.close();
}

} // namespace tour
