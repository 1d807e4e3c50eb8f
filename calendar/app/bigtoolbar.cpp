// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The large view's toolbar: the moves through the month and the command buttons, each carrying out a
// main menu item with a picture of its own.
#include "calendar/app/bigform.h"

#include "calendar/app/glyphs.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"

#include <QAction>
#include <QActionEvent>
#include <QToolBar>
#include <QLayout>
#include <QToolButton>

namespace
{

struct NavEntry {
    const char* name;
    core::Glyph glyph;
    QToolButton* TfrmBig::*member;
    core::Move move;
};

// The command buttons: each carries out a main menu item, with its caption and enabled state, and a
// picture of its own.
struct CommandEntry {
    const char* name;
    MenuItem item;
    core::Glyph glyph;
};

// A button that carries out its action and keeps its own picture (a button's default action would put
// the action's icon, or none, back at each change of the action). The picture is drawn when the bar is
// first measured on the screen: the large view is built at every start, mostly to stay hidden.
class CommandButton : public QToolButton
{
public:
    CommandButton(QToolBar* bar, QAction* action, core::Glyph glyph) : QToolButton(bar), m_glyph(glyph)
    {
        setAutoRaise(true);
        setFocusPolicy(Qt::TabFocus);
        setDefaultAction(action);
    }

    void drawPicture()
    {
        if (m_picture.isNull()) {
            m_picture = core::glyphIcon(m_glyph, palette().color(QPalette::WindowText));
            setIcon(m_picture);
        }
    }

protected:
    void actionEvent(QActionEvent* event) override
    {
        QToolButton::actionEvent(event);
        setIcon(m_picture);
    }

private:
    core::Glyph m_glyph;
    QIcon m_picture;
};
constexpr CommandEntry kCommands[] = {
    {"tbSuborExportMesiac", MenuItem::mnuSuborExportMesiac, core::Glyph::ExportMonth},
    {"tbSuborExportRok", MenuItem::mnuSuborExportRok, core::Glyph::ExportYear},
    {"tbSuborExportMena", MenuItem::mnuSuborExportovatMena, core::Glyph::ExportNames},
    {"tbPrepnut", MenuItem::mnuRozsireneVelkyRezim, core::Glyph::Switch},
    {"tbHladajMeno", MenuItem::mnuIneHladajMeno, core::Glyph::FindName},
    {"tbHladajZnamenie", MenuItem::mnuIneHladajZnamenie, core::Glyph::FindSign},
    {"tbFazyMesiaca", MenuItem::mnuRozsireneFazy, core::Glyph::MoonPhases},
    {"tbKondiciogram", MenuItem::mnuSluzbyKondiciogram, core::Glyph::Biorhythm},
    {"tbStavovy", MenuItem::mnuRozsireneIVStavovomR, core::Glyph::StatusLine},
    {"tbFarby", MenuItem::mnuSuborFarby, core::Glyph::Colours},
    {"tbUpozornovac", MenuItem::mnuSluzbyUpozornit, core::Glyph::Reminder},
    {"tbAutor", MenuItem::mnuPomocOAutorovi, core::Glyph::Author},
    {"tbProgram", MenuItem::mnuPomocOPrograme, core::Glyph::Program},
    {"tbNaNete", MenuItem::mnuPomocNaInternete, core::Glyph::Web},
    {"tbHelp", MenuItem::mnuPomocPomoc, core::Glyph::Help},
};

} // namespace

void TfrmBig::buildToolbar()
{
    tbMain = core::addMainToolBar(this);

    static const NavEntry nav[] = {
        {"tbPrevYear", core::Glyph::PrevYear, &TfrmBig::tbPrevYear, core::Move::PrevYear},
        {"tbPrevMonth", core::Glyph::PrevMonth, &TfrmBig::tbPrevMonth, core::Move::PrevMonth},
        {"tbPrevWeek", core::Glyph::PrevWeek, &TfrmBig::tbPrevWeek, core::Move::PrevWeek},
        {"tbPrevDay", core::Glyph::PrevDay, &TfrmBig::tbPrevDay, core::Move::PrevDay},
        {"tbDnes", core::Glyph::Today, &TfrmBig::tbDnes, core::Move::Today},
        {"tbNextDay", core::Glyph::NextDay, &TfrmBig::tbNextDay, core::Move::NextDay},
        {"tbNextWeek", core::Glyph::NextWeek, &TfrmBig::tbNextWeek, core::Move::NextWeek},
        {"tbNextMonth", core::Glyph::NextMonth, &TfrmBig::tbNextMonth, core::Move::NextMonth},
        {"tbNextYear", core::Glyph::NextYear, &TfrmBig::tbNextYear, core::Move::NextYear},
    };
    for (const NavEntry& entry : nav) {
        QToolButton* button = core::addGlyphButton(tbMain, entry.name, entry.glyph);
        this->*entry.member = button;
        const core::Move move = entry.move;
        connect(button, &QToolButton::clicked, this, [this, move] { moveCurrent(move); });
    }
    tbMain->addSeparator();
    // The switch of views shows its window image in the menu and on the buttons of both windows.
    QAction* switchViews = m_main.mainMenu()->action(MenuItem::mnuRozsireneVelkyRezim);
    switchViews->setIcon(core::glyphIcon(core::Glyph::Switch, palette().color(QPalette::WindowText)));
    for (const CommandEntry& entry : kCommands) {
        auto* button = new CommandButton(tbMain, m_main.mainMenu()->action(entry.item), entry.glyph);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tbMain->addWidget(button);
        m_commandButtons.append(button);
        if (entry.item == MenuItem::mnuRozsireneVelkyRezim)
            tbPrepnut = button;
    }
    fitCommandButtons();
}

void TfrmBig::fitCommandButtons()
{
    // The captions beside the pictures where the window is wide enough for all of them; else the
    // pictures alone (the captions as tooltips), and the window never narrower than the bar of pictures,
    // so that no button hides behind the bar's overflow arrow. Measured once the bar is laid out.
    if (!tbMain->isVisible())
        return;
    for (QToolButton* b : m_commandButtons)
        static_cast<CommandButton*>(b)->drawPicture();
    if (m_widthWithCaptions == 0) {
        for (QToolButton* b : m_commandButtons)
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tbMain->layout()->activate();
        int extra = 0;
        for (QToolButton* b : m_commandButtons) {
            const int pictureOnly = b->sizeHint().width();
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            extra += b->sizeHint().width() - pictureOnly;
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        const int leastWidth = tbMain->sizeHint().width();
        m_widthWithCaptions = leastWidth + extra;
        if (minimumWidth() != leastWidth)
            setMinimumWidth(leastWidth);
    }
    const Qt::ToolButtonStyle style =
        width() >= m_widthWithCaptions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    for (QToolButton* b : m_commandButtons) {
        if (b->toolButtonStyle() != style)
            b->setToolButtonStyle(style);
    }
}
