// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F1 shows the help page in the program's own window, whatever browser the machine has or lacks.
#include "calendar/documents/helpwindow.h"
#include "platform/paths.h"
#include "tests/support/bytefolder.h"

#include <QFile>

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The help window is larger than the main window: it opens centred over it, but never with its title
// bar off the screen (it opened at -197,-97 over a main window in the screen's top left corner).
TEST(HelpWindow, OpensOverTheProgramsWindowAndWholeOnTheScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    const struct {
        const char* name;
        QPoint corner; // of the program's window, relative to the screen's free area
        bool centred;  // the help window can stand centred over it
    } rows[] = {
        {"in the top left corner", {0, 0}, false},
        {"in the middle", {room.width() / 2 - 100, room.height() / 2 - 75}, true},
        {"in the bottom right corner", {room.width() - 200, room.height() - 150}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (QWidget* open = docs::helpWindow())
            open->close();
        QWidget program;
        program.setGeometry(QRect(room.topLeft() + r.corner, QSize(200, 150)));
        program.show();
        ASSERT_TRUE(docs::showHelpPage(u"zorvanik", true, &program, kBuildBin));
        const QRect help = docs::helpWindow()->frameGeometry();
        EXPECT_TRUE(room.contains(help)) << help.x() << ',' << help.y() << ' ' << help.width() << 'x' << help.height();
        // Centred up to the frame, which is not known before the window is first shown.
        if (r.centred)
            EXPECT_LE((help.center() - program.frameGeometry().center()).manhattanLength(), 8);
    }
    // Open, it stays where it is when F1 is pressed again over another place.
    const QPoint where = docs::helpWindow()->pos();
    QWidget elsewhere;
    elsewhere.setGeometry(QRect(room.topLeft() + QPoint(room.width() / 2, 0), QSize(200, 150)));
    elsewhere.show();
    ASSERT_TRUE(docs::showHelpPage(u"zorvanik", true, &elsewhere, kBuildBin));
    EXPECT_EQ(docs::helpWindow()->pos(), where);
}

// A suite installed under a folder whose name is not UTF-8 shows its pages and follows their links
// (Qt read the page through another name and the window stayed empty).
TEST(HelpWindow, ShowsThePagesOfAFolderThatIsNotUtf8)
{
    ByteFolder root;
    const QByteArray bin = QFile::encodeName(root.path()) + "/Zorvan\xedk/bin";
    for (const QByteArray& folder : {QFile::encodeName(root.path()) + "/Zorvan\xedk", bin, bin + "/help"})
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    for (const char* page : {"zorvanik-sk.html", "reminder-sk.html"}) {
        QFile built(kBuildBin + QStringLiteral("/help/") + QLatin1String(page));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << page;
        const QByteArray bytes = built.readAll();
        const int fd = ::open((bin + "/help/" + page).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }
    ASSERT_TRUE(docs::showHelpPage(u"zorvanik", true, nullptr, paths::decode(bin)));
    auto* window = qobject_cast<QTextBrowser*>(docs::helpWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zorvanik – Pomoc"));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Hlavné okno")));
    emit window->anchorClicked(QUrl(QStringLiteral("reminder-sk.html")));
    EXPECT_EQ(paths::encode(paths::localFile(window->source())), bin + "/help/reminder-sk.html");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Reminder – Pomoc"));
}
} // namespace
