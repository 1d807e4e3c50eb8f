// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmMain: the reminder's main window. It lists the alerts, adds, removes and modifies them through the
// editor, decides whether the program starts with the computer, hides itself to the tray icon and runs
// the one-second evaluation step that brings up the pop-up. reminder.dat is written when the list
// changes and at closing, never on activation or a language change; each step first takes up what
// another program (the calendar sync) wrote to it meanwhile.
#include "platform/clock.h"
#include "reminder/alerts/alertssession.h"
#include "reminder/alerts/captions.h"
#include "reminder/alerts/options.h"
#include "reminder/alerts/remind.h"
#include "reminder/alerts/rules.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class IoError;

class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace reminder
{

class AlertsPrefetch;
class TfrmEvent;
class TfrmUdalosti;
class TNotifier;
class TTrayIcon;

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    struct Paths {
        QString DataPath;    // reminder.dat
        QString LinkPath;    // the start-up entry
        QString programPath; // the reminder's executable (the entry's target, the version record)
        QString OptionsPath; // reminder.ini; empty: the options live only for this run
    };
    // `prefetch`: the alerts file read at the program's start (alertsprefetch.h), taken when still current.
    TfrmMain(const Clock& clock, const Paths& paths, Language language, QWidget* parent = nullptr,
             AlertsPrefetch* prefetch = nullptr);
    ~TfrmMain() override;

    // How the window shows a message box; tests replace it to see what the user would be shown.
    using MessageSink = std::function<void(QMessageBox::Icon icon, const QString& text)>;
    void setMessageSink(MessageSink sink) { m_messages = std::move(sink); }

    // LoadSKLanguage, LoadCZLanguage, LoadENLanguage in one: every text of the three windows.
    void LoadLanguage(Language language);
    Language language() const { return m_language; }

    const TReminder& reminder() const { return m_alerts.list(); }
    const FiredFlags& firedFlags() const { return m_alerts.fired(); }
    // The alert editor, made when it is first needed.
    TfrmEvent* editor();
    // The pop-up of due alerts, made when it is first needed.
    TfrmUdalosti* popup();
    TTrayIcon* trayIcon() const { return ctiMain; }
    TNotifier* notifier() const { return m_notifier; }
    const Options& options() const { return m_options; }
    QTimer* timer() { return &tmrMain; }

public slots:
    void tmrMainTimer();
    // The evaluation step; AtStart for the start pass of an activation.
    void evaluationStep(bool AtStart);
    void RedrawListView();
    void FormActivate();
    void btnPridatClick();
    void btnOdobratClick();
    void btnUpravitClick();
    void btnZacatClick();
    void cbTrayClick();
    void cbCloseClick();
    void cbMinimClick();
    void cbLanguageClick();
    void CaptionButton1Click();
    void lngChange(int tag);
    void pmiHlavneOknoClick();
    void pmiPridatUdalostClick();
    void pmiKoniecClick();
    void pnlMainDblClick();
    // A later start of the program asked for the window.
    void showFromAnotherStart();
    // The machine woke from a sleep: the alerts are evaluated at once, not at the next step.
    void resumeStep();
    // pmiOznamenia: alerts also as desktop notifications, or not; stored in reminder.ini at once.
    void pmiOznameniaClick(bool on);

signals:
    // The window closed; the program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The widgets and menus (frmmainlayout.cpp).
    void buildWindow();
    void FormCreate(AlertsPrefetch* prefetch);
    void FormClose();
    // Add, remove or modify: the change is written at once, the list drawn again, and a failed write
    // told once for this change (the change waits for the next write).
    void changeList(const std::function<void()>& change);
    // Another program wrote reminder.dat: the list is drawn again, the same alert selected.
    void listReloaded(int row, const TEvent& selected);
    // The rows of the alerts, nothing selected.
    void drawRows();
    void toTray();
    int selectedRow() const;
    // `focus`: the list takes the focus too, when the window is visible.
    void selectRow(int row, bool focus = true);
    void say(QMessageBox::Icon icon, const QString& text);
    // An input or output error's whole message in the interface language.
    QString errorText(const IoError& error) const;

    const Clock& m_clock;
    Paths m_paths;
    Language m_language;
    const Captions* m_captions;
    MessageSink m_messages;

    AlertsSession m_alerts; // rmndMain and its fired flags
    bool m_inStep = false;
    bool m_activationQueued = false;
    bool m_shownOnce = false;
    // The list's contents change with each add, remove, modify and language; the redraw notes which it drew.
    quint64 m_generation = 1, m_drawnGeneration = 0;
    bool m_closed = false;
    // The rows' texts made with the early reading, for the first drawing of the list; then empty.
    std::vector<std::array<QString, 3>> m_preparedRows;
    Language m_preparedLanguage = Language::Slovak;

    QTimer tmrMain;
    QGroupBox* gbUpozornenia;
    QTreeWidget* lstvMain;
    QCheckBox* chkPCStart;
    QPushButton *btnPridat, *btnOdobrat, *btnUpravit, *btnZacat;
    QToolButton *cbClose, *cbMinim, *cbTray, *cbLanguage, *CaptionButton1;
    QMenu *ppmList, *ppmLang, *ppmMain;
    QAction *pmiPridat, *pmiOdobrat, *pmiUpravit, *pmiZacat;
    QAction *pmiSlovencina, *pmiCestina, *pmiAnglictina;
    QAction *pmiHlavneOkno, *pmiPridatUdalost, *pmiKoniec;
    QAction* pmiOznamenia;
    Options m_options;
    TNotifier* m_notifier;
    TTrayIcon* ctiMain;
    TfrmEvent* frmEvent = nullptr;
    TfrmUdalosti* frmUdalosti = nullptr;
};

} // namespace reminder
