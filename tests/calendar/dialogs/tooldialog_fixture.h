// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tool dialog's test: what would go to the result window, the error boxes and the message boxes are
// collected; a spin box is typed into as the user would.
#include "calendar/documents/results.h"
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Collects what would go to the result window, and the error boxes.
class ToolDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::setErrorSink([this](const QString& message, QWidget*) { errors.append(message); });
    }
    void TearDown() override { Application::setErrorSink({}); }

    tools::ResultSink sink()
    {
        return [this](const tools::Result& r) { results.append(r); };
    }

    // Answers the next message box with OK and keeps its text.
    void answerNextBox()
    {
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.append(box->text());
                box->accept();
            }
        });
    }

    // Types the text into the spin box as the user would (select all, type), then leaves the field, which
    // makes Qt put its last valid value back.
    static void type(QSpinBox* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(field, text);
        field->clearFocus();
    }

    QList<tools::Result> results;
    QStringList errors;
    QStringList boxes;
    QDate today{2024, 11, 13};
};
