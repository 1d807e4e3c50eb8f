// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/trayicon.h"

#include "reminder/pictures.h"

#include <QSystemTrayIcon>

namespace reminder
{

TTrayIcon::TTrayIcon(QObject* parent) : QObject(parent)
{
    m_cycle.setInterval(kCycleInterval);
    connect(&m_cycle, &QTimer::timeout, this, &TTrayIcon::nextImage);
}

TTrayIcon::~TTrayIcon() { delete m_icon; }

void TTrayIcon::setMenu(QMenu* menu)
{
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void TTrayIcon::setHint(const QString& hint)
{
    m_hint = hint;
    if (m_icon)
        m_icon->setToolTip(hint);
}

bool TTrayIcon::available() const
{
    return m_available ? m_available() : QSystemTrayIcon::isSystemTrayAvailable();
}

QSystemTrayIcon* TTrayIcon::icon()
{
    if (!m_icon) {
        m_icon = new QSystemTrayIcon;
        m_icon->setObjectName(QStringLiteral("ctiMain"));
        m_icon->setToolTip(m_hint);
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                emit leftClicked();
        });
        setImage(m_image);
    }
    return m_icon;
}

void TTrayIcon::show()
{
    m_shown = true;
    icon()->show();
}

void TTrayIcon::hide()
{
    m_shown = false;
    if (m_icon)
        m_icon->hide();
}

void TTrayIcon::setImage(int image)
{
    m_image = image >= 0 && image < kTrayImages ? image : 0;
    if (m_icon)
        m_icon->setIcon(picture(m_image));
}

QIcon TTrayIcon::picture(int image)
{
    image = image >= 0 && image < kTrayImages ? image : 0;
    if (m_images[image].isNull())
        m_images[image] = trayImage(image);
    return m_images[image];
}

void TTrayIcon::setCycling(bool on)
{
    if (on && !m_cycle.isActive())
        m_cycle.start();
    else if (!on)
        m_cycle.stop();
}

void TTrayIcon::nextImage() { setImage((m_image + 1) % kTrayImages); }

} // namespace reminder
