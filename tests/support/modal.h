// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a step on the modal window a call is about to open, as soon as its own event loop runs.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

inline void whenModal(std::function<void(QWidget*)> step)
{
    QTimer::singleShot(0, [step] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        step(window);
    });
}
