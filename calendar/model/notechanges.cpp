// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/model/notechanges.h"

#include "platform/datevalue.h"

#include <algorithm>

namespace notes
{

QString exportChangesNotice(const QList<ChangedNote>& changed, Language language)
{
    if (changed.isEmpty())
        return {};
    const bool sk = language == Language::Slovak;
    bool csv = false;
    QString text = sk ? QStringLiteral("Niektoré poznámky sa do súboru nedali zapísať presne tak, ako sú:\n")
                      : QStringLiteral("Některé poznámky se do souboru nedaly zapsat přesně tak, jak jsou:\n");
    const qsizetype listed = std::min<qsizetype>(changed.size(), kMaxListedChanges);
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const ChangedNote& c = changed[i];
        csv = csv || c.change != ChangedNote::Change::ControlCharacters;
        if (i >= listed)
            continue;
        const QString kind = c.kind == kPrivate ? (sk ? u"súkromná"_qs : u"soukromá"_qs)
                                                : (sk ? u"služobná"_qs : u"služební"_qs);
        QString what;
        switch (c.change) {
        case ChangedNote::Change::LineBreaks:
            what = sk ? u"zalomenia riadkov sú zapísané ako medzery"_qs : u"zalomení řádků jsou zapsána jako mezery"_qs;
            break;
        case ChangedNote::Change::ControlCharacters:
            what = sk ? u"riadiace znaky sú zapísané ako medzery"_qs : u"řídicí znaky jsou zapsány jako mezery"_qs;
            break;
        case ChangedNote::Change::NotReadBackWhole:
            what = sk ? u"import CSV ju nenačíta celú (napríklad pre bodkočiarku v texte)"_qs
                      : u"import CSV ji nenačte celou (například kvůli středníku v textu)"_qs;
            break;
        }
        text += QStringLiteral("%1, %2: %3\n").arg(datevalue::formatShort(datevalue::toDate(c.date)), kind, what);
    }
    if (changed.size() > listed)
        text += (sk ? QStringLiteral("a ďalšie poznámky: %1\n") : QStringLiteral("a další poznámky: %1\n"))
                    .arg(changed.size() - listed);
    if (csv)
        text += sk ? QStringLiteral("Presnú kópiu poznámok zapíše „Formát poznámok Zorvanik Pro 2“.\n")
                   : QStringLiteral("Přesnou kopii poznámek zapíše „Formát poznámek Zorvanik Pro 2“.\n");
    text.chop(1);
    return text;
}

} // namespace notes
