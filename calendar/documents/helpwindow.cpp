// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/helpwindow.h"

#include "calendar/documents/helppages.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace docs
{
namespace
{

QPointer<QTextBrowser>& window()
{
    static QPointer<QTextBrowser> w;
    return w;
}

QTextBrowser* makeWindow()
{
    auto* browser = new QTextBrowser;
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

} // namespace

bool showHelpPage(QStringView program, bool slovak, QWidget* parent, const QString& programDir)
{
    const QString path = helpPagePath(program, slovak, programDir);
    if (path.isEmpty())
        return false;
    QPointer<QTextBrowser>& w = window();
    const bool first = w.isNull();
    if (first)
        w = makeWindow();
    w->setSource(QUrl::fromLocalFile(path));
    if (first && parent) {
        const QRect over = parent->window()->frameGeometry();
        w->move(over.center() - QPoint(w->width() / 2, w->height() / 2));
    }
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
