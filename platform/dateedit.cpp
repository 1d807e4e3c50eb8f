// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dateedit.h"

#include <QKeyEvent>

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

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {}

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
