// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/notifier.h"

#include "desktop/programicon.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>

namespace
{

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The "image-data" hint: width, height, row stride, alpha, bits per sample, channels, RGBA bytes.
struct NotificationImage {
    QImage image;
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& picture)
{
    const QImage image = picture.image.convertToFormat(QImage::Format_RGBA8888);
    argument.beginStructure();
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    argument.endStructure();
    return argument;
}

// Never read back: the program only sends pictures.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage&) { return argument; }

} // namespace

Q_DECLARE_METATYPE(NotificationImage)

namespace reminder
{

QString NotificationBody(const QStringList& messages, bool markup)
{
    QString body = messages.join(u'\n');
    return markup ? body.toHtmlEscaped() : body;
}

TNotifier::TNotifier(QObject* parent) : QObject(parent) {}

void TNotifier::setConnection(const QDBusConnection& bus)
{
    m_bus = bus;
    m_subscribed = false;
    m_markup.reset();
}

QDBusConnection& TNotifier::bus()
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    return *m_bus;
}

void TNotifier::subscribe()
{
    if (m_subscribed)
        return;
    m_subscribed = true;
    QDBusConnection& b = bus();
    b.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
              SLOT(onActionInvoked(uint, QString)));
    b.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
              SLOT(onNotificationClosed(uint, uint)));
    b.connect(kService, kPath, kInterface, QStringLiteral("ActivationToken"), this,
              SLOT(onActivationToken(uint, QString)));
    // Whether the body is read as markup; until the answer comes the body is escaped, which at worst
    // shows an entity where a service takes the text as it is.
    auto* watcher = new QDBusPendingCallWatcher(
        b.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QStringList> reply = *call;
        if (reply.isValid())
            m_markup = reply.value().contains(QLatin1String("body-markup"));
        call->deleteLater();
    });
}

void TNotifier::notify(const QString& summary, const QStringList& messages, const QString& actionLabel)
{
    QDBusConnection& b = bus();
    if (!b.isConnected())
        return;
    subscribe();
    static const QMetaType registered = qDBusRegisterMetaType<NotificationImage>();
    Q_UNUSED(registered);

    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2))); // critical
    hints.insert(QStringLiteral("resident"), true);
    hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf16(kDesktopEntry));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-zorvanik.alert"));
    // The icon also where the theme does not have it (the program run from its build folder).
    static const QImage picture =
        desktop::programIcon(QString::fromUtf16(kDesktopEntry)).pixmap(48, 48).toImage();
    if (!picture.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(NotificationImage{picture}));

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Reminder") << m_id << QString::fromUtf16(kDesktopEntry) << summary
         << NotificationBody(messages, m_markup.value_or(true))
         << QStringList{QStringLiteral("default"), actionLabel} << hints << 0; // 0: never expires
    const quint64 sent = ++m_sent;
    m_awaiting = true;
    m_withdrawPending = false;
    auto* watcher = new QDBusPendingCallWatcher(b.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, sent](QDBusPendingCallWatcher* reply) {
        reply->deleteLater();
        const QDBusPendingReply<uint> answer = *reply;
        if (sent != m_sent)
            return;
        m_awaiting = false;
        if (!answer.isValid())
            return;
        m_id = answer.value();
        if (m_withdrawPending)
            withdraw();
    });
}

void TNotifier::withdraw()
{
    if (!m_bus || !m_bus->isConnected())
        return;
    if (m_awaiting) {
        // The service has not answered yet: withdrawn once it has.
        m_withdrawPending = true;
        return;
    }
    m_withdrawPending = false;
    if (m_id == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << m_id;
    m_bus->asyncCall(call);
    m_id = 0;
}

void TNotifier::onActionInvoked(uint id, const QString& action)
{
    Q_UNUSED(action); // the one action and a click on the notification alike
    if (id != 0 && id == m_id)
        emit activated();
}

void TNotifier::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    if (id == m_id)
        m_id = 0;
}

void TNotifier::onActivationToken(uint id, const QString& token)
{
    // Sent just before ActionInvoked: the token lets a Wayland compositor give the pop-up the focus.
    // Qt's Wayland platform takes it from the environment at the next activation where it knows the
    // variable (older ones ask the compositor for a token of their own).
    if (id != 0 && id == m_id && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

} // namespace reminder
