// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dateedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace
{

bool isDateSeparator(const QKeyEvent* event)
{
    const QString text = event->text();
    return text.size() == 1 && (text == QLatin1String(".") || text == QLatin1String("/") ||
                                text == QLatin1String("-") || text == QLatin1String(",") ||
                                text == QLatin1String(" "));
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
    // Once the text has taken the click (the caret stands where the mouse was, and Qt's section follows
    // the caret), the section is selected; a drag that selected a part of the text keeps it.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (lineEdit()->hasSelectedText())
                    return;
                m_movedOnByItself = false;
                setSelectedSection(currentSection());
            },
            Qt::QueuedConnection);
    }
    return QDateEdit::eventFilter(watched, event);
}
