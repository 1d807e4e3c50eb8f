// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window icon of a program of the suite, by its application id ("sk.zorvanik.Zorvanik",
// "sk.zorvanik.Reminder"): the icon theme's, where the suite is installed, otherwise the PNG sizes the
// program carries (linked with desktop_icon).
#include <QIcon>
#include <QString>

#include <functional>
#include <future>
#include <utility>
#include <vector>

class QImage;

class QObject;

namespace desktop
{

QIcon programIcon(const QString& applicationId);

// Gives the program its window icon once the window has first been drawn: reading the icon from the
// theme and handing every size to the window system takes about as long as the rest of a start.
void setProgramIconAfterFirstPaint(QObject* window, const QString& applicationId);

// The program's icon read ahead: the PNG sizes it carries are read on a thread of their own from the
// making of this object on (the greeter makes it when its window is built, just before showing it), and
// icon() later makes the icon from them (the theme's icon where the theme has one, as programIcon).
// The first image a program reads also loads the toolkit's image format plugins (a millisecond), which
// the window's first painting needs as well where its style draws frames from pictures (Fusion's group
// boxes): read here, they are loaded while the window goes on screen instead of in its first painting.
class ProgramIconRead
{
public:
    explicit ProgramIconRead(const QString& applicationId);
    ~ProgramIconRead();
    ProgramIconRead(const ProgramIconRead&) = delete;
    ProgramIconRead& operator=(const ProgramIconRead&) = delete;

    // Waits for the reading where it has not ended yet.
    QIcon icon();

private:
    QString m_applicationId;
    std::future<std::vector<std::pair<int, QImage>>> m_images; // invalid where no thread could be made
};

// Runs `work` once the window has first been drawn (in the event loop's next turn, after the whole
// frame): for what a start must do but the first frame does not show.
void afterFirstPaint(QObject* window, std::function<void()> work);

} // namespace desktop
