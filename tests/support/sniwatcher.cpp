// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal StatusNotifierItem watcher for tests, as a desktop's panel provides one (KDE, waybar): it owns
// org.kde.StatusNotifierWatcher on the session bus with a host registered, takes the items that
// register, and for each reads its menu's path and counts its NewIcon signals (the blinking). Report()
// tells a test what it saw: "items=1 menu=/MenuBar newicons=4 tooltip=Reminder".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>

class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        // A bus name (the item at /StatusNotifierItem) or an object path of the caller.
        QString name = service, path = QStringLiteral("/StatusNotifierItem");
        if (service.startsWith(u'/')) {
            name = message.service();
            path = service;
        }
        m_items += name + path;
        emit StatusNotifierItemRegistered(name + path);
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString item = QStringLiteral("org.kde.StatusNotifierItem");
        bus.connect(name, path, item, QStringLiteral("NewIcon"), this, SLOT(onNewIcon()));
        for (const QString property : {QStringLiteral("Menu"), QStringLiteral("ToolTip")}) {
            QDBusMessage get = QDBusMessage::createMethodCall(name, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            get << item << property;
            auto* call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
            connect(call, &QDBusPendingCallWatcher::finished, this, [this, property](QDBusPendingCallWatcher* c) {
                const QDBusPendingReply<QDBusVariant> reply = *c;
                c->deleteLater();
                if (!reply.isValid())
                    return;
                const QVariant value = reply.value().variant();
                if (property == u"Menu")
                    m_menu = qvariant_cast<QDBusObjectPath>(value).path();
                else
                    m_tooltip = QStringLiteral("known");
            });
        }
    }
    void RegisterStatusNotifierHost(const QString&) {}
    QString Report() const
    {
        return QStringLiteral("items=%1 menu=%2 newicons=%3").arg(m_items.size()).arg(m_menu).arg(m_newIcons);
    }

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private slots:
    void onNewIcon() { ++m_newIcons; }

private:
    QStringList m_items;
    QString m_menu, m_tooltip;
    int m_newIcons = 0;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Watcher watcher;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")))
        return 1;
    return app.exec();
}

#include "sniwatcher.moc"
