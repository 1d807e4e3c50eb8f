// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's main window as it is built: the caption buttons, the list of alerts, the start-up
// check box, the buttons, and the list's, language and tray menus.
#include "reminder/frmmain.h"

#include "reminder/pictures.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reminder
{
namespace
{

// pnlMain: the bottom panel, whose double click shows the version.
class TPanel : public QFrame
{
public:
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QFrame::mouseDoubleClickEvent(event);
        if (onDoubleClick)
            onDoubleClick();
    }
};

QToolButton* captionButton(const char* name, CaptionPicture picture, const QColor& ink)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(captionPicture(picture, ink));
    button->setIconSize(QSize(12, 12));
    button->setAutoRaise(true);
    button->setFixedSize(17, 17);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

void TfrmMain::buildWindow()
{
    // The caption buttons: a row at the top right, from the right edge close, minimise, tray, language,
    // help, as a title bar would hold them.
    const QColor ink = palette().color(QPalette::WindowText);
    cbClose = captionButton("cbClose", CaptionPicture::Close, ink);
    cbMinim = captionButton("cbMinim", CaptionPicture::Minimise, ink);
    cbTray = captionButton("cbTray", CaptionPicture::Tray, ink);
    cbLanguage = captionButton("cbLanguage", CaptionPicture::Language, ink);
    CaptionButton1 = captionButton("CaptionButton1", CaptionPicture::Help, ink);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(0);
    captionRow->addStretch();
    for (QToolButton* button : {CaptionButton1, cbLanguage, cbTray, cbMinim, cbClose})
        captionRow->addWidget(button);

    gbUpozornenia = new QGroupBox;
    gbUpozornenia->setObjectName(QStringLiteral("gbUpozornenia"));
    lstvMain = new QTreeWidget;
    lstvMain->setObjectName(QStringLiteral("lstvMain"));
    lstvMain->setColumnCount(3);
    lstvMain->setRootIsDecorated(false);
    lstvMain->setUniformRowHeights(true);
    lstvMain->setAllColumnsShowFocus(true);
    lstvMain->setSelectionMode(QAbstractItemView::SingleSelection);
    lstvMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvMain->setContextMenuPolicy(Qt::CustomContextMenu);
    lstvMain->header()->setStretchLastSection(true);
    // Columns sized to their contents look at the first rows only: with a thousand alerts measuring
    // every row would cost more than drawing the window.
    lstvMain->header()->setResizeContentsPrecision(64);
    // Wider than the 273 pixels of old: the day and time texts take most of those in today's fonts, and
    // the message must stay readable.
    lstvMain->setMinimumSize(480, 150);
    auto* listLayout = new QVBoxLayout(gbUpozornenia);
    listLayout->addWidget(lstvMain);

    auto* pnlPCStart = new QFrame;
    pnlPCStart->setObjectName(QStringLiteral("pnlPCStart"));
    chkPCStart = new QCheckBox;
    chkPCStart->setObjectName(QStringLiteral("chkPCStart"));
    auto* startLayout = new QHBoxLayout(pnlPCStart);
    startLayout->addWidget(chkPCStart);

    auto* pnlMain = new TPanel;
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setFrameShape(QFrame::StyledPanel);
    pnlMain->onDoubleClick = [this] { pnlMainDblClick(); };
    btnPridat = new QPushButton;
    btnOdobrat = new QPushButton;
    btnUpravit = new QPushButton;
    btnZacat = new QPushButton;
    btnPridat->setObjectName(QStringLiteral("btnPridat"));
    btnOdobrat->setObjectName(QStringLiteral("btnOdobrat"));
    btnUpravit->setObjectName(QStringLiteral("btnUpravit"));
    btnZacat->setObjectName(QStringLiteral("btnZacat"));
    btnZacat->setDefault(true);
    auto* buttonLayout = new QHBoxLayout(pnlMain);
    for (QPushButton* button : {btnPridat, btnOdobrat, btnUpravit, btnZacat}) {
        button->setAutoDefault(true); // Enter presses the button that has the focus
        button->setMinimumWidth(57);
        buttonLayout->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addLayout(captionRow);
    layout->addWidget(gbUpozornenia, 1);
    layout->addWidget(pnlPCStart);
    layout->addWidget(pnlMain);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed frame sized to its contents

    ppmList = new QMenu(this);
    ppmList->setObjectName(QStringLiteral("ppmList"));
    pmiPridat = ppmList->addAction(QString());
    pmiOdobrat = ppmList->addAction(QString());
    pmiUpravit = ppmList->addAction(QString());
    ppmList->addSeparator();
    pmiZacat = ppmList->addAction(QString());
    ppmList->addSeparator();
    // Shared by the list's menu (always at hand) and the tray menu.
    pmiOznamenia = new QAction(this);
    pmiOznamenia->setObjectName(QStringLiteral("pmiOznamenia"));
    pmiOznamenia->setCheckable(true);
    ppmList->addAction(pmiOznamenia);
    pmiPridat->setObjectName(QStringLiteral("pmiPridat"));
    pmiOdobrat->setObjectName(QStringLiteral("pmiOdobrat"));
    pmiUpravit->setObjectName(QStringLiteral("pmiUpravit"));
    pmiZacat->setObjectName(QStringLiteral("pmiZacat"));

    ppmLang = new QMenu(this);
    ppmLang->setObjectName(QStringLiteral("ppmLang"));
    auto* languages = new QActionGroup(this);
    pmiSlovencina = ppmLang->addAction(QString());
    pmiCestina = ppmLang->addAction(QString());
    pmiAnglictina = ppmLang->addAction(QString());
    int tag = 0;
    for (QAction* item : {pmiSlovencina, pmiCestina, pmiAnglictina}) {
        item->setCheckable(true);
        item->setData(tag++);
        languages->addAction(item);
    }
    pmiSlovencina->setObjectName(QStringLiteral("pmiSlovencina"));
    pmiCestina->setObjectName(QStringLiteral("pmiCestina"));
    pmiAnglictina->setObjectName(QStringLiteral("pmiAnglictina"));
    pmiSlovencina->setChecked(true);

    ppmMain = new QMenu(this);
    ppmMain->setObjectName(QStringLiteral("ppmMain"));
    pmiHlavneOkno = ppmMain->addAction(QString::fromUtf16(kTrayMainWindow));
    pmiPridatUdalost = ppmMain->addAction(QString::fromUtf16(kTrayAddAlert));
    ppmMain->addAction(pmiOznamenia);
    ppmMain->addSeparator();
    pmiKoniec = ppmMain->addAction(QString::fromUtf16(kTrayQuit));
    pmiHlavneOkno->setObjectName(QStringLiteral("pmiHlavneOkno"));
    pmiPridatUdalost->setObjectName(QStringLiteral("pmiPridatUdalost"));
    pmiKoniec->setObjectName(QStringLiteral("pmiKoniec"));
    connect(languages, &QActionGroup::triggered, this, [this](QAction* item) { lngChange(item->data().toInt()); });
}

} // namespace reminder
