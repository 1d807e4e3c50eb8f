// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/programdocuments.h"

#include "calendar_docs_documents.h"
#include "rules/resource_export/moduleresources.h"

namespace docs
{

void registerProgramDocuments()
{
    calendar_docs::registerDocuments();
}

QByteArray programDocument(QStringView name)
{
    registerProgramDocuments();
    const QByteArray latin = name.toLatin1();
    const resources::Resource* resource =
        resources::findResource("RTF", std::string_view(latin.constData(), size_t(latin.size())));
    if (resource == nullptr || resource->data == nullptr)
        return {};
    // The bytes live as long as the program; no copy is needed.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource->data), qsizetype(resource->size));
}

std::optional<QByteArray> findProgramDocument(const QString& name)
{
    QByteArray bytes = programDocument(name);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QStringList programDocumentNames()
{
    return {
        QStringLiteral("BIORYTMYSK"), QStringLiteral("BIORYTMYCZ"),  QStringLiteral("FYZICKYSK"),
        QStringLiteral("FYZICKYCZ"),  QStringLiteral("PSYCHICKYSK"), QStringLiteral("PSYCHICKYCZ"),
        QStringLiteral("DUSEVNYSK"),  QStringLiteral("DUSEVNYCZ"),   QStringLiteral("CASOVESK"),
        QStringLiteral("CASOVECZ"),   QStringLiteral("FAZYSK"),      QStringLiteral("FAZYCZ"),
        QStringLiteral("ZORVANIKSK"), QStringLiteral("ZORVANIKCZ"),  QStringLiteral("MESIACSK"),
        QStringLiteral("MESIACCZ"),   QStringLiteral("NAZVYSK"),     QStringLiteral("NAZVYCZ"),
        QStringLiteral("ZNOVUKALSK"), QStringLiteral("ZNOVUKALCZ"),  QStringLiteral("VELKASK"),
        QStringLiteral("VELKACZ"),    QStringLiteral("VIANOCESK"),   QStringLiteral("VIANOCECZ"),
        QStringLiteral("ZNAMENIA"),   QStringLiteral("CZNAMENIA"),
    };
}

} // namespace docs
