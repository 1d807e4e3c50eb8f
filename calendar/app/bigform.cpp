// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/bigform.h"

#include "calendar/app/captions.h"
#include "calendar/app/glyphs.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/dialogs/command.h"
#include "calendar/notes/notesdialogs.h"
#include "calendar/notes/notetexts.h"
#include "calendar/notes/prepisat.h"
#include "calendar/notes/setnote.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "platform/ioerror.h"
#include "platform/placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QHBoxLayout>

TfrmBig::TfrmBig(TfrmMain& main, const Clock& clock, QString notesFile, QWidget* parent)
    : QMainWindow(parent), m_main(main), m_clock(clock), m_session(std::move(notesFile)),
      m_model(new notes::DayListModel(m_session.store(), this)), m_current(clock.today())
{
    setObjectName(QStringLiteral("frmBig"));
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    resize(600, 400);

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    m_main.mainMenu()->populate(menuBar());
    buildToolbar();
    buildCentral();
    connectMenu();

    connect(&m_main, &TfrmMain::selectedDateChanged, this, &TfrmBig::mainDateChanged);
    connect(&m_main, &TfrmMain::statusTextChanged, this, [this](const QString& text) {
        sbMainBigPanel1->setToolTip(text);
        sbMainBigPanel1->setAccessibleName(text);
        elideStatusText();
    });
    // Built after the main window's first activation (at the first switch of views), it shows the
    // status text shown there already.
    sbMainBigPanel1->setToolTip(m_main.statusText());
    if (!m_main.statusText().isEmpty())
        sbMainBigPanel1->setAccessibleName(m_main.statusText());
    elideStatusText();
    // The panel's width is known only once the window is laid out: the text is cut to it again.
    sbMainBigPanel1->installEventFilter(this);
    connect(&m_main, &TfrmMain::nameCalendarMarkChanged, this, [this](const QString& mark) {
        sbMainBigPanel0->setText(mark);
        sbMainBigPanel0->setAccessibleName(mark);
    });
    sbMainBigPanel0->setText(core::nameCalendarMark(m_main.nameCalendar()));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmBig::applicationStateChanged);
    // Whatever way the program ends, a change the file does not hold yet gets its last chance.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        try {
            (void)m_session.saveIfUnsaved();
        } catch (const IoError&) {
        }
    });

    applyMainSettings();
    RefreshListBox();
}

TfrmBig::~TfrmBig() = default;

void TfrmBig::buildCentral()
{
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);

    lbCal = new notes::TDayList(splitter);
    lbCal->setObjectName(QStringLiteral("lbCal"));
    lbCal->setModel(m_model);
    lbCal->setItemDelegate(new notes::DayListDelegate(lbCal));
    lbCal->setUniformItemSizes(true);
    lbCal->setSelectionMode(QAbstractItemView::SingleSelection);
    lbCal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbCal->setContextMenuPolicy(Qt::CustomContextMenu);
    lbCal->setMinimumHeight(5 * notes::DayListDelegate::kRowHeight);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    lbCal->setFont(verdana);
    m_model->setFont(verdana);
    connect(lbCal, &notes::TDayList::moveRequested, this, &TfrmBig::moveCurrent);
    connect(lbCal, &notes::TDayList::rowClicked, this, &TfrmBig::lbCalClick);
    connect(lbCal, &QWidget::customContextMenuRequested, this, &TfrmBig::popupListMenu);

    Panel1 = new QWidget(splitter);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto memo = [this](const char* name) {
        auto* m = new QPlainTextEdit(Panel1);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(true);
        m->setTabChangesFocus(true);
        return m;
    };
    memSukromna = memo("memSukromna");
    memSluzobna = memo("memSluzobna");
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(memSukromna);
    row->addWidget(memSluzobna, 1);
    splitter->addWidget(lbCal);
    splitter->addWidget(Panel1);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    sbMainBig = new QStatusBar(this);
    sbMainBig->setObjectName(QStringLiteral("sbMainBig"));
    sbMainBigPanel0 = new QLabel(sbMainBig);
    sbMainBigPanel0->setObjectName(QStringLiteral("sbMainBigPanel0"));
    sbMainBigPanel0->setAlignment(Qt::AlignCenter);
    sbMainBigPanel0->setMinimumWidth(25);
    sbMainBigPanel1 = new QLabel(sbMainBig);
    sbMainBigPanel1->setObjectName(QStringLiteral("sbMainBigPanel1"));
    // The status line may quote a user's text: plain text only.
    sbMainBigPanel1->setTextFormat(Qt::PlainText);
    sbMainBigPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sbMainBigPanel1->setMinimumWidth(50);
    sbMainBig->addWidget(sbMainBigPanel0);
    sbMainBig->addWidget(sbMainBigPanel1, 1);
    setStatusBar(sbMainBig);

    ppmListBox = new QMenu(this);
    ppmListBox->setObjectName(QStringLiteral("ppmListBox"));
    auto item = [this](const char* name, void (TfrmBig::*handler)()) {
        QAction* a = ppmListBox->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    ppmiUpravit = item("ppmiUpravit", &TfrmBig::ppmiUpravitClick);
    ppmiImportovat = item("ppmiImportovat", &TfrmBig::mnuSuborImportPoznamokClick);
    ppmiExportovat = item("ppmiExportovat", &TfrmBig::mnuSuborExportPoznamokClick);
    ppmiZmazat = item("ppmiZmazat", &TfrmBig::mnuSuborZmazatPoznamkyClick);
    connect(ppmListBox, &QMenu::aboutToShow, this, [this] {
        const notes::ContextMenuTexts& t = notes::contextMenuTexts(m_main.language());
        ppmiUpravit->setText(QString::fromUtf16(t.ppmiUpravit));
        ppmiImportovat->setText(QString::fromUtf16(t.ppmiImportovat));
        ppmiExportovat->setText(QString::fromUtf16(t.ppmiExportovat));
        ppmiZmazat->setText(QString::fromUtf16(t.ppmiZmazat));
    });
}

void TfrmBig::connectMenu()
{
    TMainMenu* menu = m_main.mainMenu();
    auto on = [this, menu](MenuItem item, void (TfrmBig::*handler)()) {
        QAction* a = menu->action(item);
        connect(a, &QAction::triggered, this, [this, handler] {
            if (!core::raiseBlockingDialog(this))
                (this->*handler)();
        });
        a->setEnabled(true);
    };
    on(MenuItem::mnuSuborImportPoznamok, &TfrmBig::mnuSuborImportPoznamokClick);
    on(MenuItem::mnuSuborExportPoznamok, &TfrmBig::mnuSuborExportPoznamokClick);
    on(MenuItem::mnuSuborZmazatPoznamky, &TfrmBig::mnuSuborZmazatPoznamkyClick);
    on(MenuItem::mnuRozsireneVelkyRezim, &TfrmBig::mnuRozsireneVelkyRezimClick);
    // "&Koniec" in the large view ends the program as closing this window does.
    connect(menu->action(MenuItem::mnuSuborKoniec), &QAction::triggered, this, [this] {
        if (isVisible())
            close();
    });
}

void TfrmBig::placeFromSettings()
{
    const core::Settings& s = m_main.settingsStore().current();
    const QPoint place(s.bigLeft, s.bigTop);
    const bool onScreen =
        QGuiApplication::screenAt(place + QPoint(16, 16)) || QGuiApplication::screens().isEmpty();
    const core::Settings defaults = core::defaultSettings();
    if (placement::windowsCanBePlaced())
        move(onScreen ? place : QPoint(defaults.bigLeft, defaults.bigTop));
    resize(std::max(200, s.bigWidth), std::max(150, s.bigHeight));
}

void TfrmBig::applyMainSettings()
{
    m_model->setCalendar(m_main.nameCalendar());
    m_model->setLanguage(m_main.language());
    m_model->setColours(m_main.listColours(), lbCal->palette());
    for (QToolButton* b : {tbPrevYear, tbPrevMonth, tbPrevWeek, tbPrevDay, tbDnes, tbNextDay, tbNextWeek,
                           tbNextMonth, tbNextYear}) {
        const QString text = core::toolButtonText(m_main.language(), b->objectName().toLatin1().constData());
        b->setToolTip(text);
        b->setAccessibleName(text);
    }
    // With other captions (another language) the bar is measured again.
    if (tbPrepnut->text() != m_measuredCaption) {
        m_measuredCaption = tbPrepnut->text();
        m_widthWithCaptions = 0;
        fitCommandButtons();
    }
    const bool sk = m_main.language() == Language::Slovak;
    lbCal->setAccessibleName(sk ? QStringLiteral("Dni mesiaca") : QStringLiteral("Dny měsíce"));
    const notes::SetNoteTexts& t = notes::setNoteTexts(m_main.language());
    memSukromna->setAccessibleName(QString::fromUtf16(t.gbSukromna));
    memSluzobna->setAccessibleName(QString::fromUtf16(t.gbSluzobna));
}

void TfrmBig::RefreshListBox()
{
    applyMainSettings();
    m_model->RefreshListBox(m_current);
    const int row = m_model->rowOf(m_current);
    if (row >= 0)
        lbCal->setCurrentIndex(m_model->index(row));
    WriteNotesToMemos();
}

void TfrmBig::WriteNotesToMemos()
{
    const int row = m_model->rowOf(m_current);
    memSukromna->setPlainText(row >= 0 ? m_model->row(row).privateNote : QString());
    memSluzobna->setPlainText(row >= 0 ? m_model->row(row).businessNote : QString());
}

void TfrmBig::moveCurrent(core::Move move)
{
    setCurrent(core::moveDate(m_current, move, m_clock.today()));
}

void TfrmBig::setCurrent(const QDate& day)
{
    if (!day.isValid())
        return;
    m_current = day;
    m_moving = true;
    if (m_main.selectedDate() != day)
        m_main.setSelectedDate(day);
    m_moving = false;
    RefreshListBox();
    lbCal->viewport()->update();
}

void TfrmBig::mainDateChanged(const QDate& day)
{
    // A move of this window comes back through the main window: it is shown already.
    if (m_moving)
        return;
    m_current = day;
    RefreshListBox();
}

void TfrmBig::lbCalClick(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    setCurrent(m_model->row(row).day);
}

void TfrmBig::popupListMenu(const QPoint& at)
{
    ppmListBox->popup(lbCal->viewport()->mapToGlobal(at));
}

void TfrmBig::showError(const std::exception& error)
{
    core::showError(this, m_main.language(), error);
}

void TfrmBig::mnuRozsireneVelkyRezimClick()
{
    if (isVisible()) {
        m_main.setLargeMode(false);
        hide();
        m_main.show();
        m_main.activateWindow();
    } else {
        // The main window was on the screen: it has run its own activation steps, and the day it shows
        // is the one the large view takes over.
        m_mainActivated = true;
        m_main.setLargeMode(true);
        m_main.hide();
        show();
        activateWindow();
    }
}

void TfrmBig::FormActivate()
{
    m_activatedOnce = true;
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    const std::optional<IoError> error = m_session.refresh();
    // The main window's settings; at the first showing also its other activation steps (status line),
    // which it has not run while it was hidden.
    if (!m_main.isVisible() && !m_mainActivated) {
        m_mainActivated = true;
        m_main.FormActivate();
    } else {
        core::runCommand(this, m_main.language(), [&] { m_main.LoadSettings(); });
    }
    m_current = m_main.selectedDate();
    RefreshListBox();
    lbCal->setFocus();
    if (error)
        showError(*error);
}

bool TfrmBig::saveNotes()
{
    try {
        if (const std::optional<IoError> unreported = m_session.saveIfUnsaved())
            showError(*unreported);
    } catch (const IoError& e) {
        showError(e);
        return false;
    }
    return true;
}

void TfrmBig::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fitCommandButtons();
    m_main.setLargeViewPlace(QRect(pos(), size()));
    FormActivate();
}

void TfrmBig::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    saveNotes();
}

void TfrmBig::closeEvent(QCloseEvent* event)
{
    m_main.setLargeViewPlace(QRect(pos(), size()));
    bool saved = saveNotes();
    if (!m_main.saveSettingsOnClose(this))
        saved = false;
    // The first failed write keeps the window open, so that the user can make room; closing once more
    // ends the program rather than never.
    if (!saved && !m_closeFailed) {
        m_closeFailed = true;
        event->ignore();
        return;
    }
    event->accept();
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void TfrmBig::elideStatusText()
{
    const QString text = sbMainBigPanel1->toolTip();
    const int room = sbMainBigPanel1->contentsRect().width();
    sbMainBigPanel1->setText(room > 0 ? sbMainBigPanel1->fontMetrics().elidedText(text, Qt::ElideRight, room)
                                      : text);
}

bool TfrmBig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sbMainBigPanel1 && event->type() == QEvent::Resize)
        elideStatusText();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmBig::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitCommandButtons();
    memSukromna->setFixedWidth(std::max(0, (width() - 10) / 2));
    if (isVisible())
        m_main.setLargeViewPlace(QRect(pos(), size()));
}

void TfrmBig::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isVisible())
        m_main.setLargeViewPlace(QRect(pos(), size()));
}

void TfrmBig::applicationStateChanged(Qt::ApplicationState state)
{
    if (!m_activatedOnce || !isVisible())
        return;
    if (state != Qt::ApplicationActive) {
        m_leftProgram = true;
        saveNotes();
        return;
    }
    if (m_leftProgram) {
        m_leftProgram = false;
        FormActivate();
    }
}
