// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/programicon.h"

#include <QGuiApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <system_error>

// The resource lives in a static library: naming its initialiser keeps it in every program that shows
// an icon (Q_INIT_RESOURCE must stand outside a namespace).
static void initCarriedIcons() { Q_INIT_RESOURCE(icons); }

namespace desktop
{

namespace
{

constexpr int kCarriedSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString carriedFile(int size, const QString& applicationId)
{
    return QStringLiteral(":/icons/icons/%1x%1/%2.png").arg(size).arg(applicationId);
}

} // namespace

QIcon programIcon(const QString& applicationId)
{
    initCarriedIcons();
    QIcon carried;
    for (int size : kCarriedSizes) {
        const QString file = carriedFile(size, applicationId);
        if (QFile::exists(file))
            carried.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(applicationId, carried);
}

ProgramIconRead::ProgramIconRead(const QString& applicationId) : m_applicationId(applicationId)
{
    // Registered here, before the thread reads from it.
    initCarriedIcons();
    try {
        m_images = std::async(std::launch::async, [applicationId] {
            std::vector<std::pair<int, QImage>> images;
            for (int size : kCarriedSizes) {
                QImage image(carriedFile(size, applicationId));
                if (!image.isNull())
                    images.emplace_back(size, std::move(image));
            }
            return images;
        });
    } catch (const std::system_error&) {
        // No thread: icon() reads the files as programIcon does.
    }
}

ProgramIconRead::~ProgramIconRead() = default;

QIcon ProgramIconRead::icon()
{
    if (!m_images.valid())
        return programIcon(m_applicationId);
    QIcon carried;
    for (const auto& [size, image] : m_images.get())
        carried.addPixmap(QPixmap::fromImage(image));
    return QIcon::fromTheme(m_applicationId, carried);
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
