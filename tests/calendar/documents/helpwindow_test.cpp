// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F1 shows the help page in the program's own window, whatever browser the machine has or lacks.
#include "calendar/documents/helpwindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace
{
const QString kBuildBin = QStringLiteral(ZORVANIK_BUILD_BIN_DIR);

TEST(HelpWindow, ShowsThePageAndFollowsItsLinksInside)
{
    const struct {
        const char* program;
        bool slovak;
        const char* title;   // the page's <title>
        const char* heading; // a heading of its text
    } rows[] = {
        {"zorvanik", true, "Zorvanik – Pomoc", "Hlavné okno"},
        {"zorvanik", false, "Zorvanik – Nápověda", "Hlavní okno"},
        {"reminder", true, "Reminder – Pomoc", "Reminder"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.program) + (r.slovak ? " sk" : " cs"));
        ASSERT_TRUE(docs::showHelpPage(QString::fromLatin1(r.program), r.slovak, nullptr, kBuildBin));
        auto* window = qobject_cast<QTextBrowser*>(docs::helpWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(r.title));
        EXPECT_TRUE(window->toPlainText().contains(QString::fromUtf8(r.heading)));
    }
    // One window for the run; a link to another help page opens it there.
    QWidget* first = docs::helpWindow();
    ASSERT_TRUE(docs::showHelpPage(u"zorvanik", true, nullptr, kBuildBin));
    EXPECT_EQ(docs::helpWindow(), first);
    auto* window = qobject_cast<QTextBrowser*>(first);
    emit window->anchorClicked(QUrl(QStringLiteral("reminder-sk.html")));
    EXPECT_TRUE(window->source().toLocalFile().endsWith(u"/help/reminder-sk.html")) << window->source().toString().toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Reminder – Pomoc"));

    EXPECT_FALSE(docs::showHelpPage(u"meniny", true, nullptr, kBuildBin)) << "no such page";
}
} // namespace
