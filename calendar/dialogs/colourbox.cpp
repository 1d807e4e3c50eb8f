// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dialogs/colourbox.h"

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

struct ColourName {
    colours::Stored value;
    const char16_t* slovak;
    const char16_t* czech;
};

constexpr colours::Stored sys(int index)
{
    return colours::systemColour(index);
}

// The names the boxes show, in the interface language; a colour without a row keeps the platform's name.
constexpr ColourName kNames[] = {
    {0x000000, u"Čierna", u"Černá"},
    {0x000080, u"Gaštanová", u"Kaštanová"},
    {0x008000, u"Zelená", u"Zelená"},
    {0x008080, u"Olivová", u"Olivová"},
    {0x800000, u"Tmavomodrá", u"Tmavě modrá"},
    {0x800080, u"Purpurová", u"Purpurová"},
    {0x808000, u"Modrozelená", u"Modrozelená"},
    {0x808080, u"Sivá", u"Šedá"},
    {0xC0C0C0, u"Strieborná", u"Stříbrná"},
    {0x0000FF, u"Červená", u"Červená"},
    {0x00FF00, u"Žltozelená", u"Žlutozelená"},
    {0x00FFFF, u"Žltá", u"Žlutá"},
    {0xFF0000, u"Modrá", u"Modrá"},
    {0xFF00FF, u"Fuchsiová", u"Fuchsiová"},
    {0xFFFF00, u"Azúrová", u"Azurová"},
    {0xFFFFFF, u"Biela", u"Bílá"},
    {0xC0DCC0, u"Bledozelená", u"Světle zelená"},
    {colours::kSkyBlue, u"Nebeská modrá", u"Nebeská modř"},
    {0xF0FBFF, u"Krémová", u"Krémová"},
    {0xA4A0A0, u"Stredne sivá", u"Středně šedá"},
    {sys(0), u"Posuvník", u"Posuvník"},
    {sys(1), u"Pracovná plocha", u"Pracovní plocha"},
    {sys(2), u"Aktívny nadpis okna", u"Aktivní titulek okna"},
    {sys(3), u"Neaktívny nadpis okna", u"Neaktivní titulek okna"},
    {sys(4), u"Ponuka", u"Nabídka"},
    {sys(5), u"Okno", u"Okno"},
    {sys(6), u"Rám okna", u"Rám okna"},
    {sys(7), u"Text ponuky", u"Text nabídky"},
    {sys(8), u"Text okna", u"Text okna"},
    {sys(9), u"Text nadpisu okna", u"Text titulku okna"},
    {sys(10), u"Aktívny okraj", u"Aktivní okraj"},
    {sys(11), u"Neaktívny okraj", u"Neaktivní okraj"},
    {sys(12), u"Plocha aplikácie", u"Plocha aplikace"},
    {sys(13), u"Výber", u"Výběr"},
    {sys(14), u"Text výberu", u"Text výběru"},
    {sys(15), u"Tlačidlo", u"Tlačítko"},
    {sys(16), u"Tieň tlačidla", u"Stín tlačítka"},
    {sys(17), u"Nedostupný text", u"Nedostupný text"},
    {sys(18), u"Text tlačidla", u"Text tlačítka"},
    {sys(19), u"Text neaktívneho nadpisu", u"Text neaktivního titulku"},
    {sys(20), u"Svetlá hrana tlačidla", u"Světlá hrana tlačítka"},
    {sys(21), u"Tmavý tieň 3D", u"Tmavý stín 3D"},
    {sys(22), u"Svetlá hrana 3D", u"Světlá hrana 3D"},
    {sys(23), u"Text popisu", u"Text popisku"},
    {sys(24), u"Pozadie popisu", u"Pozadí popisku"},
    {sys(26), u"Odkaz", u"Odkaz"},
    {sys(27), u"Prechod aktívneho nadpisu", u"Přechod aktivního titulku"},
    {sys(28), u"Prechod neaktívneho nadpisu", u"Přechod neaktivního titulku"},
    {sys(29), u"Výber v ponuke", u"Výběr v nabídce"},
    {sys(30), u"Panel ponuky", u"Panel nabídek"},
};

QString localName(colours::Stored value, bool slovak)
{
    for (const ColourName& n : kNames) {
        if (n.value == value)
            return QString::fromUtf16(slovak ? n.slovak : n.czech);
    }
    return colours::nameOf(value);
}

} // namespace

ColourBox::ColourBox(bool withSystemColours, QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(24, 14));
    for (const auto& c : colours::standardColours())
        addColour(c.value, localName(c.value, m_slovak));
    for (const auto& c : colours::extendedColours())
        addColour(c.value, localName(c.value, m_slovak));
    if (withSystemColours)
        for (const auto& c : colours::systemColours())
            addColour(c.value, localName(c.value, m_slovak));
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
        addColour(value, localName(value, m_slovak));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void ColourBox::setLanguage(bool slovak)
{
    m_slovak = slovak;
    for (int i = 0; i < count(); ++i)
        setItemText(i, localName(itemData(i).value<qint32>(), slovak));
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
