// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/sync/multistatus.h"

#include <QXmlStreamReader>

namespace calsync
{
namespace
{

const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kApple = QStringLiteral("http://apple.com/ns/ical/");

int statusOf(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

} // namespace

MultiStatus parseMultiStatus(const QByteArray& body)
{
    MultiStatus out;
    QXmlStreamReader xml(body);
    DavResponse current;
    bool inResponse = false, inPropstat = false;
    QString path; // the element names below the current response, joined by '/'
    DavResponse propstatValues;
    int propstatStatus = 0;
    QStringList stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString ns = xml.namespaceUri().toString();
            const QString name = xml.name().toString();
            stack.append(name);
            if (ns == kDav && name == u"multistatus") {
                out.ok = true;
            } else if (ns == kDav && name == u"response") {
                inResponse = true;
                current = DavResponse{};
            } else if (inResponse && ns == kDav && name == u"propstat") {
                inPropstat = true;
                propstatValues = DavResponse{};
                propstatStatus = 0;
            } else if (inResponse && ns == kDav && name == u"href") {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                stack.removeLast();
                const QString parent = stack.value(stack.size() - 1);
                if (!inPropstat && parent == u"response")
                    current.href = text;
                else if (inPropstat && parent == u"current-user-principal")
                    propstatValues.principal = text;
                else if (inPropstat && parent == u"calendar-home-set")
                    propstatValues.home = text;
            } else if (inResponse && ns == kDav && name == u"status") {
                const int status = statusOf(xml.readElementText());
                stack.removeLast();
                if (inPropstat)
                    propstatStatus = status;
                else
                    current.status = status;
            } else if (inPropstat && ns == kDav && name == u"getetag") {
                propstatValues.etag = xml.readElementText().trimmed();
                stack.removeLast();
            } else if (inPropstat && ns == kDav && name == u"displayname") {
                propstatValues.displayName = xml.readElementText().trimmed();
                stack.removeLast();
            } else if (inPropstat && ((ns == kCalDav && name == u"calendar-description") ||
                                      (ns == kApple && (name == u"calendar-color" || name == u"calendar-order")))) {
                const QString text = xml.readElementText().trimmed();
                stack.removeLast();
                (name == u"calendar-description" ? propstatValues.description
                 : name == u"calendar-color"     ? propstatValues.color
                                                 : propstatValues.order) = text;
            } else if (inPropstat && ns == kCalDav && name == u"calendar-data") {
                propstatValues.calendarData = xml.readElementText().toUtf8();
                stack.removeLast();
            } else if (inPropstat && stack.size() >= 2 && stack[stack.size() - 2] == u"resourcetype") {
                propstatValues.resourceTypes.append(name);
            } else if (inPropstat && ns == kCalDav && name == u"supported-calendar-component-set") {
                propstatValues.hasComponents = true;
            } else if (inPropstat && ns == kCalDav && name == u"comp") {
                propstatValues.components.append(xml.attributes().value(QStringLiteral("name")).toString().toUpper());
            } else if (!inResponse && ns == kDav && name == u"sync-token") {
                out.syncToken = xml.readElementText().trimmed();
                stack.removeLast();
            }
        } else if (xml.isEndElement()) {
            const QString ns = xml.namespaceUri().toString();
            const QString name = xml.name().toString();
            if (!stack.isEmpty())
                stack.removeLast();
            if (ns == kDav && name == u"propstat" && inPropstat) {
                inPropstat = false;
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    current.propStatus = propstatStatus;
                    if (!propstatValues.etag.isEmpty())
                        current.etag = propstatValues.etag;
                    if (!propstatValues.calendarData.isEmpty())
                        current.calendarData = propstatValues.calendarData;
                    current.resourceTypes += propstatValues.resourceTypes;
                    if (!propstatValues.displayName.isEmpty())
                        current.displayName = propstatValues.displayName;
                    for (auto [to, from] : {std::pair{&current.description, &propstatValues.description},
                                            std::pair{&current.color, &propstatValues.color},
                                            std::pair{&current.order, &propstatValues.order}})
                        if (!from->isEmpty())
                            *to = *from;
                    if (!propstatValues.principal.isEmpty())
                        current.principal = propstatValues.principal;
                    if (!propstatValues.home.isEmpty())
                        current.home = propstatValues.home;
                    if (propstatValues.hasComponents) {
                        current.hasComponents = true;
                        current.components += propstatValues.components;
                    }
                }
            } else if (ns == kDav && name == u"response" && inResponse) {
                inResponse = false;
                out.responses.append(current);
            }
        }
    }
    if (xml.hasError())
        out.ok = false;
    return out;
}

} // namespace calsync
