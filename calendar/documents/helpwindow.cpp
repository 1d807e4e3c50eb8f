// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/helpwindow.h"

#include "calendar/documents/helppages.h"
#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/records.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace docs
{
namespace
{

// What a window manager's frame and title bar add to a window, at most.
constexpr QSize kFrameAllowance(12, 40);

// Reads the pages of the help folder by their names' bytes: Qt's own reading goes through UTF-8 and
// finds no page of a suite installed under a folder whose name is not UTF-8.
class HelpBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (!url.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        try {
            return records::readExistingFile(paths::localFile(url));
        } catch (const IoError&) {
            return {};
        }
    }
};

QPointer<QTextBrowser>& window()
{
    static QPointer<QTextBrowser> w;
    return w;
}

QTextBrowser* makeWindow()
{
    auto* browser = new HelpBrowser;
    browser->setObjectName(QStringLiteral("helpWindow"));
    browser->setAttribute(Qt::WA_DeleteOnClose, false);
    browser->setWindowFlag(Qt::Window);
    // Pages of the help folder open here; the web and mail addresses in the desktop's programs.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative())
            browser->setSource(browser->source().resolved(url));
        else
            QDesktopServices::openUrl(url);
    });
    QObject::connect(browser, &QTextBrowser::sourceChanged, browser,
                     [browser] { browser->setWindowTitle(browser->documentTitle()); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), browser);
    QObject::connect(close, &QShortcut::activated, browser, &QWidget::close);
    auto* back = new QShortcut(QKeySequence(QKeySequence::Back), browser);
    QObject::connect(back, &QShortcut::activated, browser, &QTextBrowser::backward);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    browser->resize(std::min(760, available.width() - 40), std::min(640, available.height() - 80));
    return browser;
}

// Centred over the program's window, but whole on that window's screen: the help window is larger
// than the main window, and centred over one near the screen's edge its title bar would lie off the
// screen, out of the mouse's reach.
QPoint placeOver(const QSize& size, const QWidget* over)
{
    QRect place(QPoint(), size);
    place.moveCenter(over->frameGeometry().center());
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return place.topLeft();
    // Room for the title bar and the frame that the window manager adds.
    const QRect room = screen->availableGeometry().adjusted(0, 0, -kFrameAllowance.width(), -kFrameAllowance.height());
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
    return place.topLeft();
}

} // namespace

bool showHelpPage(QStringView program, bool slovak, QWidget* parent, const QString& programDir)
{
    const QString path = helpPagePath(program, slovak, programDir);
    if (path.isEmpty())
        return false;
    QPointer<QTextBrowser>& w = window();
    if (w.isNull())
        w = makeWindow();
    w->setSource(paths::fileUrl(path));
    // A window that is open stays where the user has it; otherwise it opens over the program's window.
    if (!w->isVisible() && parent)
        w->move(placeOver(w->size(), parent->window()));
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

QWidget* helpWindow()
{
    return window().data();
}

} // namespace docs
