// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/bigform.h"

#include "calendar/app/captions.h"
#include "calendar/app/glyphs.h"
#include "calendar/app/mainmenu.h"
#include "calendar/app/mainwindow.h"
#include "calendar/dialogs/command.h"
#include "calendar/notes/noteicons.h"
#include "calendar/notes/notesdialogs.h"
#include "calendar/notes/notetexts.h"
#include "calendar/notes/prepisat.h"
#include "calendar/notes/setnote.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "platform/ioerror.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QActionEvent>
#include <QToolBar>
#include <QToolButton>
#include <QHBoxLayout>

namespace notes
{

void DayListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QColor back = selected ? option.palette.color(QPalette::Highlight)
                                 : index.data(Qt::BackgroundRole).value<QColor>();
    const QColor ink = selected ? option.palette.color(QPalette::HighlightedText)
                                : index.data(Qt::ForegroundRole).value<QColor>();
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, back);
    const auto symbol = NoteSymbol(index.data(DayListModel::SymbolRole).toInt());
    if (symbol != NoteSymbol::None)
        p->drawPixmap(QPoint(r.left() + 2, r.top()), noteSymbolPixmap(symbol));
    p->setFont(index.data(Qt::FontRole).value<QFont>());
    p->setPen(ink);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    p->drawText(QRect(r.left() + 25, r.top(), 75, r.height()), flags,
                index.data(DayListModel::WeekdayRole).toString());
    p->drawText(QRect(r.left() + 100, r.top(), 120, r.height()), flags,
                index.data(DayListModel::DateTextRole).toString());
    p->drawText(QRect(r.left() + 220, r.top(), std::max(0, r.width() - 220), r.height()), flags,
                index.data(DayListModel::NamesRole).toString());
    if (option.state & QStyle::State_HasFocus && selected) {
        p->setPen(QPen(ink, 1, Qt::DotLine));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

QSize DayListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), kRowHeight};
}

void TDayList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && (mods & Qt::ShiftModifier))) {
        const QModelIndex current = currentIndex();
        const QRect row = current.isValid() ? visualRect(current) : QRect(0, 0, width(), 0);
        emit customContextMenuRequested(row.center());
        event->accept();
        return;
    }
    std::optional<core::Move> move;
    switch (key) {
    case Qt::Key_Up: move = core::Move::PrevDay; break;
    case Qt::Key_Down: move = core::Move::NextDay; break;
    case Qt::Key_PageUp: move = core::Move::PrevWeek; break;
    case Qt::Key_PageDown: move = core::Move::NextWeek; break;
    case Qt::Key_Left: move = core::Move::PrevMonth; break;
    case Qt::Key_Right: move = core::Move::NextMonth; break;
    case Qt::Key_Home: move = core::Move::Today; break;
    case Qt::Key_Minus:
        if (mods & Qt::KeypadModifier)
            move = core::Move::PrevYear;
        break;
    case Qt::Key_Plus:
        if (mods & Qt::KeypadModifier)
            move = core::Move::NextYear;
        break;
    default: break;
    }
    if (move)
        emit moveRequested(*move);
    // Every other key is consumed too: the list has no typing search and no other moves.
    event->accept();
}

void TDayList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!at.isValid()) {
        clearSelection();
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit rowClicked(at.row());
}

} // namespace notes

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
// the action's icon, or none, back at each change of the action).
class CommandButton : public QToolButton
{
public:
    CommandButton(QToolBar* bar, QAction* action, const QIcon& picture) : QToolButton(bar), m_picture(picture)
    {
        setAutoRaise(true);
        setFocusPolicy(Qt::TabFocus);
        setDefaultAction(action);
        setIcon(m_picture);
    }

protected:
    void actionEvent(QActionEvent* event) override
    {
        QToolButton::actionEvent(event);
        setIcon(m_picture);
    }

private:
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
    const QColor ink = palette().color(QPalette::WindowText);
    for (const CommandEntry& entry : kCommands) {
        auto* button = new CommandButton(tbMain, m_main.mainMenu()->action(entry.item), core::glyphIcon(entry.glyph, ink));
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

void TfrmBig::ppmiUpravitClick()
{
    // The editor opens on the notes as they are on the disk now (another instance may have written).
    if (const std::optional<IoError> error = m_session.refresh())
        showError(*error);
    RefreshListBox();
    const int row = m_model->rowOf(m_current);
    if (row < 0)
        return;
    if (!m_setNote)
        m_setNote = new TfrmSetNote(this);
    const notes::DayRow& day = m_model->row(row);
    const QString privateBefore = day.privateNote;
    const QString businessBefore = day.businessNote;
    m_setNote->prepare(m_main.language(), m_current, privateBefore, businessBefore);
    if (m_setNote->exec() != QDialog::Accepted)
        return;
    const double date = datevalue::fromDate(m_current);
    std::optional<IoError> unreported;
    core::runCommand(this, m_main.language(), [&] {
        // Only a note the user changed is written: the other kind stays as the file holds it then.
        unreported = m_session.change([&](Poznamky& store) {
            if (m_setNote->privateText() != privateBefore)
                store.SetNote({date, notes::kPrivate, m_setNote->privateText()});
            if (m_setNote->businessText() != businessBefore)
                store.SetNote({date, notes::kBusiness, m_setNote->businessText()});
        });
    });
    // Also after a failed write: the store keeps the change for the next one, and shows it.
    RefreshListBox();
    lbCal->viewport()->update();
    if (unreported)
        showError(*unreported);
}

template <class Dialog> void TfrmBig::runSpanDialog(Dialog*& dialog)
{
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(&m_main);
    if (!dialog)
        dialog = new Dialog(m_session, m_clock.today(), over);
    const core::Settings s = m_main.currentSettings();
    dialog->prepare(m_main.language(), s.monthColours());
    dialog->exec();
    RefreshListBox();
    lbCal->viewport()->update();
}

void TfrmBig::mnuSuborImportPoznamokClick()
{
    if (!m_impNotes) {
        QWidget* over = isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(&m_main);
        m_impNotes = new TfrmImpNotes(m_session, m_clock.today(), over);
        m_impNotes->setAskOverwrite([this](const QDate& day, const QString& stored, const QString& imported) {
            if (!m_prepisat)
                m_prepisat = new TfrmPrepisat(m_impNotes);
            return m_prepisat->ask(m_main.language(), day, stored, imported);
        });
    }
    runSpanDialog(m_impNotes);
}

void TfrmBig::mnuSuborExportPoznamokClick()
{
    runSpanDialog(m_expNotes);
}

void TfrmBig::mnuSuborZmazatPoznamkyClick()
{
    runSpanDialog(m_delNotes);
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
