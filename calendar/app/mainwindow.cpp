// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/mainwindow.h"

#include "calendar/app/captions.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/app/textwidth.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "calendar/documents/programdocuments.h"
#include "calendar/model/poznamky.h"
#include "calendar/sky/biorytmy.h"
#include "platform/application.h"
#include "platform/colours.h"
#include "platform/datevalue.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/placement.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

MainPaths MainPaths::standard()
{
    return {folders::settingsFile(), folders::dataFile(QStringLiteral("inf.dat")), notes::FilePath(),
            folders::dataDir()};
}

TfrmMain::TfrmMain(const Clock& clock, MainPaths paths, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_clock(clock), m_paths(std::move(paths)), m_settings(m_paths.settingsFile), m_menu(new TMainMenu(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    setAccessibleName(windowTitle());

    // The large-mode flag is read once, at start; from then on only the switch of views changes it, and
    // the activations' settings loads leave it alone.
    const core::Settings& start = m_settings.load();
    m_largeMode = start.formType;

    // A start in the large view makes the menu bar with the calendar, when this window is first shown
    // (the large view shows the same menus in its own bar).
    if (!m_largeMode)
        makeMenuBar();
    buildToolbar();
    buildCentral();

    tmrStavovy = new QTimer(this);
    tmrStavovy->setObjectName(QStringLiteral("tmrStavovy"));
    connect(tmrStavovy, &QTimer::timeout, this, &TfrmMain::tmrStavovyTimer);

    connectMenu();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmMain::applicationStateChanged);

    setCalendarToday(m_clock.today());
    m_calendar.selected = m_clock.today();
    if (mcMain)
        mcMain->setSelectedDate(m_calendar.selected);
    // Until the first activation the window shows the defaults.
    const core::Settings defaults = core::defaultSettings();
    setMonthColours(defaults.monthColours());
    setNameCalendar(NameCalendar::Slovak);
    setLanguage(Language::Slovak);
    placeFrame(start);
    placement::keepTitleWhole(this, [this](int) { fitToContent(); });
}

TfrmInfo& TfrmMain::info()
{
    // Made when a result or a document is first shown, then kept for every command that shows one.
    if (!m_info) {
        m_info = new TfrmInfo(this);
        m_info->setHelpHandler([this] { mnuPomocPomocClick(); });
        m_info->setDocumentSource(docs::findProgramDocument);
    }
    return *m_info;
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildCentral()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(2);

    m_panel = new QFrame(central);
    m_panel->setObjectName(QStringLiteral("pnlCalendar"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Sunken);
    auto* panelBox = new QVBoxLayout(m_panel);
    panelBox->setContentsMargins(1, 1, 1, 1);
    box->addWidget(m_panel);
    // A start in the large view makes the calendar when this window is first shown: the large view's
    // first frame does not wait for it (its navigation arrows alone look up the icon theme).
    if (!m_largeMode)
        makeCalendar();

    auto line = [&](const char* name, int pixels) {
        auto* label = new QLabel(central);
        label->setObjectName(QString::fromLatin1(name));
        // Names, never markup: no rich-text check or layout on each day.
        label->setTextFormat(Qt::PlainText);
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(pixels);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The height of a line with text, also while it is empty (a day without names): an empty
        // label is a pixel lower, and the fixed window would change its height with the day.
        label->setText(QStringLiteral("Ľg"));
        label->setFixedHeight(label->sizeHint().height());
        label->clear();
        box->addWidget(label);
        return label;
    };
    stMain = line("stMain", 13);
    stTomorow = line("stTomorow", 11);
    colourDayLines();
    setCentralWidget(central);

    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    sbMainPanel0 = new QLabel(sbMain);
    sbMainPanel0->setObjectName(QStringLiteral("sbMainPanel0"));
    sbMainPanel0->setTextFormat(Qt::PlainText);
    sbMainPanel0->setAlignment(Qt::AlignCenter);
    sbMainPanel0->setMinimumWidth(
        std::max(25, sbMainPanel0->fontMetrics().horizontalAdvance(QStringLiteral("CZ")) + 10));
    sbMainPanel1 = new QLabel(sbMain);
    sbMainPanel1->setObjectName(QStringLiteral("sbMainPanel1"));
    // The user's own countdown texts: shown as typed, a "<b>" in one included.
    sbMainPanel1->setTextFormat(Qt::PlainText);
    sbMainPanel1->setAlignment(Qt::AlignCenter);
    // A long information is cut at the window's edge rather than widening the fixed window; its whole
    // text is the tooltip.
    sbMainPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sbMainPanel1->setMinimumWidth(50);
    sbMain->addWidget(sbMainPanel0);
    sbMain->addWidget(sbMainPanel1, 1);
    setStatusBar(sbMain);
}

void TfrmMain::makeCalendar()
{
    mcMain = new TMonthCalendar(m_panel);
    mcMain->setObjectName(QStringLiteral("mcMain"));
    mcMain->setContextMenuPolicy(Qt::CustomContextMenu);
    m_panel->layout()->addWidget(mcMain);
    // A click on another day changes the selection; a click on the selected day changes nothing.
    connect(mcMain, &QCalendarWidget::selectionChanged, this, &TfrmMain::mcMainClick);
    connect(mcMain, &QCalendarWidget::activated, this, &TfrmMain::mcMainDblClick);
    // The calendar's own month arrows and its month and year fields turn the page: the selection moves
    // along as with the toolbar's month buttons (the same day, lowered to the month's length), so that
    // the day lines always describe a day on screen. A page turned by a new selection changes nothing.
    connect(mcMain, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate day = selectedDate();
        if (day.year() == year && day.month() == month)
            return;
        if (const std::optional<QDate> moved = core::sameDayInMonth(day, year, month))
            setSelectedDate(*moved);
    });
    connect(mcMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popupMenu()->popup(mcMain->mapToGlobal(at)); });
}

void TfrmMain::makeMenuBar()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    m_menu->populate(menuBar());
}

void TfrmMain::setVisible(bool visible)
{
    if (visible && !mcMain) {
        makeMenuBar();
        makeCalendar();
        const CalendarState& c = m_calendar;
        mcMain->setLocale(c.locale);
        mcMain->setAccessibleName(c.accessibleName);
        mcMain->setToday(c.today);
        mcMain->setWeekNumbers(c.weekNumbers);
        mcMain->setTodayLine(c.todayLine);
        mcMain->setTodayCircle(c.todayCircle);
        mcMain->setColours(c.colours);
        {
            const QSignalBlocker block(mcMain);
            mcMain->setSelectedDate(c.selected);
        }
        fitToContent();
        m_statusToRefit = true;
    }
    QMainWindow::setVisible(visible);
}

void TfrmMain::setCalendarToday(const QDate& today)
{
    m_calendar.today = today;
    if (mcMain)
        mcMain->setToday(today);
}

void TfrmMain::setWeekNumbers(bool on)
{
    m_calendar.weekNumbers = on;
    if (mcMain)
        mcMain->setWeekNumbers(on);
}

void TfrmMain::setTodayLine(bool on)
{
    m_calendar.todayLine = on;
    if (mcMain)
        mcMain->setTodayLine(on);
}

void TfrmMain::setTodayCircle(bool on)
{
    m_calendar.todayCircle = on;
    if (mcMain)
        mcMain->setTodayCircle(on);
}

void TfrmMain::setMonthColours(const tools::MonthColours& colours)
{
    m_calendar.colours = colours;
    if (mcMain)
        mcMain->setColours(colours);
}

void TfrmMain::onCommand(MenuItem item, void (TfrmMain::*handler)())
{
    // Each command runs through the command helper: an error it throws is shown in the interface
    // language over this window and goes no further.
    connect(m_menu->action(item), &QAction::triggered, this, [this, handler] {
        if (!core::raiseBlockingDialog(this))
            core::runCommand(this, m_language, [&] { (this->*handler)(); });
    });
}

void TfrmMain::connectMenu()
{
    // Each feature's commands are wired where its handlers are.
    connectNavigationCommands();
    connectOptionsCommands();
    connectSkyCommands();
    connectDesktopCommands();
    connectToolCommands();

    // Commands whose windows the program does not have yet: shown, never pretending to work. The notes
    // commands and the switch of views belong to the large view, which enables them (LargeView, before
    // the view is built).
    static constexpr MenuItem waiting[] = {
        MenuItem::mnuSuborImportPoznamok,
        MenuItem::mnuSuborExportPoznamok,
        MenuItem::mnuSuborZmazatPoznamky,
        MenuItem::mnuRozsireneVelkyRezim,
        MenuItem::mnuRozsireneZmenaCasu,
        MenuItem::mnuRozsireneVyznamMien,
        MenuItem::mnuRozsireneDruhyCasu,
    };
    for (MenuItem item : waiting)
        m_menu->action(item)->setEnabled(false);
}

QDate TfrmMain::selectedDate() const
{
    return mcMain ? mcMain->selectedDate() : m_calendar.selected;
}

void TfrmMain::setSelectedDate(const QDate& day)
{
    if (!day.isValid())
        return;
    if (mcMain) {
        const QSignalBlocker block(mcMain);
        mcMain->setSelectedDate(day);
    } else {
        // As the calendar takes it: within its range.
        m_calendar.selected = std::clamp(day, QDate(1, 1, 1), QDate(9999, 12, 31));
    }
    mcMainClick();
}

void TfrmMain::mcMainClick()
{
    const QDate day = selectedDate();
    const core::DayTexts texts = core::dayTexts(day, m_nameCalendar, m_language);
    stMain->setText(texts.names);
    stTomorow->setText(texts.nextDay);
    stMain->setAccessibleName(texts.names);
    stTomorow->setAccessibleName(texts.nextDay);
    emit selectedDateChanged(day);
}

void TfrmMain::mcMainDblClick()
{
    mcMainClick();
    m_statusIsDoubleClick = true;
    m_statusDay = selectedDate();
    setStatusText(statusline::DayOfYearText(datevalue::fromDate(m_statusDay), m_language));
}

void TfrmMain::refreshStatusText()
{
    if (m_statusText.isEmpty())
        return;
    if (m_statusIsDoubleClick)
        setStatusText(statusline::DayOfYearText(datevalue::fromDate(m_statusDay), m_language));
    else
        setStatusText(
            m_rotation.Shown(m_informacie, datevalue::fromDate(m_statusDay), m_language, m_nameCalendar,
                            m_holidayRules));
}

void TfrmMain::setStatusText(const QString& text)
{
    m_statusText = text;
    // A text longer than the panel ends in "…"; the whole text is the tooltip.
    const int room = sbMainPanel1->contentsRect().width();
    sbMainPanel1->setText(room > 0 ? sbMainPanel1->fontMetrics().elidedText(text, Qt::ElideRight, room)
                                   : text);
    sbMainPanel1->setToolTip(text);
    sbMainPanel1->setAccessibleName(text);
    emit statusTextChanged(text);
}

int TfrmMain::dayLineWidth() const
{
    // The two day lines hold the longest texts of either calendar in either language, so that nothing
    // is cut and the window keeps its width when the language changes. Only the texts that can be the
    // widest are measured whole (core::widestText): measuring all 2,928 took a seventh of the start.
    // The names line does not depend on the language: each calendar's once.
    QStringList names, next;
    names.reserve(366 * 2);
    next.reserve(366 * 4);
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        for (NameCalendar calendar : {NameCalendar::Slovak, NameCalendar::Czech}) {
            for (Language language : {Language::Slovak, Language::Czech}) {
                core::DayTexts texts = core::dayTexts(day, calendar, language);
                if (language == Language::Slovak)
                    names.append(std::move(texts.names));
                next.append(std::move(texts.nextDay));
            }
        }
    }
    return std::max(core::widestText(QFontMetrics(stMain->font()), names),
                    core::widestText(QFontMetrics(stTomorow->font()), next)) +
           8;
}

void TfrmMain::fitToContent()
{
    // Without its calendar the window is not shown: it is fitted when the calendar is made.
    if (!mcMain)
        return;
    // The lines' fonts never change, so their width is measured once.
    if (m_dayLineWidth == 0) {
        m_dayLineWidth = dayLineWidth();
        stMain->setMinimumWidth(m_dayLineWidth);
        stTomorow->setMinimumWidth(m_dayLineWidth);
    }

    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* l = layout())
        l->activate();
    // Where Qt draws the title bar itself, wide enough for the whole title.
    QSize size = sizeHint();
    size.setWidth(std::max(size.width(), placement::titleBarWidth(this)));
    setFixedSize(size);
}

void TfrmMain::placeFrame(const core::Settings& s)
{
    // Left and Top are the place of the window's frame, as the settings save stores it (pos()). move()
    // puts the frame there before the native window exists and while it is on the screen; in between,
    // while it is being shown (the first activation), it would put the client area there, and every
    // start would move the window up and left by the title bar and the border. The constructor has
    // placed the frame for that first showing.
    if (const QWindow* native = windowHandle(); native && !native->isVisible())
        return;
    // Where the compositor places the windows (Wayland) the stored place is not the window's to take.
    if (!placement::windowsCanBePlaced())
        return;
    // A place saved on a screen that is no longer there would hide the window.
    QPoint place(s.left, s.top);
    if (!QGuiApplication::screenAt(place + QPoint(16, 16)) && !QGuiApplication::screens().isEmpty())
        place = QPoint(core::defaultSettings().left, core::defaultSettings().top);
    if (place != pos())
        move(place);
}

void TfrmMain::FormActivate()
{
    m_activatedOnce = true;
    LoadSettings();
    const QDate today = m_clock.today();
    setCalendarToday(today);
    setSelectedDate(today);
    m_biorhythmReset = true;
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));

    // A settings file that cannot be read is told once, not at every activation.
    std::optional<IoError> error;
    if (const std::optional<IoError>& failure = m_settings.loadFailure()) {
        if (failure->message() != m_reportedSettingsFailure) {
            m_reportedSettingsFailure = failure->message();
            error = failure;
        }
    } else {
        m_reportedSettingsFailure.clear();
    }
    // A data folder that cannot be made (a file of that name, no permission) is told at once, not at
    // the first save of a note; nothing is then read or written anywhere else.
    if (!m_dataFolderChecked && !m_paths.dataFolder.isEmpty()) {
        m_dataFolderChecked = true;
        try {
            folders::makeFolder(m_paths.dataFolder);
        } catch (const IoError& e) {
            QMetaObject::invokeMethod(
                this, [this, e] { core::showError(this, m_language, e); }, Qt::QueuedConnection);
        }
    }
    try {
        restartRotation();
    } catch (const IoError& e) {
        // The records before a broken tail are in the list; the rotation runs with them.
        if (!error)
            error = e;
    }
    tmrStavovyTimer();
    if (tmrStavovy->interval() > 0)
        tmrStavovy->start();
    else
        tmrStavovy->stop();
    if (error) {
        // Shown once the window is on the screen, over it (the first activation runs while it is being
        // shown).
        QMetaObject::invokeMethod(
            this, [this, e = *error] { core::showError(this, m_language, e); }, Qt::QueuedConnection);
    }
}

void TfrmMain::reloadStatusLine()
{
    setStatusPeriod(m_settings.current().sekundy);
    restartRotation();
}

void TfrmMain::setStatusPeriod(int seconds)
{
    tmrStavovy->setInterval(statusline::TimerInterval(seconds));
    if (tmrStavovy->interval() == 0)
        tmrStavovy->stop();
}

void TfrmMain::restartRotation()
{
    m_rotation.Reset();
    m_informacie.LoadFromFile(m_paths.infFile);
}

void TfrmMain::tmrStavovyTimer()
{
    m_statusIsDoubleClick = false;
    m_statusDay = selectedDate();
    setStatusText(
        m_rotation.Tick(m_informacie, datevalue::fromDate(m_statusDay), m_language, m_nameCalendar,
                        m_holidayRules));
}

bool TfrmMain::saveSettingsOnClose(QWidget* over)
{
    try {
        SaveSettings();
    } catch (const IoError& e) {
        if (e.action() == IoError::Read) {
            if (e.message() != m_reportedSettingsFailure) {
                m_reportedSettingsFailure = e.message();
                core::showError(over, m_language, e);
            }
            return true;
        }
        core::showError(over, m_language, e);
        return false;
    }
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The first failed write keeps the window open, so that the user can make room or repair the folder;
    // closing once more ends the program without the settings rather than never.
    if (!saveSettingsOnClose(this) && !m_saveFailed) {
        m_saveFailed = true;
        event->ignore();
        return;
    }
    tmrStavovy->stop();
    event->accept();
    QMainWindow::closeEvent(event);
}

// Black, or the desktop's text colour where black would not read (a dark palette).
void TfrmMain::colourDayLines()
{
    const QPalette desktop = palette();
    const QColor ink = colours::readableOn(Qt::black, desktop.color(QPalette::Window), desktop, desktop.color(QPalette::WindowText));
    for (QLabel* label : {stMain, stTomorow}) {
        QPalette p = label->palette();
        if (p.color(QPalette::WindowText) != ink) {
            p.setColor(QPalette::WindowText, ink);
            label->setPalette(p);
        }
    }
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && stMain && stTomorow)
        colourDayLines();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_activatedOnce)
        FormActivate();
    // A status text set while the window was not laid out yet was cut to a panel of another width.
    if (m_statusToRefit) {
        m_statusToRefit = false;
        if (!m_statusText.isEmpty())
            setStatusText(m_statusText);
    }
}

void TfrmMain::applicationStateChanged(Qt::ApplicationState state)
{
    if (!m_activatedOnce || !isVisible())
        return;
    if (state != Qt::ApplicationActive) {
        m_leftProgram = true;
        return;
    }
    if (m_leftProgram) {
        m_leftProgram = false;
        FormActivate();
    }
}

