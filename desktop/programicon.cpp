// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/programicon.h"

#include <QGuiApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

// The resource lives in a static library: naming its initialiser keeps it in every program that shows
// an icon (Q_INIT_RESOURCE must stand outside a namespace).
static void initCarriedIcons() { Q_INIT_RESOURCE(icons); }

namespace desktop
{

QIcon programIcon(const QString& applicationId)
{
    initCarriedIcons();
    QIcon carried;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/icons/%1x%1/%2.png").arg(size).arg(applicationId);
        if (QFile::exists(file))
            carried.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(applicationId, carried);
}

namespace
{

class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QObject* parent, std::function<void()> work) : QObject(parent), m_work(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QObject* window, std::function<void()> work)
{
    window->installEventFilter(new AfterFirstPaint(window, std::move(work)));
}

void setProgramIconAfterFirstPaint(QObject* window, const QString& applicationId)
{
    afterFirstPaint(window, [applicationId] { QGuiApplication::setWindowIcon(programIcon(applicationId)); });
}

} // namespace desktop
