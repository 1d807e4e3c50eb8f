// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/app/daylistview.h"

#include "calendar/notes/daylist.h"
#include "calendar/notes/noteicons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
