// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop notification of the alerts that fell due, through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). On Wayland no client may keep its window on top,
// and GNOME has no tray: the notification is what reaches the user there. Spoken with Qt D-Bus, which
// Qt's own tray icon already uses, so the program takes on no further library.
//
// Every call is asynchronous: where no service runs (or no session bus) nothing waits and nothing is
// reported; the pop-up comes as before. The bus is reached on the first notification, not at start.
#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <optional>

namespace reminder
{

class TNotifier : public QObject
{
    Q_OBJECT
public:
    // The desktop entry (and icon name) the notifications name: the installed sk.zorvanik.Reminder.
    static constexpr char16_t kDesktopEntry[] = u"sk.zorvanik.Reminder";

    explicit TNotifier(QObject* parent = nullptr);

    // The bus to speak on; the session bus unless a test gives another.
    void setConnection(const QDBusConnection& bus);

    // Sends the messages of one pass as one notification: critical, resident, with the program's icon and
    // desktop entry, and one action, labelled `actionLabel`, that brings up the pop-up. A notification
    // still shown is replaced.
    void notify(const QString& summary, const QStringList& messages, const QString& actionLabel);
    // Takes the notification back (the user has seen the alerts in the pop-up).
    void withdraw();

    // The id the service gave the shown notification; 0 while none is known.
    uint currentId() const { return m_id; }

signals:
    // The user chose the notification's action (or clicked it).
    void activated();

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);
    void onActivationToken(uint id, const QString& token);

private:
    QDBusConnection& bus();
    void subscribe();

    std::optional<QDBusConnection> m_bus;
    bool m_subscribed = false;
    std::optional<bool> m_markup; // whether the service reads the body as markup; unknown until asked
    uint m_id = 0;                // the notification shown
    quint64 m_sent = 0;           // notifications sent; the reply to an older one is stale
    bool m_awaiting = false;        // the service has not answered the latest notification yet
    bool m_withdrawPending = false;
};

// The body of a notification for a service that reads markup (only <b>, <i>, <u>, <a>, <img> are
// markup there) or not: the messages one per line, with &, < and > escaped where markup is read.
QString NotificationBody(const QStringList& messages, bool markup);

} // namespace reminder
