// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/caldavclient.h"

#include "calendar/sync/eventframe.h"
#include "calendar/sync/multistatus.h"
#include "calendar/sync/syncsettings.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace calsync
{
namespace
{

constexpr int kMaxRedirects = 5;
// A whole calendar in one request may keep the server busy for a while before it answers.
constexpr int kBulkTimeoutMs = 10 * 60 * 1000;

Failure failureOfStatus(int status)
{
    if (status == 401)
        return Failure::Unauthorized;
    if (status == 403)
        return Failure::Forbidden;
    if (status == 404 || status == 410)
        return Failure::NotFound;
    if (status >= 500)
        return Failure::Server;
    return Failure::Protocol;
}

QString xmlEscape(const QString& text)
{
    return text.toHtmlEscaped();
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

} // namespace

bool isLoopback(const QUrl& url)
{
    return isLoopbackHost(url.host());
}

QString normalHref(const QString& href)
{
    const QUrl url = QUrl::fromEncoded(href.toUtf8());
    return url.path(QUrl::FullyEncoded);
}

CalDavClient::CalDavClient(const Account& account, const QUrl& collection)
    : m_account(account), m_collection(collection), m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // No cookies, no cache: every answer is the server's own now.
    m_network->setCookieJar(nullptr);
}

CalDavClient::~CalDavClient() = default;

QString CalDavClient::collectionPath() const
{
    QString path = m_collection.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QList<CalDavClient::Answer> CalDavClient::send(const QList<Request>& requests)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!m_account.caFile.isEmpty()) {
        QList<QSslCertificate> extra = QSslCertificate::fromPath(m_account.caFile, QSsl::Pem);
        if (!extra.isEmpty())
            ssl.addCaCertificates(extra);
    }
    const QByteArray authorization =
        "Basic " + (m_account.user + u':' + m_account.password).toUtf8().toBase64();

    QList<Answer> answers(requests.size());
    QList<Request> pending = requests;
    QList<int> redirects(requests.size(), 0);
    QEventLoop loop;
    int open = 0;

    std::function<void(int)> start = [&](int i) {
        const Request& r = pending[i];
        QNetworkRequest request(r.url);
        request.setSslConfiguration(ssl);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setTransferTimeout(r.timeoutMs > 0 ? r.timeoutMs : m_account.timeoutMs);
        if (sameOrigin(r.url, m_account.server.isValid() ? m_account.server : r.url) || sameOrigin(r.url, m_collection))
            request.setRawHeader("Authorization", authorization);
        request.setRawHeader("User-Agent", "Zorvanik");
        for (const auto& [name, value] : r.headers)
            request.setRawHeader(name, value);
        if (!r.body.isEmpty() && !request.hasRawHeader("Content-Type"))
            request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
        ++m_requests;
        ++open;
        QNetworkReply* reply = m_network->sendCustomRequest(request, r.method, r.body);
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&answers, i](const QList<QSslError>& errors) {
            QStringList texts;
            for (const QSslError& e : errors)
                texts << e.errorString();
            answers[i].failure = Failure::Certificate;
            answers[i].error = texts.join(QStringLiteral("; "));
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, i]() {
            reply->deleteLater();
            --open;
            Answer& a = answers[i];
            a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            a.url = pending[i].url;
            if (a.failure == Failure::Certificate) {
                a.status = 0;
            } else if (a.status == 0) {
                a.failure = reply->error() == QNetworkReply::SslHandshakeFailedError ? Failure::Certificate
                                                                                       : Failure::Network;
                a.error = reply->errorString();
            } else {
                a.body = reply->readAll();
                a.headers.clear();
                for (const auto& pair : reply->rawHeaderPairs())
                    a.headers.insert(pair.first.toLower(), pair.second);
                if (a.status >= 300 && a.status < 400 && a.headers.contains("location")) {
                    const QUrl next = pending[i].url.resolved(QUrl::fromEncoded(a.headers.value("location")));
                    const bool downgrade = pending[i].url.scheme() == u"https" && next.scheme() != u"https";
                    if (++redirects[i] <= kMaxRedirects && !downgrade && sameOrigin(next, pending[i].url)) {
                        pending[i].url = next;
                        a = Answer{};
                        start(i);
                        return;
                    }
                    a.failure = Failure::Protocol;
                    a.error = QStringLiteral("redirected to another server: ") + next.toString(QUrl::RemoveUserInfo);
                }
            }
            if (open == 0)
                loop.quit();
        });
    };
    for (int i = 0; i < pending.size(); ++i)
        start(i);
    if (open > 0)
        loop.exec();
    return answers;
}

Discovery CalDavClient::discover()
{
    Discovery out;
    const QByteArray principalBody =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:current-user-principal/><d:resourcetype/>"
        "<c:calendar-home-set/><d:displayname/><c:supported-calendar-component-set/></d:prop></d:propfind>";
    auto propfind = [&](const QUrl& url, const char* depth) {
        return send(Request{"PROPFIND", url, principalBody, {{"Depth", depth}}});
    };
    auto fail = [&](const Answer& a) {
        out.failure = a.failure != Failure::None ? a.failure : failureOfStatus(a.status);
        out.error = a.error.isEmpty() ? QStringLiteral("HTTP status %1 from %2").arg(a.status).arg(a.url.toString(QUrl::RemoveUserInfo))
                                      : a.error;
        return out;
    };
    auto isCalendar = [](const DavResponse& r) {
        return r.resourceTypes.contains(u"calendar"_qs) && (!r.hasComponents || r.components.contains(u"VEVENT"_qs));
    };

    QUrl start = m_account.server;
    if (start.path().isEmpty())
        start.setPath(QStringLiteral("/"));
    Answer a = propfind(start, "0");
    if (a.failure == Failure::Certificate || a.failure == Failure::Network || a.status == 401)
        return fail(a);
    MultiStatus ms = a.status == 207 ? parseMultiStatus(a.body) : MultiStatus{};
    QString principal;
    QString home;
    if (ms.ok && !ms.responses.isEmpty()) {
        const DavResponse& r = ms.responses.first();
        if (isCalendar(r)) {
            out.calendars.append(Calendar{a.url, r.displayName});
            out.home = a.url.resolved(QUrl(QStringLiteral("..")));
            return out;
        }
        principal = r.principal;
        home = r.home;
    }
    QUrl base = a.url;
    if (principal.isEmpty() && home.isEmpty()) {
        // RFC 6764: the well-known address leads to the context path.
        QUrl wellKnown = m_account.server.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
        a = propfind(wellKnown, "0");
        if (a.failure != Failure::None || a.status == 401)
            return fail(a);
        ms = a.status == 207 ? parseMultiStatus(a.body) : MultiStatus{};
        if (ms.ok && !ms.responses.isEmpty()) {
            principal = ms.responses.first().principal;
            home = ms.responses.first().home;
        }
        base = a.url;
    }
    if (home.isEmpty()) {
        if (principal.isEmpty()) {
            out.failure = Failure::NotFound;
            out.error = QStringLiteral("no CalDAV principal found");
            return out;
        }
        const QUrl principalUrl = base.resolved(QUrl::fromEncoded(principal.toUtf8()));
        a = propfind(principalUrl, "0");
        if (a.failure != Failure::None || a.status != 207)
            return fail(a);
        ms = parseMultiStatus(a.body);
        if (ms.ok && !ms.responses.isEmpty())
            home = ms.responses.first().home;
        base = a.url;
        if (home.isEmpty()) {
            out.failure = Failure::NotFound;
            out.error = QStringLiteral("no calendar-home-set on the principal");
            return out;
        }
    }
    out.home = base.resolved(QUrl::fromEncoded(home.toUtf8()));
    a = propfind(out.home, "1");
    if (a.failure != Failure::None || a.status != 207)
        return fail(a);
    ms = parseMultiStatus(a.body);
    for (const DavResponse& r : ms.responses)
        if (isCalendar(r))
            out.calendars.append(Calendar{out.home.resolved(QUrl::fromEncoded(r.href.toUtf8())), r.displayName});
    return out;
}

QUrl CalDavClient::makeCalendar(const QUrl& home, const QString& slug, const QString& name, Failure* failure,
                                QString* error)
{
    QString path = home.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    QUrl url = home;
    url.setPath(path + slug + u'/', QUrl::StrictMode);
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:mkcalendar xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><d:displayname>" +
                            xmlEscape(name).toUtf8() +
                            "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
                            "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
    const Answer a = send(Request{"MKCALENDAR", url, body, {}});
    // 405 or 409: there is one already at that address.
    if (a.failure == Failure::None && ((a.status >= 200 && a.status < 300) || a.status == 405 || a.status == 409)) {
        *failure = Failure::None;
        return url;
    }
    *failure = a.failure != Failure::None ? a.failure : failureOfStatus(a.status);
    *error = a.error.isEmpty() ? QStringLiteral("HTTP status %1 making the calendar").arg(a.status) : a.error;
    return {};
}

Remote::Listing CalDavClient::propfindListing()
{
    Listing l;
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\">"
                            "<d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";
    const Answer a = send(Request{"PROPFIND", m_collection, body, {{"Depth", "1"}}});
    if (a.failure != Failure::None || a.status != 207) {
        l.failure = a.failure != Failure::None ? a.failure : failureOfStatus(a.status);
        l.error = a.error.isEmpty() ? QStringLiteral("HTTP status %1 listing the calendar").arg(a.status) : a.error;
        return l;
    }
    const MultiStatus ms = parseMultiStatus(a.body);
    if (!ms.ok) {
        l.failure = Failure::Protocol;
        l.error = QStringLiteral("an answer that is not a multistatus");
        return l;
    }
    const QString self = collectionPath();
    for (const DavResponse& r : ms.responses) {
        const QString href = normalHref(r.href);
        if (href == self || href + u'/' == self || r.resourceTypes.contains(u"collection"_qs))
            continue;
        l.changed.append(Entry{href, r.etag});
    }
    return l;
}

Remote::Listing CalDavClient::list(const QString& token)
{
    if (m_noSyncCollection)
        return propfindListing();
    auto report = [&](const QString& t) {
        const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:sync-collection xmlns:d=\"DAV:\">"
                                "<d:sync-token>" +
                                xmlEscape(t).toUtf8() +
                                "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
                                "</d:sync-collection>";
        return send(Request{"REPORT", m_collection, body, {}});
    };
    QString used = token;
    Answer a = report(token);
    if (!token.isEmpty() && a.failure == Failure::None && (a.status == 403 || a.status == 409 || a.status == 400) &&
        a.body.contains("valid-sync-token")) {
        used.clear();
        a = report(used); // the server forgot the token: start over with every item
    }
    Listing l;
    if (a.failure != Failure::None || a.status == 401 || a.status >= 500 || a.status == 404) {
        l.failure = a.failure != Failure::None ? a.failure : failureOfStatus(a.status);
        l.error = a.error.isEmpty() ? QStringLiteral("HTTP status %1 listing the calendar").arg(a.status) : a.error;
        return l;
    }
    const MultiStatus ms = a.status == 207 ? parseMultiStatus(a.body) : MultiStatus{};
    if (!ms.ok || ms.syncToken.isEmpty()) {
        m_noSyncCollection = true; // no sync-collection here: entity tags then
        return propfindListing();
    }
    if (!used.isEmpty() && ms.syncToken != used && ms.responses.isEmpty()) {
        // A new token and no change: the calendar was made again (Radicale answers so for an emptied
        // one). Only a full listing tells what is there.
        Listing full = propfindListing();
        full.token = ms.syncToken;
        return full;
    }
    l.token = ms.syncToken;
    l.incremental = !used.isEmpty();
    const QString self = collectionPath();
    for (const DavResponse& r : ms.responses) {
        const QString href = normalHref(r.href);
        if (href == self || href + u'/' == self)
            continue;
        if (r.status == 404)
            l.removed.append(href);
        else
            l.changed.append(Entry{href, r.etag});
    }
    return l;
}

QList<Remote::Fetched> CalDavClient::fetch(const QStringList& hrefs, Failure* failure, QString* error)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:calendar-multiget xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (const QString& h : hrefs)
        body += "<d:href>" + xmlEscape(h).toUtf8() + "</d:href>";
    body += "</c:calendar-multiget>";
    const Answer a = send(Request{"REPORT", m_collection, body, {{"Depth", "1"}}});
    QList<Fetched> out;
    if (a.failure != Failure::None || a.status != 207) {
        *failure = a.failure != Failure::None ? a.failure : failureOfStatus(a.status);
        *error = a.error.isEmpty() ? QStringLiteral("HTTP status %1 reading events").arg(a.status) : a.error;
        return out;
    }
    const MultiStatus ms = parseMultiStatus(a.body);
    if (!ms.ok) {
        *failure = Failure::Protocol;
        *error = QStringLiteral("an answer that is not a multistatus");
        return out;
    }
    for (const DavResponse& r : ms.responses)
        if (!r.calendarData.isEmpty())
            out.append(Fetched{normalHref(r.href), r.etag, r.calendarData});
    return out;
}

QList<Remote::Written> CalDavClient::write(const QList<Write>& writes)
{
    QList<Request> requests;
    for (const Write& w : writes) {
        Request r;
        r.url = m_collection.resolved(QUrl::fromEncoded(w.href.toUtf8()));
        if (w.ics.isEmpty()) {
            r.method = "DELETE";
            r.headers.append({QByteArray("If-Match"), w.ifMatch.isEmpty() ? QByteArray("*") : w.ifMatch.toUtf8()});
        } else {
            r.method = "PUT";
            r.body = w.ics;
            r.headers.append({QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8")});
            if (w.ifMatch.isEmpty())
                r.headers.append({QByteArray("If-None-Match"), QByteArray("*")});
            else
                r.headers.append({QByteArray("If-Match"), w.ifMatch.toUtf8()});
        }
        requests.append(r);
    }
    const QList<Answer> answers = send(requests);
    QList<Written> out;
    for (const Answer& a : answers) {
        Written w;
        w.status = a.status;
        w.etag = QString::fromUtf8(a.headers.value("etag"));
        w.failure = a.failure;
        w.error = a.error;
        if (a.failure == Failure::None && (a.status < 200 || a.status >= 300) && a.status != 412 && a.status != 404) {
            w.failure = failureOfStatus(a.status);
            w.error = QStringLiteral("HTTP status %1 writing an event").arg(a.status);
        }
        out.append(w);
    }
    return out;
}

Remote::Bulk CalDavClient::createAll(const QList<Write>& writes)
{
    if (m_noBulk)
        return Bulk::Unsupported;
    m_noBulk = true; // once: whatever the answer, the next writes go one by one
    const QByteArray propsBody =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" "
        "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" xmlns:a=\"http://apple.com/ns/ical/\"><d:prop><d:getetag/>"
        "<d:displayname/><c:calendar-description/><a:calendar-color/><a:calendar-order/>"
        "<c:supported-calendar-component-set/></d:prop></d:propfind>";
    const Answer props = send(Request{"PROPFIND", m_collection, propsBody, {{"Depth", "0"}}});
    const MultiStatus ms = props.status == 207 ? parseMultiStatus(props.body) : MultiStatus{};
    if (props.failure != Failure::None || !ms.ok || ms.responses.size() != 1 || ms.responses[0].etag.isEmpty())
        return Bulk::Unsupported; // a collection without an entity tag cannot be written on a condition
    const DavResponse& collection = ms.responses[0];

    QList<QByteArray> objects;
    objects.reserve(writes.size());
    for (const Write& w : writes) {
        if (w.ics.isEmpty() || !w.ifMatch.isEmpty())
            return Bulk::Unsupported; // only new items
        objects.append(w.ics);
    }
    Request put{"PUT", m_collection, joinedCalendar(objects, collection.displayName, collection.description),
                {{"Content-Type", "text/calendar; charset=utf-8"}, {"If-Match", collection.etag.toUtf8()}},
                kBulkTimeoutMs};
    const Answer a = send(put);
    if (a.failure == Failure::Network)
        return Bulk::Unknown;
    if (a.failure != Failure::None)
        return Bulk::Unsupported; // the writes one by one then tell what is wrong
    if (a.status == 412)
        return Bulk::Changed;
    if (a.status < 200 || a.status >= 300)
        return Bulk::Unsupported;

    // A server that takes a whole calendar may start it afresh: what it does not take from the
    // calendar itself is set again.
    QByteArray set;
    if (!collection.color.isEmpty())
        set += "<a:calendar-color>" + xmlEscape(collection.color).toUtf8() + "</a:calendar-color>";
    if (!collection.order.isEmpty())
        set += "<a:calendar-order>" + xmlEscape(collection.order).toUtf8() + "</a:calendar-order>";
    if (collection.hasComponents && !collection.components.isEmpty()) {
        set += "<c:supported-calendar-component-set>";
        for (const QString& c : collection.components)
            set += "<c:comp name=\"" + xmlEscape(c).toUtf8() + "\"/>";
        set += "</c:supported-calendar-component-set>";
    }
    if (!set.isEmpty())
        send(Request{"PROPPATCH", m_collection,
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propertyupdate xmlns:d=\"DAV:\" "
                     "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" xmlns:a=\"http://apple.com/ns/ical/\"><d:set><d:prop>" +
                         set + "</d:prop></d:set></d:propertyupdate>",
                     {}});
    return Bulk::Done;
}

Remote::Listing CalDavClient::listWithData(QList<Fetched>* data)
{
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:calendar-query xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/><c:calendar-data/></d:prop>"
                            "<c:filter><c:comp-filter name=\"VCALENDAR\"/></c:filter></c:calendar-query>";
    const Answer a = send(Request{"REPORT", m_collection, body, {{"Depth", "1"}}});
    const MultiStatus ms = a.status == 207 ? parseMultiStatus(a.body) : MultiStatus{};
    if (a.failure != Failure::None || !ms.ok)
        return list(QString()); // a listing and a fetch then
    Listing l;
    const QString self = collectionPath();
    for (const DavResponse& r : ms.responses) {
        const QString href = normalHref(r.href);
        if (href == self || href + u'/' == self || r.etag.isEmpty())
            continue;
        l.changed.append(Entry{href, r.etag});
        if (!r.calendarData.isEmpty())
            data->append(Fetched{href, r.etag, r.calendarData});
    }
    return l;
}

} // namespace calsync
