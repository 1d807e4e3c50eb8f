// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date typed into a date field key by key from its first section, as a user who clicked the day would.
#include <QDateEdit>
#include <QTest>

inline QDate typeDate(QDateEdit& field, const QString& text)
{
    field.setFocus();
    field.setCurrentSection(field.sectionAt(0));
    field.setSelectedSection(field.sectionAt(0));
    QTest::keyClicks(&field, text);
    return field.date();
}
