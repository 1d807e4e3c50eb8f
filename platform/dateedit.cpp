// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dateedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace
{

bool isDateSeparator(const QKeyEvent* event)
{
    const QString text = event->text();
    return text.size() == 1 && (text == QLatin1String(".") || text == QLatin1String("/") ||
                                text == QLatin1String("-") || text == QLatin1String(",") ||
                                text == QLatin1String(" "));
}

// Once the text has taken a left click (the caret stands where the mouse was, and Qt's section follows
// the caret), the section is selected; a drag that selected a part of the text keeps it.
void selectClickedSection(QDateTimeEdit* field, QLineEdit* text, QEvent* event,
                          const std::function<void()>& also = {})
{
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return;
    QMetaObject::invokeMethod(
        field,
        [field, text, also] {
            if (text->hasSelectedText())
                return;
            if (also)
                also();
            field->setSelectedSection(field->currentSection());
        },
        Qt::QueuedConnection);
}

} // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (isDateSeparator(event) && m_movedOnByItself) {
        m_movedOnByItself = false;
        event->accept();
        return;
    }
    const bool typed = event->text().size() == 1 && (event->text().at(0).isDigit() || isDateSeparator(event));
    const Section before = currentSection();
    QDateEdit::keyPressEvent(event);
    m_movedOnByItself = typed && currentSection() != before;
}

void DateEdit::focusInEvent(QFocusEvent* event)
{
    m_movedOnByItself = false;
    QDateEdit::focusInEvent(event);
}

void DateEdit::mousePressEvent(QMouseEvent* event)
{
    m_movedOnByItself = false;
    QDateEdit::mousePressEvent(event);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit())
        selectClickedSection(this, lineEdit(), event, [this] { m_movedOnByItself = false; });
    return QDateEdit::eventFilter(watched, event);
}

TimeEdit::TimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

bool TimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit())
        selectClickedSection(this, lineEdit(), event);
    return QTimeEdit::eventFilter(watched, event);
}
