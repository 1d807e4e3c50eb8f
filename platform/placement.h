// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window of the suite opens and which caption buttons it has, as the windows' descriptions say.
//
// A dialog "centred on the desktop" calls placement::centreOnScreen(this) in its constructor: every
// time it is shown it opens centred on the screen of the window it belongs to (its parent's window,
// normally the main window; the primary screen without one). A dialog with "no caption buttons" takes
// placement::kNoCaptionButtons as its window flags (a title bar only; Escape still closes it where its
// reject() lets it) and a fixed size, so that no window manager offers to maximise it.
#include <QMargins>
#include <Qt>

#include <functional>

class QWidget;

namespace placement
{

inline constexpr Qt::WindowFlags kNoCaptionButtons = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// From now on the window opens centred on its owner's screen (its available area, without panels).
void centreOnScreen(QWidget* window);

// The window opens centred on its screen the first time it is shown; later showings (from the tray,
// say) leave it where the user had it.
void centreOnFirstShow(QWidget* window);

// Centres it now (the frame's size estimated from the owner's frame, or the last frame the program saw,
// while the window has none yet); gives the frame it reckoned with.
QMargins centreNow(QWidget* window);

// Whether the window system tells a window where it is and lets it move itself (X11: yes; Wayland: no,
// the compositor places every window and reports no position). Where it cannot, a stored place is
// neither applied nor overwritten with what Qt reports.
bool windowsCanBePlaced();
// Whether "always on top" is granted to a window (not on Wayland, where only the compositor decides).
bool windowsStayOnTop();

// The client width a window needs for its whole title where Qt draws the title bar itself (Wayland with
// decorations left to the program: weston, GNOME): the title in the title bar's font, centred between
// the buttons on the right and as much room on the left. 0 where the window system draws the title
// (X11, KDE, sway), and until a window of the program has been shown with Qt's title bar.
int titleBarWidth(const QWidget* window);

// Once the window is shown, and each time its title changes, calls `widen` with titleBarWidth() when
// the window is narrower than that (a fixed-size window widens its contents, as only it knows how).
void keepTitleWhole(QWidget* window, std::function<void(int width)> widen);

} // namespace placement
