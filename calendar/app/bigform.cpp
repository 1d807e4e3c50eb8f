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

// The command buttons: each carries out a main menu item, with its caption and enabled state.
struct CommandEntry {
    const char* name;
    MenuItem item;
};
constexpr CommandEntry kCommands[] = {
    {"tbSuborExportMesiac", MenuItem::mnuSuborExportMesiac},
    {"tbSuborExportRok", MenuItem::mnuSuborExportRok},
    {"tbSuborExportMena", MenuItem::mnuSuborExportovatMena},
    {"tbPrepnut", MenuItem::mnuRozsireneVelkyRezim},
    {"tbHladajMeno", MenuItem::mnuIneHladajMeno},
    {"tbHladajZnamenie", MenuItem::mnuIneHladajZnamenie},
    {"tbFazyMesiaca", MenuItem::mnuRozsireneFazy},
    {"tbKondiciogram", MenuItem::mnuSluzbyKondiciogram},
    {"tbStavovy", MenuItem::mnuRozsireneIVStavovomR},
    {"tbFarby", MenuItem::mnuSuborFarby},
    {"tbUpozornovac", MenuItem::mnuSluzbyUpozornit},
    {"tbAutor", MenuItem::mnuPomocOAutorovi},
    {"tbProgram", MenuItem::mnuPomocOPrograme},
    {"tbNaNete", MenuItem::mnuPomocNaInternete},
    {"tbHelp", MenuItem::mnuPomocPomoc},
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
        const int room = sbMainBigPanel1->contentsRect().width();
        sbMainBigPanel1->setText(
            room > 0 ? sbMainBigPanel1->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
        sbMainBigPanel1->setToolTip(text);
        sbMainBigPanel1->setAccessibleName(text);
    });
    connect(&m_main, &TfrmMain::nameCalendarMarkChanged, this, [this](const QString& mark) {
        sbMainBigPanel0->setText(mark);
        sbMainBigPanel0->setAccessibleName(mark);
    });
    sbMainBigPanel0->setText(core::nameCalendarMark(m_main.nameCalendar()));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TfrmBig::applicationStateChanged);
    // Whatever way the program ends, a change the file does not hold yet gets its last chance.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        try {
            m_session.saveIfUnsaved();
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
    for (const CommandEntry& entry : kCommands) {
        auto* button = new QToolButton(tbMain);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setDefaultAction(m_main.mainMenu()->action(entry.item));
        tbMain->addWidget(button);
        if (entry.item == MenuItem::mnuRozsireneVelkyRezim)
            tbPrepnut = button;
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
        connect(a, &QAction::triggered, this, handler);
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
    const int row = m_model->rowOf(m_current);
    if (row < 0)
        return;
    if (!m_setNote)
        m_setNote = new TfrmSetNote(this);
    const notes::DayRow& day = m_model->row(row);
    m_setNote->prepare(m_main.language(), m_current, day.privateNote, day.businessNote);
    if (m_setNote->exec() != QDialog::Accepted)
        return;
    core::runCommand(this, m_main.language(), [&] {
        if (const std::optional<IoError> error = m_session.ensureLoaded())
            showError(*error);
        const double date = datevalue::fromDate(m_current);
        m_session.store().SetNote({date, notes::kPrivate, m_setNote->privateText()});
        m_session.store().SetNote({date, notes::kBusiness, m_setNote->businessText()});
        RefreshListBox();
        lbCal->viewport()->update();
        m_session.save();
    });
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
    const std::optional<IoError> error = m_session.reload();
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
        m_session.saveIfUnsaved();
    } catch (const IoError& e) {
        showError(e);
        return false;
    }
    return true;
}

void TfrmBig::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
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
    try {
        m_main.SaveSettings();
    } catch (const IoError& e) {
        showError(e);
        saved = false;
    }
    // The first failure keeps the window open, so that the user can make room; closing once more ends
    // the program rather than never.
    if (!saved && !m_closeFailed) {
        m_closeFailed = true;
        event->ignore();
        return;
    }
    event->accept();
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void TfrmBig::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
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
