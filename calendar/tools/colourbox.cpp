#include "colourbox.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace
{

QIcon swatch(const QColor& colour, const QSize& size, const QColor& frame)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(frame);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

} // namespace

ColourBox::ColourBox(bool withSystemColours, QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 14));
    for (const auto& c : colours::standardColours())
        addColour(c.value, QString::fromLatin1(c.name));
    for (const auto& c : colours::extendedColours())
        addColour(c.value, QString::fromLatin1(c.name));
    if (withSystemColours)
        for (const auto& c : colours::systemColours())
            addColour(c.value, QString::fromLatin1(c.name));
    m_listed = count();
    setCurrentIndex(0);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit selectedChanged(selected()); });
}

void ColourBox::addColour(colours::Stored value, const QString& name)
{
    addItem(swatch(colours::toColor(value, palette()), iconSize(), palette().color(QPalette::WindowText)),
            name, QVariant::fromValue<qint32>(value));
}

void ColourBox::setSelected(colours::Stored value)
{
    int index = findData(QVariant::fromValue<qint32>(value));
    if (index < 0) {
        addColour(value, colours::nameOf(value));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

colours::Stored ColourBox::selected() const
{
    return currentData().value<qint32>();
}

void ColourBox::refreshSwatches()
{
    for (int i = 0; i < count(); ++i)
        setItemIcon(i, swatch(colours::toColor(itemData(i).value<qint32>(), palette()), iconSize(),
                              palette().color(QPalette::WindowText)));
}

void ColourBox::changeEvent(QEvent* event)
{
    // System colours follow the desktop's palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        refreshSwatches();
    QComboBox::changeEvent(event);
}
