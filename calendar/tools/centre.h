#pragma once
// Dialogs "centred on the desktop" are centred on the screen the window is on (the main window's).
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tools
{

inline void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace tools
