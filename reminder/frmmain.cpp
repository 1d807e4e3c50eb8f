// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/frmmain.h"

#include "calendar/documents/helppages.h"
#include "calendar/documents/helpwindow.h"
#include "desktop/fileversion.h"
#include "desktop/shortcut.h"
#include "platform/application.h"
#include "platform/ioerror.h"
#include "platform/placement.h"
#include "reminder/alerts/alertsprefetch.h"
#include "reminder/alerts/texts.h"
#include "reminder/frmevent.h"
#include "reminder/frmudalosti.h"
#include "reminder/notifier.h"
#include "reminder/pictures.h"
#include "reminder/trayicon.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace reminder
{
namespace
{

QString withoutMnemonic(QString text) { return text.remove(u'&'); }

} // namespace

TfrmMain::TfrmMain(const Clock& clock, const Paths& paths, Language language, QWidget* parent,
                   AlertsPrefetch* prefetch)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_clock(clock), m_paths(paths),
      m_language(language), m_captions(&CaptionsOf(language)), m_alerts(clock, paths.DataPath)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf16(kWindowCaption));
    placement::centreOnFirstShow(this);

    buildWindow();

    ctiMain = new TTrayIcon(this);
    ctiMain->setObjectName(QStringLiteral("ctiMain"));
    ctiMain->setHint(QString::fromUtf16(kWindowCaption));
    ctiMain->setMenu(ppmMain);
    // The window's icon is the tray icon's resting picture, drawn once for both.
    setWindowIcon(ctiMain->picture(0));

    m_notifier = new TNotifier(this);
    if (!m_paths.OptionsPath.isEmpty())
        m_options = LoadOptions(m_paths.OptionsPath);
    pmiOznamenia->setChecked(m_options.notifications);

    connect(lstvMain, &QTreeWidget::itemDoubleClicked, this, &TfrmMain::btnUpravitClick);
    connect(lstvMain, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // ppmListPopup: the items carry the buttons' current captions.
        pmiPridat->setText(btnPridat->text());
        pmiOdobrat->setText(btnOdobrat->text());
        pmiUpravit->setText(btnUpravit->text());
        pmiZacat->setText(btnZacat->text());
        ppmList->popup(lstvMain->viewport()->mapToGlobal(at));
    });
    connect(btnPridat, &QPushButton::clicked, this, &TfrmMain::btnPridatClick);
    connect(btnOdobrat, &QPushButton::clicked, this, &TfrmMain::btnOdobratClick);
    connect(btnUpravit, &QPushButton::clicked, this, &TfrmMain::btnUpravitClick);
    connect(btnZacat, &QPushButton::clicked, this, &TfrmMain::btnZacatClick);
    connect(pmiPridat, &QAction::triggered, btnPridat, &QPushButton::click);
    connect(pmiOdobrat, &QAction::triggered, btnOdobrat, &QPushButton::click);
    connect(pmiUpravit, &QAction::triggered, btnUpravit, &QPushButton::click);
    connect(pmiZacat, &QAction::triggered, btnZacat, &QPushButton::click);
    connect(cbClose, &QToolButton::clicked, this, &TfrmMain::cbCloseClick);
    connect(cbMinim, &QToolButton::clicked, this, &TfrmMain::cbMinimClick);
    connect(cbTray, &QToolButton::clicked, this, &TfrmMain::cbTrayClick);
    connect(cbLanguage, &QToolButton::clicked, this, &TfrmMain::cbLanguageClick);
    connect(CaptionButton1, &QToolButton::clicked, this, &TfrmMain::CaptionButton1Click);
    connect(pmiHlavneOkno, &QAction::triggered, this, &TfrmMain::pmiHlavneOknoClick);
    connect(pmiPridatUdalost, &QAction::triggered, this, &TfrmMain::pmiPridatUdalostClick);
    connect(pmiKoniec, &QAction::triggered, this, &TfrmMain::pmiKoniecClick);
    connect(ctiMain, &TTrayIcon::leftClicked, this, &TfrmMain::pmiHlavneOknoClick);
    connect(pmiOznamenia, &QAction::triggered, this, &TfrmMain::pmiOznameniaClick);
    connect(m_notifier, &TNotifier::activated, this, [this] {
        if (frmUdalosti)
            frmUdalosti->requestAttention();
    });

    tmrMain.setObjectName(QStringLiteral("tmrMain"));
    tmrMain.setInterval(1000);
    connect(&tmrMain, &QTimer::timeout, this, &TfrmMain::tmrMainTimer);

    LoadLanguage(language);
    FormCreate(prefetch);
}

TfrmMain::~TfrmMain() { delete frmUdalosti; }

void TfrmMain::say(QMessageBox::Icon icon, const QString& text)
{
    if (m_messages) {
        m_messages(icon, text);
        return;
    }
    QMessageBox box(icon, QString::fromUtf16(kWindowCaption), text, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setTextFormat(Qt::PlainText); // file names and messages are never markup
    box.exec();
}

QString TfrmMain::errorText(const IoError& error) const
{
    // The reason in the interface language, as the other programs' error boxes give it.
    return m_language == Language::English ? error.message() : error.text(m_language == Language::Slovak);
}

void TfrmMain::FormCreate(AlertsPrefetch* prefetch)
{
    try {
        std::optional<AlertsPrefetch::Read> read;
        if (prefetch && prefetch->path() == m_paths.DataPath)
            read = prefetch->take();
        if (read) {
            m_alerts.load(std::move(read->list), read->stamp);
            m_preparedRows = std::move(read->rows);
            m_preparedLanguage = read->language;
        } else {
            m_alerts.load();
        }
    } catch (const IoError& e) {
        // The list stays empty, and no change overwrites the file without reading it whole first.
        QTimer::singleShot(0, this, [this, message = errorText(e)] { say(QMessageBox::Critical, message); });
    }
    tmrMain.start();
    RedrawListView();
}

void TfrmMain::LoadLanguage(Language language)
{
    m_language = language;
    const Captions& c = CaptionsOf(language);
    m_captions = &c;
    btnPridat->setText(c.btnPridat);
    btnOdobrat->setText(c.btnOdobrat);
    btnUpravit->setText(c.btnUpravit);
    btnZacat->setText(c.btnZacat);
    gbUpozornenia->setTitle(c.gbUpozornenia);
    lstvMain->setHeaderLabels({c.columnDay, c.columnTime, c.columnMessage});
    lstvMain->setAccessibleName(c.gbUpozornenia);
    chkPCStart->setText(c.chkPCStart);
    pmiSlovencina->setText(c.pmiSlovencina);
    pmiCestina->setText(c.pmiCestina);
    pmiAnglictina->setText(c.pmiAnglictina);
    pmiOznamenia->setText(c.pmiOznamenia);
    const std::pair<QToolButton*, const QString*> tips[] = {{cbClose, &c.tipClose},
                                                           {cbMinim, &c.tipMinimise},
                                                           {cbTray, &c.tipTray},
                                                           {cbLanguage, &c.tipLanguage},
                                                           {CaptionButton1, &c.tipHelp}};
    for (const auto& [button, tip] : tips) {
        button->setToolTip(*tip);
        button->setAccessibleName(*tip);
    }
    if (frmEvent)
        frmEvent->applyCaptions(c);
    if (frmUdalosti)
        frmUdalosti->applyCaptions(c);
}

bool TfrmMain::event(QEvent* event)
{
    // The activation steps run after the activation itself: the start pass may open the modal pop-up.
    // The first showing counts as an activation also where the desktop does not activate a new window.
    const bool firstShow = event->type() == QEvent::Show && !m_shownOnce;
    if (firstShow)
        m_shownOnce = true;
    if ((event->type() == QEvent::WindowActivate || firstShow) && !m_activationQueued) {
        m_activationQueued = true;
        QTimer::singleShot(0, this, &TfrmMain::FormActivate);
    }
    return QWidget::event(event);
}

void TfrmMain::FormActivate()
{
    m_activationQueued = false;
    if (m_closed)
        return;
    // The start-up box first: the start pass below may keep a pop-up open over the window.
    chkPCStart->setChecked(readStartupEntry(m_paths.LinkPath).isOn());
    evaluationStep(true);
    // The list shows what the latest redraw drew; it is drawn again only when that has changed (a
    // redraw of the same rows would only move the selection to the last row).
    if (m_drawnGeneration != m_generation)
        RedrawListView();
}

void TfrmMain::tmrMainTimer() { evaluationStep(false); }

void TfrmMain::evaluationStep(bool AtStart)
{
    if (m_inStep || m_closed)
        return;
    m_inStep = true;
    tmrMain.stop();
    // What another program wrote to the file first: an alert it brought is due in this very pass.
    std::optional<IoError> unreadable;
    const int row = selectedRow();
    const TEvent selected = m_alerts.list().GetEvent(row);
    if (m_alerts.refresh(&unreadable))
        listReloaded(row, selected);
    if (unreadable)
        QTimer::singleShot(0, this, [this, message = errorText(*unreadable)] { say(QMessageBox::Critical, message); });
    const PendingMessages pending = m_alerts.pass(m_clock.now(), AtStart);
    if (!pending.isEmpty()) {
        // The notification first: it must not wait for the pop-up, which waits for the user.
        if (m_options.notifications)
            m_notifier->notify(QString::fromUtf16(kWindowCaption), pending, m_captions->notificationAction);
        TfrmUdalosti* dialog = popup();
        dialog->setMessages(pending);
        dialog->exec();
        m_notifier->withdraw();
    }
    if (!m_closed)
        tmrMain.start();
    m_inStep = false;
}

void TfrmMain::RedrawListView()
{
    drawRows();
    // lstvMainChange: the list's new rows leave the last one selected.
    if (const int rows = lstvMain->topLevelItemCount(); rows > 0)
        selectRow(rows - 1);
}

void TfrmMain::drawRows()
{
    m_drawnGeneration = m_generation;
    lstvMain->setUpdatesEnabled(false);
    lstvMain->clear();
    const std::vector<TEvent>& events = m_alerts.list().events();
    // The texts made at the start are those of these very alerts: the list has not changed since.
    std::vector<std::array<QString, 3>> prepared = std::move(m_preparedRows);
    m_preparedRows.clear();
    const bool usePrepared = prepared.size() == events.size() && m_preparedLanguage == m_language;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(events.size()));
    for (size_t i = 0; i < events.size(); ++i) {
        const std::array<QString, 3> texts = usePrepared ? std::move(prepared[i]) : RowTexts(events[i], m_language);
        auto* row = new QTreeWidgetItem;
        for (int column = 0; column < 3; ++column)
            row->setText(column, texts[size_t(column)]); // an item's text is plain text
        rows += row;
    }
    lstvMain->addTopLevelItems(rows);
    for (int column = 0; column < 2; ++column)
        lstvMain->resizeColumnToContents(column);
    lstvMain->setUpdatesEnabled(true);
}

int TfrmMain::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lstvMain->selectedItems();
    return selected.isEmpty() ? -1 : lstvMain->indexOfTopLevelItem(selected.first());
}

void TfrmMain::selectRow(int row, bool focus)
{
    QTreeWidgetItem* item = lstvMain->topLevelItem(row);
    if (!item)
        return;
    lstvMain->setCurrentItem(item);
    item->setSelected(true);
    if (focus && isVisible())
        lstvMain->setFocus();
}

void TfrmMain::changeList(const std::function<void()>& change)
{
    std::optional<IoError> failure;
    try {
        change();
    } catch (const IoError& e) {
        failure = e;
    }
    ++m_generation;
    RedrawListView();
    if (failure)
        say(QMessageBox::Critical, errorText(*failure));
}

void TfrmMain::listReloaded(int row, const TEvent& selected)
{
    ++m_generation;
    // Not the last row, as after the user's own change: the alert that was selected stays selected,
    // and the focus stays where it was.
    drawRows();
    if (row >= 0)
        selectRow(m_alerts.indexOf(selected, row), false);
}

TfrmUdalosti* TfrmMain::popup()
{
    // Not at start either: most starts show no alert before the window is in the tray.
    if (!frmUdalosti) {
        frmUdalosti = new TfrmUdalosti(ctiMain); // a window of its own: it comes up also while this one is in the tray
        frmUdalosti->applyCaptions(*m_captions);
    }
    return frmUdalosti;
}

TfrmEvent* TfrmMain::editor()
{
    // Not at start: the editor's fields cost the start as much as the list.
    if (!frmEvent) {
        frmEvent = new TfrmEvent(m_clock, this);
        frmEvent->applyCaptions(*m_captions);
    }
    return frmEvent;
}

void TfrmMain::btnPridatClick()
{
    TfrmEvent* dialog = editor();
    dialog->setWindowTitle(m_captions->addTitle);
    dialog->PrepareNewEvent();
    if (dialog->exec() != QDialog::Accepted)
        return;
    const TEvent E = dialog->BuildEvent(TEvent{});
    changeList([&] { m_alerts.add(E); });
}

void TfrmMain::btnOdobratClick()
{
    const int r = selectedRow();
    if (r < 0) {
        say(QMessageBox::Warning, m_captions->noSelection);
        return;
    }
    changeList([&] { m_alerts.remove(r); });
    lstvMain->clearSelection();
    if (lstvMain->topLevelItemCount() > r)
        selectRow(r);
    else if (lstvMain->topLevelItemCount() > 0)
        selectRow(r - 1);
    else
        lstvMain->setCurrentItem(nullptr);
    if (isVisible())
        lstvMain->setFocus();
}

void TfrmMain::btnUpravitClick()
{
    const int r = selectedRow();
    if (r < 0) {
        say(QMessageBox::Warning, m_captions->noSelection);
        return;
    }
    TfrmEvent* dialog = editor();
    dialog->setWindowTitle(m_captions->modifyTitle);
    dialog->PrepareNewEvent();
    const TEvent stored = m_alerts.list().GetEvent(r);
    dialog->LoadEvent(stored);
    // While the editor is open another program may write the file: the alert is found again by what
    // it holds, wherever it is then (or added, when that program changed or removed it meanwhile).
    TEvent shown = stored;
    if (dialog->exec() == QDialog::Accepted) {
        shown = dialog->BuildEvent(stored);
        changeList([&] { m_alerts.replace(stored, r, shown); });
    }
    selectRow(m_alerts.indexOf(shown, r));
    if (isVisible())
        lstvMain->setFocus();
}

void TfrmMain::toTray()
{
    // Without a tray the window would hide into nothing: it is minimised instead.
    if (!ctiMain->available()) {
        showMinimized();
        return;
    }
    ctiMain->show();
    ctiMain->setCycling(false);
    ctiMain->setImage(0);
    hide();
}

void TfrmMain::btnZacatClick() { toTray(); }

void TfrmMain::cbTrayClick() { toTray(); }

void TfrmMain::pmiHlavneOknoClick()
{
    ctiMain->hide();
    showNormal();
    raise();
    activateWindow();
}

void TfrmMain::showFromAnotherStart() { pmiHlavneOknoClick(); }

void TfrmMain::resumeStep()
{
    // Queued: the step may open the modal pop-up, which must not run inside the bus's dispatch.
    QTimer::singleShot(0, this, [this] { evaluationStep(false); });
}

void TfrmMain::pmiOznameniaClick(bool on)
{
    m_options.notifications = on;
    if (m_paths.OptionsPath.isEmpty())
        return;
    try {
        SaveOptions(m_paths.OptionsPath, m_options);
    } catch (const IoError& e) {
        say(QMessageBox::Critical, errorText(e));
    }
}

void TfrmMain::pmiPridatUdalostClick() { btnPridatClick(); }

void TfrmMain::pmiKoniecClick()
{
    ctiMain->hide();
    close();
}

void TfrmMain::cbCloseClick() { close(); }

void TfrmMain::cbMinimClick() { showMinimized(); }

void TfrmMain::cbLanguageClick()
{
    const QList<QAction*> items{pmiSlovencina, pmiCestina, pmiAnglictina};
    for (QAction* item : items)
        item->setChecked(item->data().toInt() == int(m_language));
    ppmLang->popup(cbLanguage->mapToGlobal(QPoint(0, cbLanguage->height())));
}

void TfrmMain::lngChange(int tag)
{
    ++m_generation;
    LoadLanguage(tag == 1 ? Language::Czech : tag == 2 ? Language::English : Language::Slovak);
    // Qt's own texts (the context menus of the text fields and the help window, the message boxes'
    // buttons) follow the language chosen here as well.
    Application::setToolkitLanguage(m_language == Language::Czech    ? QStringLiteral("cs")
                                    : m_language == Language::English ? QStringLiteral("en")
                                                                      : QStringLiteral("sk"));
    RedrawListView();
}

void TfrmMain::CaptionButton1Click()
{
    // The help pages are Slovak and Czech; English readers get the Slovak one.
    if (!docs::showHelpPage(u"reminder", m_language != Language::Czech, this))
        say(QMessageBox::Warning, pick(kHelpNotOpened, m_language));
}

void TfrmMain::pnlMainDblClick()
{
    TrsFileVersion version;
    version.Load(m_paths.programPath);
    say(QMessageBox::Information, VersionMessage(version));
}

void TfrmMain::FormClose()
{
    m_closed = true;
    tmrMain.stop();
    if (m_alerts.unsaved()) {
        try {
            m_alerts.saveIfUnsaved();
        } catch (const IoError& e) {
            say(QMessageBox::Critical, errorText(e));
        }
    }
    if (chkPCStart->isChecked()) {
        TShortCut s;
        s.Path = m_paths.programPath;
        s.WorkingDirectory = QFileInfo(m_paths.programPath).absolutePath();
        s.Description = QString::fromUtf16(kWindowCaption);
        s.Comment = QStringLiteral("Recurring alerts on set days and times, from the notification area");
        s.CommentSk = QStringLiteral("Opakované upozornenia v zvolené dni a časy, z oblasti oznámení");
        s.CommentCs = QStringLiteral("Opakovaná upozornění ve zvolené dny a časy, z oznamovací oblasti");
        s.IconLocation = QStringLiteral("sk.zorvanik.Reminder"); // the icon the package installs
        try {
            CreateShortcut(s, m_paths.LinkPath);
        } catch (const IoError& e) {
            say(QMessageBox::Critical, m_captions->startupEntryNotWritten + u'\n' + errorText(e));
        }
    } else {
        try {
            deleteStartupEntry(m_paths.LinkPath);
        } catch (const IoError& e) {
            say(QMessageBox::Critical, m_captions->startupEntryNotDeleted + u'\n' + errorText(e));
        }
    }
    try {
        TReminder::RemoveFileIfEmpty(m_paths.DataPath);
    } catch (const IoError& e) {
        say(QMessageBox::Critical, errorText(e));
    }
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    // btnZacat is the default button: Enter that no control takes presses it, as in a dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        btnZacat->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!m_closed)
        FormClose();
    ctiMain->hide();
    event->accept();
    emit closed();
}

} // namespace reminder
