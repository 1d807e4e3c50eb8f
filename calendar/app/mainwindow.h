// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the toolbar of moves, the month calendar, the names of the selected day and the
// next, the status bar with the name calendar and the rotating status line, the main menu and the
// calendar's pop-up menu. It owns the program's settings store while it runs: the settings are read
// from zorvanik.ini each time the program becomes active, and written when the user changes one in
// the menu and when the window closes.
#include "calendar/dialogs/menuitems.h"
#include "calendar/app/navigation.h"
#include "calendar/documents/countrydocuments.h"
#include "calendar/settings/calendarcolours.h"
#include "calendar/settings/settings.h"
#include "calendar/status/informacie.h"
#include "calendar/status/statusline.h"
#include "namedays/calendarkinds.h"
#include "platform/clock.h"
#include "rules/lawholidays.h"

#include <QDate>
#include <QLocale>
#include <QMainWindow>
#include <QPoint>
#include <QRect>

class QFrame;
class QLabel;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
namespace about
{
class TfrmAutor;
class TfrmNaNete;
class TfrmProg;
} // namespace about
class TfrmBiorytmy;
class TfrmDenMes;
class TfrmFarby;
class TfrmFazyMesiaca;
class TfrmInfo;
class TfrmPNRok;
class TfrmStavovy;
class TfrmVybranyDen;
class TMainMenu;
class TMonthCalendar;
namespace tools
{
class CalculatorCommands;
class ExportCommands;
class NameCommands;
} // namespace tools

// Where the main window keeps its files.
struct MainPaths {
    QString settingsFile; // zorvanik.ini
    QString infFile;      // inf.dat
    QString notesFile;    // notes.dat, read by the iCalendar export; empty: no notes
    QString dataFolder;   // made at start when missing; empty: left alone (tests)
    static MainPaths standard();
};

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    TfrmMain(const Clock& clock, MainPaths paths, QWidget* parent = nullptr);
    ~TfrmMain() override;

    QDate selectedDate() const;
    // Makes the day the selected one and refreshes the day texts (also for other windows and dialogs
    // that move the main window's day).
    void setSelectedDate(const QDate& day);

    Language language() const { return m_language; }
    NameCalendar nameCalendar() const { return m_nameCalendar; }
    // The holidays the working-day counts take: the library's tables, or the law of each year when the
    // user turned "Sviatky podľa zákona platného v danom roku" on.
    holidaylaw::RuleSet holidayRules() const { return m_holidayRules; }
    bool largeMode() const { return m_largeMode; }
    // The switch of views sets the flag; the large view tells its place and size, which the settings
    // save writes with the flag (until then they are kept as read).
    void setLargeMode(bool large) { m_largeMode = large; }
    void setLargeViewPlace(const QRect& place) { m_largeViewPlace = place; }
    // Set by every activation; the biorhythm chart resets its dates when it next opens and clears it.
    bool biorhythmResetMark() const { return m_biorhythmReset; }
    void clearBiorhythmResetMark() { m_biorhythmReset = false; }

    TMainMenu* mainMenu() const { return m_menu; }
    // The one owner of zorvanik.ini, shared with the windows that read or write settings.
    core::SettingsStore& settingsStore() { return m_settings; }
    // The whole text of panel 1 (the panel shows it shortened when it is too long).
    const QString& statusText() const { return m_statusText; }
    // The large view's list colours (the month calendar keeps its own five).
    const tools::ListColours& listColours() const { return m_listColours; }

    // The settings read from the file and applied; the settings collected from the windows and written.
    void LoadSettings();
    void SaveSettings();
    // The settings save of a main window that closes, with its failure told over `over`. False when the
    // file could not be written (the user may make room and close again). A settings file that cannot be
    // read is never replaced, so that the keys it holds are not lost, and no second try changes that:
    // true, with the reason told once in this run.
    bool saveSettingsOnClose(QWidget* over);
    // What the settings save would write now.
    core::Settings currentSettings() const;

    // The activation steps: settings, today, status line. They run when the program becomes active
    // from another application (and when the window is first shown), not when one of the program's
    // own dialogs closes.
    void FormActivate();

    // The menu captions of one language; nothing else changes.
    void PSlovencina();
    void PCestina();

    // Controls, named as the window's design names them.
    QToolBar* tbMain;
    QToolButton* tbPrevYear;
    QToolButton* tbPrevMonth;
    QToolButton* tbPrevWeek;
    QToolButton* tbPrevDay;
    QToolButton* tbDnes;
    QToolButton* tbNextDay;
    QToolButton* tbNextWeek;
    QToolButton* tbNextMonth;
    QToolButton* tbNextYear;
    QToolButton* ToolButton1;
    // Made with the window, or, in a start in the large view, when the window is first shown (with the
    // menu bar): until then null, and the window keeps what the calendar is to show.
    TMonthCalendar* mcMain = nullptr;
    QLabel* stMain = nullptr;
    QLabel* stTomorow = nullptr;
    QStatusBar* sbMain;
    QLabel* sbMainPanel0; // "SK" / "CZ"
    QLabel* sbMainPanel1; // the status-line information
    QTimer* tmrStavovy;

    TfrmPNRok* frmPNRok() const { return m_pnRok; }
    TfrmStavovy* frmStavovy() const { return m_stavovy; }
    TfrmInfo* frmInfo() const { return m_info; } // null until a result or a document was first shown
    TfrmFarby* frmFarby() const { return m_farby; }
    TfrmFazyMesiaca* frmFazyMesiaca() const { return m_fazy; }
    TfrmBiorytmy* frmBiorytmy() const { return m_biorytmy; }
    TfrmDenMes* frmDenMes() const { return m_denMes; }
    TfrmVybranyDen* frmVybranyDen() const { return m_vybranyDen; }
    // The commands of the calculators, the name tools and the exports, with their dialogs.
    tools::CalculatorCommands* calculatorCommands() const { return m_calculators; }
    tools::NameCommands* nameCommands() const { return m_names; }
    tools::ExportCommands* exportCommands() const { return m_exports; }

signals:
    // The day texts were refreshed for this day (the large view follows the selected day).
    void selectedDateChanged(const QDate& day);
    // Panel 1 of the status bars: the main window's and the large view's show the same text.
    void statusTextChanged(const QString& text);
    // Panel 0 of the status bars: "SK" or "CZ".
    void nameCalendarMarkChanged(const QString& mark);

public slots:
    void mcMainClick();
    void mcMainDblClick();
    void tbPrevYearClick() { moveSelected(core::Move::PrevYear); }
    void tbPrevMonthClick() { moveSelected(core::Move::PrevMonth); }
    void tbPrevWeekClick() { moveSelected(core::Move::PrevWeek); }
    void tbPrevDayClick() { moveSelected(core::Move::PrevDay); }
    void tbDnesClick() { moveSelected(core::Move::Today); }
    void tbNextDayClick() { moveSelected(core::Move::NextDay); }
    void tbNextWeekClick() { moveSelected(core::Move::NextWeek); }
    void tbNextMonthClick() { moveSelected(core::Move::NextMonth); }
    void tbNextYearClick() { moveSelected(core::Move::NextYear); }
    void pmiPNaDnesnyDenClick();
    void pmiPNaVelkuNocClick();
    void pmiPNaVianoceClick();
    void pmiPNaSilvesterClick();
    void pmiPNaInyRokClick();
    void mnuSuborKoniecClick();
    void mnuMoznostiCislovatTyzdneClick();
    void mnuMoznostiVypisatDnesnyDenClick();
    void mnuMoznostiZakruzkovatDnesnyDenClick();
    void mnuMoznostiSviatkyPodlaZakonaClick();
    void mnuMoznostiCeskeMenaClick();
    void mnuMoznostiSlovenskeMenaClick();
    void mnuMoznostiSlovenskaVPClick();
    void mnuMoznostiCeskaVPClick();
    void mnuRozsireneIVStavovomRClick();
    void mnuPomocPomocClick();
    void tmrStavovyTimer();
    void mnuSuborFarbyClick();
    void mnuSluzbyPriSpusteniClick();
    void mnuSluzbyUpozornitClick();
    void mnuSuborZmenaSysCasuClick();
    void mnuPomocOProgrameClick();
    void mnuPomocOAutoroviClick();
    void mnuPomocNaInterneteClick();
    void mnuRozsireneFazyClick();
    void mnuSluzbyKondiciogramClick();
    void mnuIneHladajZnamenieClick();
    void mnuRozsireneInfoODniClick();
    // The country documents of the rules library.
    void mnuIneStatneSviatkySRClick() { showCountryDocument(docs::CountryDocument::StatneSviatkySR); }
    void mnuInePamatneDniSRClick() { showCountryDocument(docs::CountryDocument::PamatneDniSR); }
    void mnuIneStatneSviatkyCRClick() { showCountryDocument(docs::CountryDocument::StatneSviatkyCR); }
    void mnuIneVyznamneDniCRClick() { showCountryDocument(docs::CountryDocument::VyznamneDniCR); }

    // Reads inf.dat and the period again and starts the rotation from the day-of-year text.
    void reloadStatusLine();

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A new desktop palette (a dark theme switched on): the day lines take a readable colour again.
    void changeEvent(QEvent* event) override;

private:
    // What the month calendar shows, kept also while it is not made.
    struct CalendarState {
        QDate today;
        QDate selected;
        bool weekNumbers = false;
        bool todayLine = true;
        bool todayCircle = true;
        tools::MonthColours colours;
        QLocale locale;
        QString accessibleName;
    };

    void buildToolbar();
    void buildCentral();
    void makeMenuBar();
    // Makes the month calendar in its panel, with what the window kept for it.
    void makeCalendar();
    void setCalendarToday(const QDate& today);
    void setWeekNumbers(bool on);
    void setTodayLine(bool on);
    void setTodayCircle(bool on);
    void setMonthColours(const tools::MonthColours& colours);
    void colourDayLines();
    void connectMenu();
    // One menu item to its handler, through the command helper.
    void onCommand(MenuItem item, void (TfrmMain::*handler)());
    // Each group's commands (navigationcommands.cpp, optionscommands.cpp, skycommands.cpp,
    // desktopcommands.cpp); the calculators', name tools' and exports' command objects, registered from
    // their own lists (toolcommands.cpp).
    void connectNavigationCommands();
    void connectOptionsCommands();
    void connectSkyCommands();
    void connectDesktopCommands();
    void connectToolCommands();
    void moveSelected(core::Move how);
    void setNameCalendar(NameCalendar calendar);
    void setLanguage(Language language);
    void setStatusText(const QString& text);
    // The status-line timer's period from the setting Stavovy/Sekundy; a period of 0 stops the timer.
    void setStatusPeriod(int seconds);
    // Reads inf.dat again and starts the rotation from the day-of-year text. Throws IoError as
    // TInformacie::LoadFromFile does.
    void restartRotation();
    // Writes the text panel 1 shows again in the current language and name calendar.
    void refreshStatusText();
    void applyWindowTexts();
    void fitToContent();
    // Puts the window's frame (not its client area) at the place of the settings.
    void placeFrame(const core::Settings& settings);
    // The width that the longest day texts need in the day lines' fonts.
    int dayLineWidth() const;
    void applicationStateChanged(Qt::ApplicationState state);
    void showCountryDocument(docs::CountryDocument kind);
    // An information document over the dialog that asked for it (the phases window, the chart).
    void showDocument(const QString& slovak, const QString& czech);
    // The result window, which shows every result and document.
    TfrmInfo& info();

    const Clock& m_clock;
    MainPaths m_paths;
    // The keys without a window yet are kept as read and written back unchanged by the settings save.
    core::SettingsStore m_settings;
    TMainMenu* m_menu;
    QFrame* m_panel = nullptr;
    CalendarState m_calendar;
    bool m_statusToRefit = false; // the calendar was made as the window was first shown
    int m_dayLineWidth = 0; // measured on the first fit

    Language m_language = Language::Slovak;
    bool m_languageApplied = false; // the captions of m_language are on screen
    NameCalendar m_nameCalendar = NameCalendar::Slovak;
    holidaylaw::RuleSet m_holidayRules = holidaylaw::RuleSet::Library;
    bool m_largeMode = false;
    QRect m_largeViewPlace;
    bool m_biorhythmReset = false;
    tools::ListColours m_listColours;

    TInformacie m_informacie;
    statusline::Rotation m_rotation;
    QString m_statusText;
    // What panel 1 shows: the day-of-year text of a double click or the rotation's text, for this day.
    bool m_statusIsDoubleClick = false;
    QDate m_statusDay;

    bool m_activatedOnce = false;
    bool m_dataFolderChecked = false;
    bool m_leftProgram = false;
    bool m_saveFailed = false; // the last close could not write the settings file
    // The settings file's read failure last told (its English message); empty once the file was read.
    QString m_reportedSettingsFailure;
    // The stored place the window last took or wrote (none before the first activation).
    std::optional<QPoint> m_placeTaken;

    TfrmPNRok* m_pnRok = nullptr;
    TfrmStavovy* m_stavovy = nullptr;
    TfrmInfo* m_info = nullptr;
    TfrmFarby* m_farby = nullptr;
    tools::CalculatorCommands* m_calculators = nullptr;
    tools::NameCommands* m_names = nullptr;
    tools::ExportCommands* m_exports = nullptr;
    about::TfrmProg* m_prog = nullptr;
    about::TfrmAutor* m_autor = nullptr;
    about::TfrmNaNete* m_naNete = nullptr;
    TfrmFazyMesiaca* m_fazy = nullptr;
    TfrmBiorytmy* m_biorytmy = nullptr;
    TfrmDenMes* m_denMes = nullptr;
    TfrmVybranyDen* m_vybranyDen = nullptr;
};
