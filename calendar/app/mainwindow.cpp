#include "calendar/app/mainwindow.h"

#include "calendar/about/aboutboxes.h"
#include "calendar/app/captions.h"
#include "calendar/app/glyphs.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/app/pnrok.h"
#include "calendar/app/textwidth.h"
#include "calendar/app/toolcommands.h"
#include "calendar/colours/frmfarby.h"
#include "calendar/day/vybranyden.h"
#include "calendar/dialogs/command.h"
#include "calendar/documents/frminfo.h"
#include "calendar/documents/helppages.h"
#include "calendar/documents/programdocuments.h"
#include "calendar/model/poznamky.h"
#include "calendar/sky/biorytmy.h"
#include "calendar/sky/denmes.h"
#include "calendar/sky/fazy.h"
#include "calendar/status/stavovy.h"
#include "desktop/greeterentry.h"
#include "desktop/programstarter.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "platform/folders.h"
#include "platform/ioerror.h"
#include "platform/paths.h"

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

namespace
{

struct ToolButtonEntry {
    const char* name;
    core::Glyph glyph;
    QToolButton* TfrmMain::*member;
    void (TfrmMain::*handler)();
};

} // namespace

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

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    m_menu->populate(menuBar());
    buildToolbar();
    buildCentral();

    tmrStavovy = new QTimer(this);
    tmrStavovy->setObjectName(QStringLiteral("tmrStavovy"));
    connect(tmrStavovy, &QTimer::timeout, this, &TfrmMain::tmrStavovyTimer);

    connectMenu();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmMain::applicationStateChanged);

    mcMain->setToday(m_clock.today());
    mcMain->setSelectedDate(m_clock.today());
    // Until the first activation the window shows the defaults.
    const core::Settings defaults = core::defaultSettings();
    mcMain->setColours(defaults.monthColours());
    setNameCalendar(NameCalendar::Slovak);
    setLanguage(Language::Slovak);
    // The large-mode flag is read once, at start; from then on only the switch of views changes it, and
    // the activations' settings loads leave it alone.
    const core::Settings& start = m_settings.load();
    m_largeMode = start.formType;
    placeFrame(start);

    // The result window lives from the start, hidden, for every command that shows a result or a document.
    m_info = new TfrmInfo(this);
    m_info->setHelpHandler([this] { mnuPomocPomocClick(); });
    m_info->setDocumentSource(docs::findProgramDocument);
    m_tools = new tools::ToolCommands(
        this,
        [this](const tools::Result& result) {
            m_info->applyLanguage(m_language == Language::Slovak);
            tools::showResult(*m_info, result);
        },
        tools::desktopFileChooser(), tools::desktopFileOpener());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildToolbar()
{
    tbMain = core::addMainToolBar(this);
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);

    static const ToolButtonEntry toolButtons[] = {
        {"tbPrevYear", core::Glyph::PrevYear, &TfrmMain::tbPrevYear, &TfrmMain::tbPrevYearClick},
        {"tbPrevMonth", core::Glyph::PrevMonth, &TfrmMain::tbPrevMonth, &TfrmMain::tbPrevMonthClick},
        {"tbPrevWeek", core::Glyph::PrevWeek, &TfrmMain::tbPrevWeek, &TfrmMain::tbPrevWeekClick},
        {"tbPrevDay", core::Glyph::PrevDay, &TfrmMain::tbPrevDay, &TfrmMain::tbPrevDayClick},
        {"tbDnes", core::Glyph::Today, &TfrmMain::tbDnes, &TfrmMain::tbDnesClick},
        {"tbNextDay", core::Glyph::NextDay, &TfrmMain::tbNextDay, &TfrmMain::tbNextDayClick},
        {"tbNextWeek", core::Glyph::NextWeek, &TfrmMain::tbNextWeek, &TfrmMain::tbNextWeekClick},
        {"tbNextMonth", core::Glyph::NextMonth, &TfrmMain::tbNextMonth, &TfrmMain::tbNextMonthClick},
        {"tbNextYear", core::Glyph::NextYear, &TfrmMain::tbNextYear, &TfrmMain::tbNextYearClick},
        {"ToolButton1", core::Glyph::Switch, &TfrmMain::ToolButton1, nullptr},
    };
    for (const ToolButtonEntry& entry : toolButtons) {
        if (entry.glyph == core::Glyph::Switch)
            tbMain->addSeparator();
        QToolButton* button = core::addGlyphButton(tbMain, entry.name, entry.glyph);
        this->*entry.member = button;
        if (entry.handler)
            connect(button, &QToolButton::clicked, this, entry.handler);
    }
    // The switch of views is the menu item's: enabled when the item is (the large view enables it).
    QAction* switchViews = m_menu->action(MenuItem::mnuRozsireneVelkyRezim);
    connect(ToolButton1, &QToolButton::clicked, switchViews, &QAction::trigger);
    ToolButton1->setEnabled(switchViews->isEnabled());
    connect(switchViews, &QAction::enabledChanged, ToolButton1, &QWidget::setEnabled);
}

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
    mcMain = new TMonthCalendar(m_panel);
    mcMain->setObjectName(QStringLiteral("mcMain"));
    mcMain->setContextMenuPolicy(Qt::CustomContextMenu);
    panelBox->addWidget(mcMain);
    box->addWidget(m_panel);

    auto line = [&](const char* name, int pixels) {
        auto* label = new QLabel(central);
        label->setObjectName(QString::fromLatin1(name));
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(pixels);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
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
    setCentralWidget(central);

    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    sbMainPanel0 = new QLabel(sbMain);
    sbMainPanel0->setObjectName(QStringLiteral("sbMainPanel0"));
    sbMainPanel0->setAlignment(Qt::AlignCenter);
    sbMainPanel0->setMinimumWidth(
        std::max(25, sbMainPanel0->fontMetrics().horizontalAdvance(QStringLiteral("CZ")) + 10));
    sbMainPanel1 = new QLabel(sbMain);
    sbMainPanel1->setObjectName(QStringLiteral("sbMainPanel1"));
    sbMainPanel1->setAlignment(Qt::AlignCenter);
    // A long information is cut at the window's edge rather than widening the fixed window; its whole
    // text is the tooltip.
    sbMainPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sbMainPanel1->setMinimumWidth(50);
    sbMain->addWidget(sbMainPanel0);
    sbMain->addWidget(sbMainPanel1, 1);
    setStatusBar(sbMain);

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

void TfrmMain::connectMenu()
{
    // Each command runs through the command helper: an error it throws is shown in the interface
    // language over this window and goes no further.
    auto on = [this](MenuItem item, void (TfrmMain::*handler)()) {
        connect(m_menu->action(item), &QAction::triggered, this,
                [this, handler] { core::runCommand(this, m_language, [&] { (this->*handler)(); }); });
    };
    on(MenuItem::mnuSuborKoniec, &TfrmMain::mnuSuborKoniecClick);
    on(MenuItem::mnuMoznostiCislovatTyzdne, &TfrmMain::mnuMoznostiCislovatTyzdneClick);
    on(MenuItem::mnuMoznostiVypisatDnesnyDen, &TfrmMain::mnuMoznostiVypisatDnesnyDenClick);
    on(MenuItem::mnuMoznostiZakruzkovatDnesnyDen, &TfrmMain::mnuMoznostiZakruzkovatDnesnyDenClick);
    on(MenuItem::mnuMoznostiSviatkyPodlaZakona, &TfrmMain::mnuMoznostiSviatkyPodlaZakonaClick);
    on(MenuItem::mnuMoznostiCeskeMena, &TfrmMain::mnuMoznostiCeskeMenaClick);
    on(MenuItem::mnuMoznostiSlovenskeMena, &TfrmMain::mnuMoznostiSlovenskeMenaClick);
    on(MenuItem::mnuMoznostiSlovenskaVP, &TfrmMain::mnuMoznostiSlovenskaVPClick);
    on(MenuItem::mnuMoznostiCeskaVP, &TfrmMain::mnuMoznostiCeskaVPClick);
    on(MenuItem::mnuRozsireneIVStavovomR, &TfrmMain::mnuRozsireneIVStavovomRClick);
    on(MenuItem::mnuPomocPomoc, &TfrmMain::mnuPomocPomocClick);
    on(MenuItem::mnuSuborFarby, &TfrmMain::mnuSuborFarbyClick);
    on(MenuItem::mnuSluzbyPriSpusteni, &TfrmMain::mnuSluzbyPriSpusteniClick);
    on(MenuItem::mnuSluzbyUpozornit, &TfrmMain::mnuSluzbyUpozornitClick);
    on(MenuItem::mnuSuborZmenaSysCasu, &TfrmMain::mnuSuborZmenaSysCasuClick);
    on(MenuItem::mnuPomocOPrograme, &TfrmMain::mnuPomocOProgrameClick);
    on(MenuItem::mnuPomocOAutorovi, &TfrmMain::mnuPomocOAutoroviClick);
    on(MenuItem::mnuPomocNaInternete, &TfrmMain::mnuPomocNaInterneteClick);
    on(MenuItem::mnuIneStatneSviatkySR, &TfrmMain::mnuIneStatneSviatkySRClick);
    on(MenuItem::mnuInePamatneDniSR, &TfrmMain::mnuInePamatneDniSRClick);
    on(MenuItem::mnuIneStatneSviatkyCR, &TfrmMain::mnuIneStatneSviatkyCRClick);
    on(MenuItem::mnuIneVyznamneDniCR, &TfrmMain::mnuIneVyznamneDniCRClick);
    on(MenuItem::pmiPNaInyRok, &TfrmMain::pmiPNaInyRokClick);
    on(MenuItem::pmiPNaDnesnyDen, &TfrmMain::pmiPNaDnesnyDenClick);
    on(MenuItem::pmiPNaVelkuNoc, &TfrmMain::pmiPNaVelkuNocClick);
    on(MenuItem::pmiPNaVianoce, &TfrmMain::pmiPNaVianoceClick);
    on(MenuItem::pmiPNaSilvester, &TfrmMain::pmiPNaSilvesterClick);
    on(MenuItem::mnuRozsireneFazy, &TfrmMain::mnuRozsireneFazyClick);
    on(MenuItem::mnuSluzbyKondiciogram, &TfrmMain::mnuSluzbyKondiciogramClick);
    on(MenuItem::mnuIneHladajZnamenie, &TfrmMain::mnuIneHladajZnamenieClick);
    on(MenuItem::mnuRozsireneInfoODni, &TfrmMain::mnuRozsireneInfoODniClick);

    // The calculators, the name tools and the exports: their dialogs and steps are in ToolCommands.
    auto tool = [this](MenuItem item, void (tools::ToolCommands::*handler)(const tools::ToolContext&)) {
        connect(m_menu->action(item), &QAction::triggered, this, [this, handler] {
            // The context is made before the command runs, and the command reaches only the tools:
            // GCC's sanitizers misread a this used through a lambda nested in this one.
            const tools::ToolContext context{m_language,     m_nameCalendar,     m_clock.today(),
                                             selectedDate(), mcMain->colours(), m_holidayRules, m_paths.notesFile};
            tools::ToolCommands* commands = m_tools;
            core::runCommand(this, m_language, [&] { (commands->*handler)(context); });
        });
    };
    using T = tools::ToolCommands;
    tool(MenuItem::mnuStatistickePocetDni, &T::mnuStatistickePocetDniClick);
    tool(MenuItem::mnuStatistickePocetPracovnuchDni, &T::mnuStatistickePocetPracovnuchDniClick);
    tool(MenuItem::mnuRozsirenePrepocet, &T::mnuRozsirenePrepocetClick);
    tool(MenuItem::mnuRozsireneVypocet, &T::mnuRozsireneVypocetClick);
    tool(MenuItem::mnuIneVelkonocne, &T::mnuIneVelkonocneClick);
    tool(MenuItem::mnuIneHladajMeno, &T::mnuIneHladajMenoClick);
    tool(MenuItem::mnuIneVypisMesiac, &T::mnuIneVypisMesiacClick);
    tool(MenuItem::mnuIneVypisPismeno, &T::mnuIneVypisPismenoClick);
    tool(MenuItem::mnuSuborExportovatMena, &T::mnuSuborExportovatMenaClick);
    tool(MenuItem::mnuSuborExportIcs, &T::mnuSuborExportIcsClick);
    tool(MenuItem::mnuSuborExportMesiac, &T::mnuSuborExportMesiacClick);
    tool(MenuItem::mnuSuborExportRok, &T::mnuSuborExportRokClick);

    // The information documents, each in the interface language (the sign lists have one version).
    for (const MenuDocument& d : menuDocuments()) {
        connect(m_menu->action(d.item), &QAction::triggered, this, [this, d] {
            core::runCommand(this, m_language, [&] {
                m_info->applyLanguage(m_language == Language::Slovak);
                m_info->ShowDocument(QString::fromLatin1(d.slovak), QString::fromLatin1(d.czech));
            });
        });
    }

    // Commands whose windows the program does not have yet: shown, never pretending to work. The notes
    // commands and the switch of views belong to the large view, which enables them.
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
    return mcMain->selectedDate();
}

void TfrmMain::setSelectedDate(const QDate& day)
{
    if (!day.isValid())
        return;
    const QSignalBlocker block(mcMain);
    mcMain->setSelectedDate(day);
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

void TfrmMain::moveSelected(core::Move how)
{
    setSelectedDate(core::moveDate(selectedDate(), how, m_clock.today()));
}

void TfrmMain::pmiPNaDnesnyDenClick()
{
    setSelectedDate(m_clock.today());
}

void TfrmMain::pmiPNaVelkuNocClick()
{
    setSelectedDate(core::goodFriday(selectedDate().year()));
}

void TfrmMain::pmiPNaVianoceClick()
{
    setSelectedDate(core::christmasEve(selectedDate().year()));
}

void TfrmMain::pmiPNaSilvesterClick()
{
    setSelectedDate(core::newYearsEve(selectedDate().year()));
}

void TfrmMain::pmiPNaInyRokClick()
{
    if (!m_pnRok)
        m_pnRok = new TfrmPNRok(this);
    m_pnRok->prepare(m_language, selectedDate());
    if (m_pnRok->exec() == QDialog::Accepted)
        setSelectedDate(m_pnRok->chosenDate());
    else
        mcMainClick();
}

void TfrmMain::mnuSuborKoniecClick()
{
    close();
}

void TfrmMain::mnuMoznostiCislovatTyzdneClick()
{
    mcMain->setWeekNumbers(!mcMain->weekNumbers());
    m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->setChecked(mcMain->weekNumbers());
    fitToContent();
    SaveSettings();
}

void TfrmMain::mnuMoznostiVypisatDnesnyDenClick()
{
    mcMain->setTodayLine(!mcMain->todayLine());
    m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->setChecked(mcMain->todayLine());
    fitToContent();
    SaveSettings();
}

void TfrmMain::mnuMoznostiZakruzkovatDnesnyDenClick()
{
    mcMain->setTodayCircle(!mcMain->todayCircle());
    m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->setChecked(mcMain->todayCircle());
    SaveSettings();
}

void TfrmMain::mnuMoznostiSviatkyPodlaZakonaClick()
{
    // The check mark follows the click; the key is written at once, and only this key.
    const bool on = m_menu->action(MenuItem::mnuMoznostiSviatkyPodlaZakona)->isChecked();
    m_holidayRules = on ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;
    refreshStatusText();
    m_settings.saveLawHolidays(on);
}

void TfrmMain::mnuMoznostiCeskeMenaClick()
{
    setNameCalendar(NameCalendar::Czech);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiSlovenskeMenaClick()
{
    setNameCalendar(NameCalendar::Slovak);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiSlovenskaVPClick()
{
    setLanguage(Language::Slovak);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::mnuMoznostiCeskaVPClick()
{
    setLanguage(Language::Czech);
    mcMainClick();
    refreshStatusText();
    SaveSettings();
}

void TfrmMain::setNameCalendar(NameCalendar calendar)
{
    m_nameCalendar = calendar;
    m_menu
        ->action(calendar == NameCalendar::Slovak ? MenuItem::mnuMoznostiSlovenskeMena
                                                  : MenuItem::mnuMoznostiCeskeMena)
        ->setChecked(true);
    const QString mark = core::nameCalendarMark(calendar);
    sbMainPanel0->setText(mark);
    sbMainPanel0->setAccessibleName(mark);
    emit nameCalendarMarkChanged(mark);
}

void TfrmMain::setLanguage(Language language)
{
    // Every activation applies the settings again (the first one right after the constructor): the
    // language shown already is not written over the whole window once more.
    if (m_languageApplied && language == m_language)
        return;
    m_languageApplied = true;
    m_language = language;
    if (language == Language::Slovak)
        PSlovencina();
    else
        PCestina();
    m_menu
        ->action(language == Language::Slovak ? MenuItem::mnuMoznostiSlovenskaVP
                                              : MenuItem::mnuMoznostiCeskaVP)
        ->setChecked(true);
    applyWindowTexts();
}

void TfrmMain::PSlovencina()
{
    m_menu->applyCaptions(Language::Slovak);
}

void TfrmMain::PCestina()
{
    m_menu->applyCaptions(Language::Czech);
}

void TfrmMain::applyWindowTexts()
{
    for (QToolButton* b : tbMain->findChildren<QToolButton*>()) {
        const QString text = core::toolButtonText(m_language, b->objectName().toLatin1().constData());
        if (text.isEmpty())
            continue;
        b->setToolTip(text);
        b->setAccessibleName(text);
    }
    const bool sk = m_language == Language::Slovak;
    Application::setToolkitLanguage(sk ? QStringLiteral("sk") : QStringLiteral("cs"));
    // Month and weekday names of the calendar in the interface language.
    mcMain->setLocale(sk ? QLocale(QLocale::Slovak, QLocale::Slovakia)
                         : QLocale(QLocale::Czech, QLocale::CzechRepublic));
    using core::WindowText;
    tbMain->setAccessibleName(core::windowText(m_language, WindowText::CalendarMoves));
    mcMain->setAccessibleName(core::windowText(m_language, WindowText::Calendar));
    sbMain->setAccessibleName(core::windowText(m_language, WindowText::StatusBar));
    sbMainPanel0->setToolTip(core::windowText(m_language, WindowText::NameCalendarTip));
    m_menu->popupMenu()->setAccessibleName(core::windowText(m_language, WindowText::GoToMenu));
    if (sbMainPanel1->accessibleName().isEmpty())
        sbMainPanel1->setAccessibleName(sbMain->accessibleName());
    fitToContent();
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
    QStringList names, next;
    names.reserve(366 * 4);
    next.reserve(366 * 4);
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        for (NameCalendar calendar : {NameCalendar::Slovak, NameCalendar::Czech}) {
            for (Language language : {Language::Slovak, Language::Czech}) {
                core::DayTexts texts = core::dayTexts(day, calendar, language);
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
    setFixedSize(sizeHint());
}

void TfrmMain::LoadSettings()
{
    const core::Settings& s = m_settings.load();

    mcMain->setWeekNumbers(s.cislovatTyzdne);
    m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->setChecked(s.cislovatTyzdne);
    mcMain->setTodayLine(s.vypisatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->setChecked(s.vypisatDnesnyDen);
    mcMain->setTodayCircle(s.zakruzkovatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->setChecked(s.zakruzkovatDnesnyDen);
    m_menu->action(MenuItem::mnuMoznostiSviatkyPodlaZakona)->setChecked(s.sviatkyPodlaZakona);
    m_holidayRules = s.sviatkyPodlaZakona ? holidaylaw::RuleSet::Law : holidaylaw::RuleSet::Library;

    setNameCalendar(s.slovencina ? NameCalendar::Slovak : NameCalendar::Czech);
    setLanguage(s.pSlovencina ? Language::Slovak : Language::Czech);
    // A greeter entry that the desktop's settings removed or switched off counts as off.
    m_menu->action(MenuItem::mnuSluzbyPriSpusteni)->setChecked(greeterentry::IsOn(s.link));
    placeFrame(s);
    setStatusPeriod(s.sekundy);

    mcMain->setColours(s.monthColours());
    m_listColours = s.listColours();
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
    // A place saved on a screen that is no longer there would hide the window.
    QPoint place(s.left, s.top);
    if (!QGuiApplication::screenAt(place + QPoint(16, 16)) && !QGuiApplication::screens().isEmpty())
        place = QPoint(core::defaultSettings().left, core::defaultSettings().top);
    if (place != pos())
        move(place);
}

core::Settings TfrmMain::currentSettings() const
{
    core::Settings s = m_settings.current();
    s.cislovatTyzdne = m_menu->action(MenuItem::mnuMoznostiCislovatTyzdne)->isChecked();
    s.vypisatDnesnyDen = m_menu->action(MenuItem::mnuMoznostiVypisatDnesnyDen)->isChecked();
    s.zakruzkovatDnesnyDen = m_menu->action(MenuItem::mnuMoznostiZakruzkovatDnesnyDen)->isChecked();
    s.slovencina = m_nameCalendar == NameCalendar::Slovak;
    s.pSlovencina = m_language == Language::Slovak;
    // The greeter's start-up entry is made and removed by its own command; its path is kept as read.
    s.left = pos().x();
    s.top = pos().y();
    s.setMonthColours(mcMain->colours());
    s.setListColours(m_listColours);
    s.formType = m_largeMode;
    // The chart's check boxes once it has been open; until then as read.
    if (m_biorytmy) {
        const auto checks = m_biorytmy->checks();
        s.fyz = checks[biorhythm::Physical];
        s.psy = checks[biorhythm::Psychical];
        s.dus = checks[biorhythm::Mental];
    }
    if (m_largeViewPlace.isValid()) {
        s.bigLeft = m_largeViewPlace.x();
        s.bigTop = m_largeViewPlace.y();
        s.bigWidth = m_largeViewPlace.width();
        s.bigHeight = m_largeViewPlace.height();
    }
    return s;
}

void TfrmMain::SaveSettings()
{
    m_settings.save(currentSettings());
}

void TfrmMain::FormActivate()
{
    m_activatedOnce = true;
    LoadSettings();
    const QDate today = m_clock.today();
    mcMain->setToday(today);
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

void TfrmMain::mnuRozsireneIVStavovomRClick()
{
    if (!m_stavovy)
        m_stavovy = new TfrmStavovy(m_paths.infFile, m_settings, m_clock.today(), this);
    try {
        m_stavovy->prepare(m_language, mcMain->colours(), m_clock.today());
    } catch (const IoError& e) {
        // The dialog still opens with the whole records it could read, so that the user can mend the
        // list; its "&OK" keeps the damaged file beside the new one before it writes.
        core::showError(this, m_language, e);
    }
    if (m_stavovy->exec() != QDialog::Accepted)
        return;
    reloadStatusLine();
    if (tmrStavovy->interval() > 0)
        tmrStavovy->start();
}

void TfrmMain::mnuPomocPomocClick()
{
    if (!docs::openHelpPage(u"zorvanik", m_language == Language::Slovak))
        QMessageBox::warning(this, windowTitle(), core::windowText(m_language, core::WindowText::HelpNotOpened));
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

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_activatedOnce)
        FormActivate();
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

void TfrmMain::mnuSuborFarbyClick()
{
    if (!m_farby)
        m_farby = new TfrmFarby(this);
    const auto chosen = m_farby->run({mcMain->colours(), m_listColours}, m_language == Language::Slovak);
    if (!chosen)
        return;
    mcMain->setColours(chosen->month);
    m_listColours = chosen->list;
    SaveSettings();
}

void TfrmMain::showDocument(const QString& slovak, const QString& czech)
{
    core::runCommand(QApplication::activeModalWidget(), m_language, [&] {
        m_info->applyLanguage(m_language == Language::Slovak);
        m_info->ShowDocument(slovak, czech);
    });
}

void TfrmMain::mnuRozsireneFazyClick()
{
    if (!m_fazy) {
        m_fazy = new TfrmFazyMesiaca(m_clock.today(), this);
        m_fazy->setDocumentViewer([this](const QString& sk, const QString& cz) { showDocument(sk, cz); });
    }
    m_fazy->open(m_language == Language::Slovak, mcMain->colours());
}

void TfrmMain::mnuSluzbyKondiciogramClick()
{
    const bool first = !m_biorytmy;
    if (first) {
        m_biorytmy = new TfrmBiorytmy(m_clock, this);
        m_biorytmy->setDocumentViewer([this](const QString& sk, const QString& cz) { showDocument(sk, cz); });
        m_biorytmy->setErrorSink([this](const std::exception& e) { core::showError(m_biorytmy, m_language, e); });
    }
    // The check boxes come from the settings at the first opening; later openings keep what the user
    // chose (it is written with the settings).
    const core::Settings& s = m_settings.current();
    const TfrmBiorytmy::Checks checks = first ? TfrmBiorytmy::Checks{s.fyz, s.psy, s.dus} : m_biorytmy->checks();
    m_biorytmy->open(m_language == Language::Slovak, m_biorhythmReset, checks, mcMain->colours());
    m_biorhythmReset = false;
}

void TfrmMain::mnuIneHladajZnamenieClick()
{
    if (!m_denMes)
        m_denMes = new TfrmDenMes(m_info, this);
    m_denMes->open(selectedDate(), m_language == Language::Slovak, mcMain->colours());
}

void TfrmMain::mnuRozsireneInfoODniClick()
{
    if (!m_vybranyDen)
        m_vybranyDen = new TfrmVybranyDen(this);
    if (const auto day = m_vybranyDen->open(selectedDate(), m_language, m_nameCalendar, mcMain->colours()))
        setSelectedDate(*day);
}

void TfrmMain::showCountryDocument(docs::CountryDocument kind)
{
    m_info->applyLanguage(m_language == Language::Slovak);
    m_info->showRtf(docs::countryDocument(kind));
}

void TfrmMain::mnuSluzbyPriSpusteniClick()
{
    QAction* item = m_menu->action(MenuItem::mnuSluzbyPriSpusteni);
    const QString link = m_settings.load().link;
    const bool wasOn = greeterentry::IsOn(link);
    // The item's own check flip is undone: the mark shows what is on the disk, also after a failure.
    item->setChecked(wasOn);
    QString next;
    try {
        next = greeterentry::Toggle(link, paths::programFolder());
    } catch (const IoError& e) {
        if (!wasOn)
            throw; // the entry could not be written: the error box, and nothing changes
        QMessageBox::information(this, windowTitle(),
                                 core::greeterEntryErrorText(m_language) + QStringLiteral("\n\n") +
                                     e.text(m_language == Language::Slovak));
        return;
    }
    m_settings.saveLink(next);
    item->setChecked(!next.isEmpty());
}

void TfrmMain::mnuSluzbyUpozornitClick()
{
    // As described, a reminder that is not there brings no message.
    desktop::StartDetached(desktop::ReminderCommand(paths::programFolder()));
}

void TfrmMain::mnuSuborZmenaSysCasuClick()
{
    if (const std::optional<desktop::Command> tool = desktop::DateTimeSettingsCommand())
        desktop::StartDetached(*tool);
}

void TfrmMain::mnuPomocOProgrameClick()
{
    if (!m_prog)
        m_prog = new about::TfrmProg(this);
    m_prog->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocOPrograme));
    m_prog->exec();
}

void TfrmMain::mnuPomocOAutoroviClick()
{
    if (!m_autor)
        m_autor = new about::TfrmAutor(this);
    m_autor->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocOAutorovi));
    m_autor->exec();
}

void TfrmMain::mnuPomocNaInterneteClick()
{
    if (!m_naNete)
        m_naNete = new about::TfrmNaNete(this);
    m_naNete->applyLanguage(m_language, core::caption(m_language, MenuItem::mnuPomocNaInternete));
    m_naNete->exec();
}
