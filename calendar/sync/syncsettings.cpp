// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/syncsettings.h"

#include "platform/inifile.h"

#include <QStringList>
#include <QUrl>

namespace calsync
{
namespace
{
const QString kSection = QStringLiteral("Synchronizacia");
}

QString SyncSettings::secretKey() const
{
    const QUrl url(calendar.isEmpty() ? server : calendar);
    QString host = url.host();
    if (url.port() > 0)
        host += u':' + QString::number(url.port());
    return user + u'@' + host;
}

SyncSettings readSyncSettings(const IniFile& ini)
{
    SyncSettings s;
    s.server = ini.readString(kSection, QStringLiteral("Server"));
    s.calendar = ini.readString(kSection, QStringLiteral("Kalendar"));
    s.user = ini.readString(kSection, QStringLiteral("Pouzivatel"));
    s.caFile = ini.readString(kSection, QStringLiteral("CertifikatCA"));
    s.plainHttpAgreed = ini.readBool(kSection, QStringLiteral("NesifrovaneHTTP"), false);
    s.enabled = ini.readBool(kSection, QStringLiteral("Zapnuta"), false);
    return s;
}

void writeSyncSettings(IniFile& ini, const SyncSettings& s)
{
    ini.writeString(kSection, QStringLiteral("Server"), s.server);
    ini.writeString(kSection, QStringLiteral("Kalendar"), s.calendar);
    ini.writeString(kSection, QStringLiteral("Pouzivatel"), s.user);
    ini.writeString(kSection, QStringLiteral("CertifikatCA"), s.caFile);
    ini.writeBool(kSection, QStringLiteral("NesifrovaneHTTP"), s.plainHttpAgreed);
    ini.writeBool(kSection, QStringLiteral("Zapnuta"), s.enabled);
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0 || host == u"::1" || host == u"[::1]")
        return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts[0] != u"127")
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

QUrl addressOf(const QString& typed)
{
    const QString text = typed.trimmed();
    return QUrl(text.contains(QStringLiteral("://")) ? text : QStringLiteral("https://") + text);
}

AddressCheck checkAddress(const QString& address, bool plainHttpAgreed)
{
    const QUrl url = addressOf(address);
    if (!url.isValid() || url.host().isEmpty())
        return AddressCheck::NotHttp;
    if (url.scheme() == u"https")
        return AddressCheck::Fine;
    if (url.scheme() != u"http")
        return AddressCheck::NotHttp;
    return isLoopbackHost(url.host()) || plainHttpAgreed ? AddressCheck::Fine : AddressCheck::PlainHttp;
}

} // namespace calsync
