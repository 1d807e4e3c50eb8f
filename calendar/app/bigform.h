// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The large view: the second face of the program. A resizable window lists every day of one month in
// rows (note symbol, weekday, date, names; colours for odd and even days, bold weekends, the holiday
// colour) and shows the selected day's private and business note below. It shows the main window's
// menu (the same actions, so check marks and enabled states agree), carries out the notes commands of
// that menu and of its list's context menu, and the switch of views.
//
// It works on the main window only through its public face: the selected day (each window sets the
// other's), the language, the name calendar, the list colours, the status texts and the settings. It
// owns the program's notes session: notes.dat is read when the view becomes active and before any
// notes command, and written after every change.
#include "calendar/app/daylistview.h"
#include "calendar/app/navigation.h"
#include "calendar/notes/daylist.h"
#include "calendar/notes/notessession.h"
#include "namedays/calendarkinds.h"
#include "platform/clock.h"

#include <QDate>
#include <QListView>
#include <QList>
#include <QMainWindow>
#include <QStyledItemDelegate>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class TfrmDelNotes;
class TfrmExpNotes;
class TfrmImpNotes;
class TfrmMain;
class TfrmPrepisat;
class TfrmSetNote;

class TfrmBig : public QMainWindow
{
    Q_OBJECT
public:
    TfrmBig(TfrmMain& main, const Clock& clock, QString notesFile, QWidget* parent = nullptr);
    ~TfrmBig() override;

    // Place and size from the settings (a place on no screen gives the default place).
    void placeFromSettings();

    QDate CurrentDate() const { return m_current; }
    NotesSession& session() { return m_session; }
    notes::DayListModel* model() const { return m_model; }

    // Rebuilds the rows of the shown month; shows the notes of the current day.
    void RefreshListBox();
    void WriteNotesToMemos();
    // The activation steps: caption, notes.dat read again, the main window's day and settings. They run
    // when the window is shown and when the program becomes active again from another application.
    void FormActivate();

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
    QToolButton* tbPrepnut;
    notes::TDayList* lbCal;
    QSplitter* splitter;
    QWidget* Panel1;
    QPlainTextEdit* memSukromna;
    QPlainTextEdit* memSluzobna;
    QStatusBar* sbMainBig;
    QLabel* sbMainBigPanel0; // "SK" / "CZ"
    QLabel* sbMainBigPanel1; // the status-line information
    QMenu* ppmListBox;
    QAction* ppmiUpravit;
    QAction* ppmiImportovat;
    QAction* ppmiExportovat;
    QAction* ppmiZmazat;

    TfrmSetNote* frmSetNote() const { return m_setNote; }
    TfrmPrepisat* frmPrepisat() const { return m_prepisat; }
    TfrmImpNotes* frmImpNotes() const { return m_impNotes; }
    TfrmExpNotes* frmExpNotes() const { return m_expNotes; }
    TfrmDelNotes* frmDelNotes() const { return m_delNotes; }

public slots:
    void ppmiUpravitClick();
    void mnuSuborImportPoznamokClick();
    void mnuSuborExportPoznamokClick();
    void mnuSuborZmazatPoznamkyClick();
    void mnuRozsireneVelkyRezimClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildToolbar();
    void fitCommandButtons();
    // Shows the status text (kept whole as the panel's tooltip) cut to the panel's width.
    void elideStatusText();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildCentral();
    void connectMenu();
    void moveCurrent(core::Move move);
    // Makes the day the current one, in both windows, and shows it.
    void setCurrent(const QDate& day);
    void showCurrent();
    void mainDateChanged(const QDate& day);
    void lbCalClick(int row);
    void popupListMenu(const QPoint& at);
    void applicationStateChanged(Qt::ApplicationState state);
    // The main window's colours and language for the rows.
    void applyMainSettings();
    // Writes what is waiting; an error is shown. False when something could not be written.
    bool saveNotes();
    void showError(const std::exception& error);
    // Runs a notes dialog and shows the list again after it, whatever its result.
    template <class Dialog> void runSpanDialog(Dialog*& dialog);

    TfrmMain& m_main;
    const Clock& m_clock;
    NotesSession m_session;
    notes::DayListModel* m_model;
    QDate m_current;
    bool m_moving = false;
    bool m_activatedOnce = false;
    bool m_mainActivated = false; // the main window's own activation steps ran once
    bool m_leftProgram = false;
    bool m_closeFailed = false;

    TfrmSetNote* m_setNote = nullptr;
    TfrmPrepisat* m_prepisat = nullptr;
    TfrmImpNotes* m_impNotes = nullptr;
    TfrmExpNotes* m_expNotes = nullptr;
    TfrmDelNotes* m_delNotes = nullptr;
    QList<QToolButton*> m_commandButtons;
    int m_widthWithCaptions = 0; // the bar's width with the command captions shown; 0: to be measured
    QString m_measuredCaption;   // a command caption when the bar was measured
};
