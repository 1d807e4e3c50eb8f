// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dialogs/tmoon.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

// A screen reader meets the moon as a picture (a plain widget is a "filler", which readers pass over).
QAccessibleInterface* moonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TMoon") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

TMoon::TMoon(double date, QWidget* parent) : QWidget(parent), m_date(date)
{
    static const bool accessible = (QAccessible::installFactory(moonAccessible), true);
    Q_UNUSED(accessible);
    m_angle = moonpicture::phaseAngle(date);
    setMoonSize(TMoonSize::ms64);
}

void TMoon::setMoonSize(TMoonSize size)
{
    m_size = size;
    const auto g = moonpicture::geometry(size);
    setFixedSize(g.width, g.height);
    reload();
}

void TMoon::setDate(double date)
{
    m_date = date;
    m_angle = moonpicture::phaseAngle(date);
    reload();
    describe();
}

void TMoon::describeAs(const QString& caption, bool slovak)
{
    m_caption = caption;
    m_slovak = slovak;
    m_described = true;
    describe();
}

void TMoon::describe()
{
    if (!m_described)
        return;
    setAccessibleName(m_caption + u' ' + moonpicture::phaseInWords(m_angle, m_slovak));
    setAccessibleDescription(moonpicture::litPartInWords(m_angle, m_slovak));
}

QSize TMoon::sizeHint() const
{
    const auto g = moonpicture::geometry(m_size);
    return {g.width, g.height};
}

// At the screen's resolution: two device pixels to a pixel on a screen at scale 2.
int TMoon::scale() const
{
    return std::max(1, int(std::ceil(devicePixelRatioF() - 0.01)));
}

void TMoon::reload()
{
    m_picture = moonpicture::shadedMoon(m_size, m_angle, scale());
    update();
}

void TMoon::paintEvent(QPaintEvent*)
{
    if (m_picture.devicePixelRatio() != scale()) // moved to a screen of another scale
        m_picture = moonpicture::shadedMoon(m_size, m_angle, scale());
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
