// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ctiMain: the reminder's notification-area icon, its three images, its hint and menu, and the cycle
// that steps through the images every 500 ms while an alert waits. The system tray icon itself is made
// on first show, so that a start that never goes to the tray does not pay for it.
#include <QIcon>
#include <QObject>
#include <QTimer>
#include <functional>

class QMenu;
class QSystemTrayIcon;

namespace reminder
{

class TTrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCycleInterval = 500; // ms

    explicit TTrayIcon(QObject* parent = nullptr);
    ~TTrayIcon() override;

    void setMenu(QMenu* menu);
    void setHint(const QString& hint);

    // Whether the desktop has a tray. Tests replace the question.
    bool available() const;
    void setAvailability(std::function<bool()> available) { m_available = std::move(available); }

    void show();
    void hide();
    bool isShown() const { return m_shown; }

    int image() const { return m_image; }
    void setImage(int image);
    // Picture `image` of the three, drawn when first asked for (also the window's icon: picture 0).
    QIcon picture(int image);
    bool isCycling() const { return m_cycle.isActive(); }
    void setCycling(bool on);

signals:
    // The left mouse button on the icon; the right one opens the menu.
    void leftClicked();

private:
    void nextImage();
    QSystemTrayIcon* icon();

    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QString m_hint;
    QIcon m_images[3];
    QTimer m_cycle;
    int m_image = 0;
    bool m_shown = false;
    std::function<bool()> m_available;
};

} // namespace reminder
